#include "game/ui/goals/goal_lines.h"

#include <algorithm>
#include <string>

#include "game/scenario/campaign/progress.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/goals/goal_texts.h"
#include "game/shell/text/draw_text.h"

namespace orvo {
namespace {

constexpr TextId kGoalsHeading{TextGroup::Editor, 127};
constexpr TextId kNoGoals{TextGroup::NoGoals, 0};
constexpr TextId kFinalPopulation{TextGroup::MissionResults, 4};
constexpr TextId kFinalTreasury{TextGroup::MissionResults, 5};

}  // namespace

void draw_goal_lines(int x, int y, int width) {
    constexpr int kPitch = 16;
    draw_text_centered(text_get(goal_list.size() == 0 ? kNoGoals : kGoalsHeading), x, y, width, Font::Gold);
    for (const ScenarioGoal& goal : goal_list) draw_text_centered(goal_line(goal), x, y += kPitch, width, Font::Body);
}

void draw_mission_record_lines(int mission, int x, int y, int width) {
    constexpr int kPitch = 20;
    const auto draw_result = [&](TextId label, int value) {
        draw_text_centered(text_get(label) + (" " + std::to_string(value)), x, y += kPitch, width, Font::Body);
    };
    const MissionResultRow& result = campaign_progress.results[mission];
    draw_text_id_centered(TextGroup::MissionNumbers, mission + 1, x, y, width, Font::Gold);
    if (std::ranges::find(goal_list, GOAL_POPULATION, &ScenarioGoal::kind) != goal_list.end())
        draw_result(kFinalPopulation, result.population);
    draw_result(kFinalTreasury, result.treasury);
}

}  // namespace orvo
