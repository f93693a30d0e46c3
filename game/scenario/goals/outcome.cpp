#include "game/scenario/goals/outcome.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/map/construction/tool.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/text_store.h"

namespace orvo {

GoalOutcome mission_outcome;
bool victory_forced;
bool goal_free_mode;

namespace {

constexpr int kNoticeMilliseconds = 15'000;
constexpr int kFirstNoticeText = 58;  // reached and lost, by kind
constexpr int kDeliveryNoticeText = 80;

std::optional<int> first_target_of(GoalKind kind) {
    const ScenarioGoal* goal = std::ranges::find(goal_list, kind, &ScenarioGoal::kind);
    return goal == goal_list.end() ? std::nullopt : std::optional(goal->p1);
}

// How hard a population goal is: the points of the first band that holds the target, else the most.
struct PopulationBand {
    int up_to;
    int points;
};
constexpr PopulationBand kPopulationBands[] = {{500, 0}, {2000, 20}, {4000, 50}, {8000, 80}};
constexpr int kHardestPopulation = 100;
constexpr int kTreasuryPerPoint = 500;
constexpr int kOtherGoalPoints = 10;

int difficulty_of(const ScenarioGoal& goal) {
    switch (goal.kind) {
        case GOAL_POPULATION: {
            const auto band =
                std::ranges::find_if(kPopulationBands, [&](const PopulationBand& b) { return goal.p1 <= b.up_to; });
            return band == std::end(kPopulationBands) ? kHardestPopulation : band->points;
        }
        case GOAL_TREASURY: return goal.p1 / kTreasuryPerPoint;
        case GOAL_DELIVERY_PACK: return 0;
        default: return kOtherGoalPoints;
    }
}

void win() {
    request_redraw();
    city.victory_shown = 1;
    open_victory_window();
    layout_popup_messages();
    goal_list.changed_at.fill(0);
}

void lose() {
    if (city.defeat_armed) show_defeat_screens();
    city.defeat_armed = 1;
}

}  // namespace

void check_scenario_outcome() {
    mission_outcome = city.defeat_phrase == kNoPhrase ? evaluate_scenario_goals() : GOALS_LOST;
    if (victory_forced) mission_outcome = GOALS_WON;
    if (editor_active || city.editor_flag) mission_outcome = GOALS_OPEN;
    if (mission_outcome == GOALS_OPEN) return;
    // The check is repeated daily from now on, and must not take the tool from a player who builds on after winning.
    if (mission_outcome == GOALS_WON && city.victory_shown) return;
    construction.build_type = 0;
    autosave_block_flag = false;
    mission_outcome == GOALS_WON ? win() : lose();
}

GoalOutcome evaluate_scenario_goals() { return goal_free_mode ? GOALS_OPEN : goal_list.evaluate(); }

void note_defeat(int reason_phrase, int place) {
    city.defeat_phrase = reason_phrase;
    city.defeat_text_phrase = reason_phrase;
    city.defeat_title_phrase = PHRASE_lose_title;
    city.defeat_city = place;
}

void declare_defeat(int reason_phrase, int place) {
    note_defeat(reason_phrase, place);
    check_scenario_outcome();
}

std::optional<int> find_time_limit_goal() { return first_target_of(GOAL_TIME_LIMIT); }
std::optional<int> find_goal_kind13_value() { return first_target_of(GOAL_SURVIVE); }
int goal_population_target() { return first_target_of(GOAL_POPULATION).value_or(0); }

int goal_difficulty_score() {
    int score = 0;
    for (const ScenarioGoal& goal : goal_list) score += difficulty_of(goal);
    return score;
}

int count_goal_notices() {
    return static_cast<int>(std::ranges::count_if(goal_list.changed_at, [](std::uint32_t time) { return time != 0; }));
}

GoalNotice goal_notice_text(int n) {
    for (int i = 0; i < goal_list.size(); ++i) {
        if (goal_list.changed_at[i] == 0 || n-- != 0) continue;
        const GoalKind kind = goal_list.goals[i].kind;
        const int reached = kind == GOAL_DELIVERY ? kDeliveryNoticeText : kFirstNoticeText + 2 * kind;
        return {text_get(TextGroup::Goals, reached + (goal_list.met[i] ? 0 : 1)), goal_list.met[i]};
    }
    return {};
}

void expire_goal_notices() {
    for (std::uint32_t& time : goal_list.changed_at) {
        if (time == 0 || elapsed_since(time) <= kNoticeMilliseconds) continue;
        time = 0;
        request_redraw();
    }
}

}  // namespace orvo
