#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

// An adventure's mission slots: first the episodes, then the colonies. A mission's number is its slot + 1.
constexpr int kEpisodeSlots = 10;
constexpr int kColonySlots = 4;
constexpr int kMissionSlots = kEpisodeSlots + kColonySlots;
constexpr int kFirstColonyMission = kEpisodeSlots + 1;

constexpr int kNoMessage = -1;

constexpr bool is_colony_slot(int slot) { return slot >= kEpisodeSlots && slot < kMissionSlots; }

enum StartMode : std::int32_t { START_NEW_CITY = 0, START_COLONY = 1, START_RETURN_TO_PARENT = 2 };
enum EndStep : std::int32_t { END_FOUND_COLONY = 1, END_NEXT_EPISODE = 2, END_CAMPAIGN = 3 };

// Carried along in the files; no rule reads it.
struct EpisodeThreshold {
    std::int32_t first;
    std::int32_t second;
    std::int16_t marker;
    std::uint8_t flag;
    std::uint8_t reserved_11;
};

// One mission of an adventure. The message entries are rows of the message text file, -1 for none.
struct EpisodeRecord {
    std::uint8_t campaign_number;  // from 1; 0 on a plain map, 255 in a fresh record
    std::array<std::uint8_t, 7> reserved_1;
    std::int32_t title_message;  // the title and the briefing
    std::int32_t mission_number;
    std::int32_t second_message;
    std::int32_t victory_message;  // also picks the headline of the end-of-mission screen
    std::int32_t colony_message;
    std::int32_t reserved_28;
    Slots<EpisodeThreshold, 4> thresholds;
    std::int32_t reserved_80;
    EndStep end_step;
    StartMode start_mode;
    std::uint8_t done;
    char adventure_name[263];
};

static_assert(sizeof(EpisodeRecord) == 356);
static_assert(offsetof(EpisodeRecord, mission_number) == 12);
static_assert(offsetof(EpisodeRecord, start_mode) == 88);
static_assert(offsetof(EpisodeRecord, adventure_name) == 93);

// Gives a record its fresh values; the name stays.
void episode_record_init(EpisodeRecord& record);

}  // namespace orvo
