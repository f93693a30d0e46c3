#include "game/scenario/campaign/progress.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/settings.h"

namespace orvo {

CampaignProgress campaign_progress;

namespace {

constexpr std::uint8_t kNoCampaignNumber = 255;
constexpr int kThresholdStep = 50;

}  // namespace

void episode_record_init(EpisodeRecord& record) {
    // The five bytes between the two cleared ones keep whatever they held.
    record.campaign_number = kNoCampaignNumber;
    record.reserved_1.front() = record.reserved_1.back() = 0;
    record.title_message = record.second_message = record.victory_message = record.colony_message = kNoMessage;
    record.mission_number = record.reserved_28 = -1;
    int value = 0;
    for (EpisodeThreshold& threshold : record.thresholds) {
        value += kThresholdStep;
        threshold = {value, value, -1, 0, 0};
    }
    record.reserved_80 = 0;
    record.end_step = END_NEXT_EPISODE;
    record.start_mode = START_NEW_CITY;
    record.done = 0;
}

void progress_init(CampaignProgress& progress) {
    for (EpisodeRecord& record : progress.episodes) episode_record_init(record);
    progress.episode_count = 0;
    progress.shown_results = 0;
    std::ranges::fill(progress.last_save_path, '\0');
    progress.profile_flag = 0;
}

bool read_campaign_progress(CampaignProgress& progress, std::string_view path) {
    const auto file = read_file(path, 0, sizeof progress);
    if (!file || !ByteReader(*file).read_into(bytes_of(progress))) return false;
    terminate_text(progress.last_save_path);
    return true;
}

bool write_campaign_progress(const CampaignProgress& progress, std::string_view path) {
    return write_whole_file(path, bytes_of(progress));
}

void set_last_save_path(CampaignProgress& progress, std::string_view path) {
    set_text(progress.last_save_path, path.size() < sizeof progress.last_save_path ? path : "");
}

int used_episode_count(const CampaignProgress& progress) {
    return std::clamp(progress.episode_count, 0, kProgressRows);
}

int next_mission([[maybe_unused]] int campaign, int index, int step) {
    if (index < 0) return 0;
    if (index >= kEpisodeSlots) return settings.previous_episode + 1;
    return step == END_CAMPAIGN ? -1 : index + 1;
}

bool is_campaign_index(int value) { return value >= 0 && value < kCampaignCount; }

bool campaign_completed(const CampaignProgress& progress, int campaign) {
    for (int i = 0; i < used_episode_count(progress); ++i) {
        const EpisodeRecord& record = progress.episodes[i];
        if (record.campaign_number == campaign && record.done && next_mission(campaign, i, -1) < 0) return true;
    }
    return false;
}

void mark_all_episodes_done(CampaignProgress& progress) {
    for (int i = 0; i < used_episode_count(progress); ++i) progress.episodes[i].done = 1;
}

void fill_mission_result(MissionResultRow& row, int index, int score, int months) {
    row.score = score;
    row.mission_index = index;
    set_text(row.player_name, text_of(settings.player_name));
    row.population = city.population;
    row.treasury = city.treasury;
    row.months_played = months;
    row.mission_difficulty = mission_difficulty;
    row.in_use = 1;
}

void store_mission_result(int index, int score, int months) {
    fill_mission_result(campaign_progress.results[index], index, score, months);
    write_campaign_progress(campaign_progress, get_profile_file_path());
}

std::string_view trim_blanks(std::string_view text) {
    const auto is_blank = [](char character) { return static_cast<unsigned char>(character) <= ' '; };
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace orvo
