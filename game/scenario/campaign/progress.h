#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/scenario/campaign/episode_record.h"

namespace orvo {

constexpr int kProgressRows = 100;
constexpr int kCampaignCount = 5;

// How a mission ended; also a row of the high-score list.
struct MissionResultRow {
    std::int32_t score;
    std::int32_t mission_index;
    char player_name[44];
    std::int32_t population;
    std::int32_t treasury;
    std::int32_t months_played;
    std::int32_t mission_difficulty;
    std::int32_t reserved_68;
    std::int32_t in_use;
};
static_assert(sizeof(MissionResultRow) == 76);

struct MissionName {
    char text[50];
};

// A player's progress file, read and written whole.
struct CampaignProgress {
    Slots<EpisodeRecord, kProgressRows> episodes;
    std::int32_t episode_count;
    Slots<MissionName, kProgressRows> mission_names;
    std::int32_t shown_results;  // rows that the high-score list shows
    char last_save_path[64];
    std::uint8_t profile_flag;
    std::uint8_t reserved_40673[3];
    Slots<MissionResultRow, kProgressRows> results;  // by mission index
};
static_assert(sizeof(CampaignProgress) == 48276);
static_assert(offsetof(CampaignProgress, last_save_path) == 40608);

extern CampaignProgress campaign_progress;

void progress_init(CampaignProgress& progress);
// False, and the record untouched, unless the whole file was read.
bool read_campaign_progress(CampaignProgress& progress, std::string_view path);
bool write_campaign_progress(const CampaignProgress& progress, std::string_view path);
// A path that does not fit is stored as the empty path, never cut.
void set_last_save_path(CampaignProgress& progress, std::string_view path);

// `episode_count`, whatever a file says of it.
int used_episode_count(const CampaignProgress& progress);
// The slot that follows slot `index` whose mission ends with `step`; -1 when the campaign is over.
int next_mission(int campaign, int index, int step);
bool is_campaign_index(int value);
bool campaign_completed(const CampaignProgress& progress, int campaign);
void mark_all_episodes_done(CampaignProgress& progress);
// Fills a row from the running city.
void fill_mission_result(MissionResultRow& row, int index, int score, int months);
// Fills the mission's result row from the running city and writes the player's progress file.
void store_mission_result(int index, int score, int months);
// The text without the blanks and control characters at its ends.
std::string_view trim_blanks(std::string_view text);

}  // namespace orvo
