#pragma once

#include <optional>

#include "game/scenario/goals/goal.h"

namespace orvo {

// Declares victory or defeat. A defeat is armed by one check and carried out by the next.
void check_scenario_outcome();
// GoalList::evaluate, unless the game is played without goals.
GoalOutcome evaluate_scenario_goals();
// Loses the scenario for the reason that the phrase gives, which may name a world city, and runs the check.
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
