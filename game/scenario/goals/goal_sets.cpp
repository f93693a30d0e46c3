#include "game/scenario/goals/goal_sets.h"

#include <algorithm>
#include <cstring>

namespace orvo {

GoalSets goal_sets;

namespace {

struct GoalSet {
    std::int32_t& count;
    GoalRecords& goals;

    void assign(const GoalSet& other) const { count = other.count, goals = other.goals; }
    void clear() const { count = 0, goals = {}; }
};

GoalSet set_of(int slot, bool is_colony) {
    if (is_colony) return {goal_sets.colony_counts[slot], goal_sets.colony_goals[slot]};
    return {goal_sets.episode_counts[slot], goal_sets.episode_goals[slot]};
}

GoalSet set_of_mission(int mission) {
    return mission < kEpisodeSlots ? set_of(mission, false) : set_of(mission - kEpisodeSlots, true);
}

void fill_goal_list(const GoalSet& set) {
    goal_list.count = std::clamp(set.count, 0, kMaxGoals);
    std::copy_n(set.goals.begin(), goal_list.count, goal_list.begin());
    expand_goal_kind11();
}

}  // namespace

void write_goal_sets(std::vector<std::uint8_t>& file) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&goal_sets);
    file.insert(file.end(), bytes, bytes + sizeof goal_sets);
}

bool read_goal_sets(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof(GoalSets)) return false;
    GoalSets read;
    std::memcpy(&read, bytes.data(), sizeof read);
    const auto sound = [](int count) { return count >= 0 && count <= kMaxGoals; };
    if (!std::ranges::all_of(read.colony_counts, sound) || !std::ranges::all_of(read.episode_counts, sound))
        return false;
    goal_sets = read;
    return true;
}

void store_goal_set(int slot, bool is_colony) {
    const GoalSet set = set_of(slot, is_colony);
    set.count = goal_list.size();
    std::ranges::copy(goal_list, set.goals.begin());
}

void load_goal_set(int slot, bool is_colony) { fill_goal_list(set_of(slot, is_colony)); }
void copy_episode_goal_set(int to, int from) { set_of(to, false).assign(set_of(from, false)); }
void copy_colony_goal_set(int to, int from) { set_of(to, true).assign(set_of(from, true)); }
void clear_episode_goal_set(int slot) { set_of(slot, false).clear(); }
void clear_colony_goal_set(int slot) { set_of(slot, true).clear(); }

int mission_goal_count(int mission) { return set_of_mission(mission).count; }
ScenarioGoal& mission_goal(int mission, int index) { return set_of_mission(mission).goals[index]; }
void show_mission_goals(int mission) { fill_goal_list(set_of_mission(mission)); }

}  // namespace orvo
