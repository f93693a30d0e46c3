#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/scenario/campaign/episode_record.h"
#include "game/scenario/goals/goal.h"

namespace orvo {

// The goals of every mission of the current adventure, laid out as at the end of its file.
struct GoalSets {
    Slots<std::int32_t, kColonySlots> colony_counts;
    Slots<GoalRecords, kColonySlots> colony_goals;
    Slots<std::int32_t, kEpisodeSlots> episode_counts;
    Slots<GoalRecords, kEpisodeSlots> episode_goals;
};
static_assert(sizeof(GoalSets) == 6440);

extern GoalSets goal_sets;

// Appends the block to a file's bytes.
void write_goal_sets(std::vector<std::uint8_t>& file);
// Reads the block at the start of `bytes`. False, and the sets untouched, when it is short or a count is unsound.
bool read_goal_sets(std::span<const std::uint8_t> bytes);

// Between the goal list and episode or colony `slot`.
void store_goal_set(int slot, bool is_colony);
void load_goal_set(int slot, bool is_colony);
void copy_episode_goal_set(int to, int from);
void copy_colony_goal_set(int to, int from);
void clear_episode_goal_set(int slot);
void clear_colony_goal_set(int slot);

// These take a mission slot 0..13.
int mission_goal_count(int mission);
ScenarioGoal& mission_goal(int mission, int index);
// Puts a mission's goals into the goal list, to be shown before it starts.
void show_mission_goals(int mission);

}  // namespace orvo
