#pragma once

#include <cstddef>
#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kMaxGoals = 6;

enum GoalKind : std::int32_t {
    GOAL_POPULATION = 0,       // p1 people
    GOAL_TREASURY = 1,         // p1 drachmas
    GOAL_SANCTUARY = 2,        // p3 sanctuaries of god p1, -1 for any; p2 the god assigned, p4 those found
    GOAL_MILITARY = 3,         // p2 units of class p1
    GOAL_QUEST = 4,            // the god's quest p1 is finished
    GOAL_MONSTER = 5,          // the monster of event p1 is slain
    GOAL_PRODUCTION = 6,       // p2 loads of good p1 in a year; p3 the best year so far
    GOAL_VASSAL = 7,           // world city p1 is a vassal
    GOAL_PROFIT = 8,           // p1 drachmas in a year; p2 the best year so far
    GOAL_HOUSING = 9,          // p2 people in houses of type p1 or better; p3 those counted
    GOAL_TRADE_PARTNERS = 10,  // p1 partners
    GOAL_DELIVERY_PACK = 11,   // up to eight deliveries in one record, as older files hold them
    GOAL_TIME_LIMIT = 12,      // lost after p1 years
    GOAL_SURVIVE = 13,         // won after p1 years
    GOAL_DELIVERY = 14,        // p2 loads of the good in p1's low byte; p3 those delivered
};
constexpr int kGoalKinds = 15;

// p1 of a military goal. Each class of soldiers includes the better ones.
enum MilitaryClass { MILITARY_RABBLE = 11, MILITARY_HOPLITES = 12, MILITARY_HORSEMEN = 13, MILITARY_WARSHIPS = 57 };

struct ScenarioGoal {
    GoalKind kind;
    std::int32_t p1;
    std::int32_t p2;
    std::int32_t p3;
    std::int32_t p4;
    std::uint8_t later_sanctuary;  // not the first of several sanctuary goals
    std::uint8_t reserved_21[55];

    int delivery_good() const { return p1 & 0xff; }
    void set_delivery_good(int good) { p1 = (p1 & ~0xff) | (good & 0xff); }
};
static_assert(sizeof(ScenarioGoal) == 76);

using GoalRecords = Slots<ScenarioGoal, kMaxGoals>;

enum GoalOutcome { GOALS_LOST = -1, GOALS_OPEN = 0, GOALS_WON = 1 };

struct GoalList {
    std::int32_t count;  // this and the records are saved
    GoalRecords goals;
    Slots<bool, kMaxGoals> met;
    Slots<std::uint32_t, kMaxGoals> changed_at;  // frame time at which `met` changed; 0: no notice to show
    bool sanctuary_conflict_reported;

    // The goals in use, whatever a file says of their count.
    int size() const { return count < 0 ? 0 : count > kMaxGoals ? kMaxGoals : count; }
    ScenarioGoal* begin() { return goals.begin(); }
    ScenarioGoal* end() { return goals.begin() + size(); }

    // Brings the goals' progress up to date and tests them.
    GoalOutcome evaluate();
    // Gives each sanctuary goal its own gods.
    void assign_sanctuaries();
    // Closes the gap; the goal's event is the caller's business.
    void erase(int index);
};

extern GoalList goal_list;

bool goal_is_met(ScenarioGoal& goal);
// What the goal list ticks: as goal_is_met, except that a time limit is kept while its year is not reached.
bool goal_is_kept(ScenarioGoal& goal);
int military_class_count(int military_class);
const char* military_class_name(int military_class);
int count_trade_partners();

// Tests the goals again without notices, as a mission starts or a game is loaded.
void rebuild_goal_editor_status();
void reset_editor_goal_progress();
void clamp_editor_goal_count();
// Replaces each delivery pack by single deliveries.
void expand_goal_kind11();
void renumber_goal_events(int old_index, int new_index);

// Whether the stores hold all that a delivery goal still lacks.
bool delivery_possible(const ScenarioGoal& goal);
// Hands it over if they do.
void deliver_goal_goods(ScenarioGoal& goal);

}  // namespace orvo
