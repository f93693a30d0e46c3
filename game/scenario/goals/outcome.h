#pragma once

#include <optional>

#include "game/scenario/goals/goal.h"

namespace orvo {

extern GoalOutcome mission_outcome;  // as of the last check
extern bool victory_forced;          // by a typed code: the next check wins the mission
extern bool goal_free_mode;          // the goals are not tested

// Declares victory or defeat. A defeat is armed by one check and carried out by the next.
void check_scenario_outcome();
// GoalList::evaluate, unless the game is played without goals.
GoalOutcome evaluate_scenario_goals();
// Notes that the scenario is lost for the reason that the phrase gives, which may name a world city.
void note_defeat(int reason_phrase, int place = -1);
// The same, and runs the check.
void declare_defeat(int reason_phrase, int place = -1);

// The years of the first time limit, and of the first survival goal.
std::optional<int> find_time_limit_goal();
std::optional<int> find_goal_kind13_value();
int goal_population_target();
// How hard the goals are, for the mission list.
int goal_difficulty_score();

// That a goal was reached, or lost again.
struct GoalNotice {
    const char* text = "";
    bool met = false;
};

int count_goal_notices();
GoalNotice goal_notice_text(int n);
void expire_goal_notices();

}  // namespace orvo
