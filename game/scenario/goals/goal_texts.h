#pragma once

#include <string>

#include "game/scenario/goals/goal.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

// `mission` is the one that the goal belongs to; it decides for whom a delivery is set aside.

// As the author sees it.
std::string goal_line(const ScenarioGoal& goal, const EpisodeRecord& mission = scenario.episode);
// As the player sees it: a quest or monster that is not yet announced stays a secret.
std::string goal_briefing_line(const ScenarioGoal& goal, const EpisodeRecord& mission = scenario.episode);
// How far the city has come.
std::string goal_status_line(const ScenarioGoal& goal);

// Months until the first month of `limit_year`.
int months_until_year(int limit_year);

}  // namespace orvo
