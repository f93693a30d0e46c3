#include "game/scenario/goals/goal_texts.h"

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/myth/gods/god.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/text_store.h"

namespace orvo {
namespace {

// Entries of TextGroup::Goals.
enum GoalText {
    kPopulationGoal = 15,
    kTreasuryGoal,
    kSanctuaryOfGodGoal,
    kSanctuaryGoal,  // and its wording after another sanctuary goal
    kSanctuariesGoal = 20,
    kMilitaryGoal = 22,
    kQuestGoal,
    kSecretQuestGoal,
    kMonsterGoal,
    kNamedMonsterGoal,
    kSecretMonsterGoal,
    kProductionGoal,
    kVassalGoal,
    kProfitGoal,
    kHousingGoal,
    kPartnersGoal,
    kDeliveryForParentGoal,
    kDeliveryForColonyGoal,
    kSurviveGoal,
    kTimeLimitGoal,
    kPopulationNow,
    kTreasuryNow,
    kSanctuaryProgress,
    kNoSanctuaryYet,
    kNoSanctuariesYet,
    kOneSanctuary,
    kSomeSanctuaries,
    kMilitaryNow,
    kQuestDone,
    kQuestOpen,
    kMonsterSlain,
    kMonsterAlive,
    kProductionBest,
    kVassalNow,
    kProfitBest,
    kHousingNow,
    kPartnersNow,
    kDeliveryLacking,
    kDeliveryReady,
    kDeliveryMade,
    kMonthsRemaining,
};

std::string line(int text, const GoalTextValues& values = {}) {
    return expand_goal_text(text_get(TextGroup::Goals, text), values);
}

GoalTextValues quest_values(int index) {
    const ScenarioEvent* quest = get_event(index);
    return {.event = index, .god = quest ? quest->type : 0};
}

GoalTextValues monster_values(int index) {
    const ScenarioEvent* event = get_event(index);
    return {.monster = event ? myth_role_monster(event->subtype) : -1};
}

bool announced(int index) { return get_event(index) && is_event_announced(*get_event(index)); }
bool reached(ScenarioGoal goal) { return goal_is_met(goal); }
int limit_year(const ScenarioGoal& goal) { return scenario.start_year + goal.p1; }

std::string sanctuary_line(const ScenarioGoal& goal) {
    const int any_god = (goal.p3 > 1 ? kSanctuariesGoal : kSanctuaryGoal) + (goal.later_sanctuary ? 1 : 0);
    return line(gods.holds(goal.p1) ? kSanctuaryOfGodGoal : any_god, {.god = goal.p1, .amount = goal.p3});
}

std::string sanctuary_status(const ScenarioGoal& goal) {
    const int sanctuary = gods.holds(goal.p2) ? god_sanctuary_building(goal.p2) : 0;
    if (sanctuary == 0) return line(goal.p3 > 1 ? kNoSanctuariesYet : kNoSanctuaryYet, {.god = goal.p2});
    if (goal.p3 < 2)
        return line(kSanctuaryProgress, {.percent_complete = monument_progress(sanctuary), .god = goal.p2});
    return line(goal.p4 == 1 ? kOneSanctuary : kSomeSanctuaries, {.god = goal.p2, .amount = goal.p4});
}

std::string delivery_status(const ScenarioGoal& goal) {
    const int loads = loads_in_stock(goal.delivery_good());
    const int text = goal.p3 >= goal.p2 ? kDeliveryMade : loads < goal.p2 ? kDeliveryLacking : kDeliveryReady;
    return line(text, {.item = goal.delivery_good(), .amount = loads});
}

}  // namespace

std::string goal_line(const ScenarioGoal& goal, const EpisodeRecord& mission) {
    switch (goal.kind) {
        case GOAL_POPULATION: return line(kPopulationGoal, {.amount = goal.p1});
        case GOAL_TREASURY: return line(kTreasuryGoal, {.amount = goal.p1});
        case GOAL_SANCTUARY: return sanctuary_line(goal);
        case GOAL_MILITARY: return line(kMilitaryGoal, {.military_class = goal.p1, .amount = goal.p2});
        case GOAL_QUEST: return get_event(goal.p1) ? line(kQuestGoal, quest_values(goal.p1)) : "";
        case GOAL_MONSTER: return line(kMonsterGoal);
        case GOAL_PRODUCTION: return line(kProductionGoal, {.item = goal.p1, .amount = goal.p2});
        case GOAL_VASSAL: return line(kVassalGoal, {.city = goal.p1});
        case GOAL_PROFIT: return line(kProfitGoal, {.amount = goal.p1});
        case GOAL_HOUSING: return line(kHousingGoal, {.house_level = goal.p1, .amount = goal.p2});
        case GOAL_TRADE_PARTNERS: return line(kPartnersGoal, {.amount = goal.p1});
        case GOAL_TIME_LIMIT: return line(kTimeLimitGoal, {.finish_year = limit_year(goal)});
        case GOAL_SURVIVE: return line(kSurviveGoal, {.finish_year = limit_year(goal)});
        case GOAL_DELIVERY:
            return line(mission.start_mode == START_COLONY ? kDeliveryForParentGoal : kDeliveryForColonyGoal,
                        {.item = goal.delivery_good(), .amount = goal.p2});
        default: return "";
    }
}

std::string goal_briefing_line(const ScenarioGoal& goal, const EpisodeRecord& mission) {
    if (goal.kind == GOAL_QUEST && !announced(goal.p1)) return line(kSecretQuestGoal, quest_values(goal.p1));
    if (goal.kind == GOAL_MONSTER && get_event(goal.p1)) {
        return line(announced(goal.p1) ? kNamedMonsterGoal : kSecretMonsterGoal, monster_values(goal.p1));
    }
    return goal_line(goal, mission);
}

std::string goal_status_line(const ScenarioGoal& goal) {
    switch (goal.kind) {
        case GOAL_POPULATION: return line(kPopulationNow, {.amount = city.population});
        case GOAL_TREASURY: return line(kTreasuryNow, {.amount = city.treasury});
        case GOAL_SANCTUARY: return sanctuary_status(goal);
        case GOAL_MILITARY:
            return line(kMilitaryNow, {.military_class = goal.p1, .amount = military_class_count(goal.p1)});
        case GOAL_QUEST: return line(reached(goal) ? kQuestDone : kQuestOpen, quest_values(goal.p1));
        case GOAL_MONSTER: return line(reached(goal) ? kMonsterSlain : kMonsterAlive, monster_values(goal.p1));
        case GOAL_PRODUCTION: return line(kProductionBest, {.item = goal.p1, .amount = goal.p3});
        case GOAL_VASSAL:
            if (!world_cities.holds(goal.p1)) return "";
            return line(kVassalNow, {.diplomatic_status = world_cities[goal.p1].status, .city = goal.p1});
        case GOAL_PROFIT: return line(kProfitBest, {.amount = goal.p2});
        case GOAL_HOUSING: return line(kHousingNow, {.house_level = goal.p1, .amount = goal.p3});
        case GOAL_TRADE_PARTNERS: return line(kPartnersNow, {.amount = count_trade_partners()});
        case GOAL_TIME_LIMIT:
        case GOAL_SURVIVE: return line(kMonthsRemaining, {.months_remaining = months_until_year(limit_year(goal))});
        case GOAL_DELIVERY: return delivery_status(goal);
        default: return "";
    }
}

int months_until_year(int year) {
    return kMonthsPerYear * std::max(0, year - calendar.year - 1) + kMonthsPerYear - calendar.month;
}

}  // namespace orvo
