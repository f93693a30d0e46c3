#include "game/scenario/goals/goal.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/economy/building.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/gods/god.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/log.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/text_store.h"

namespace orvo {

GoalList goal_list;

namespace {

constexpr int kMonthsOfDebtAllowed = 36;

// The same 76 bytes as a goal.
struct DeliveryPack {
    static constexpr int kEntries = 8;

    GoalKind kind;
    std::uint8_t goods[kEntries];
    std::int32_t targets[kEntries];
    std::int32_t delivered[kEntries];
};
static_assert(sizeof(DeliveryPack) == sizeof(ScenarioGoal));

bool event_in_state(int index, int state) {
    const ScenarioEvent* event = get_event(index);
    return event && event->state == state;
}

bool sanctuary_goal_met(ScenarioGoal& goal) {
    if (gods.holds(goal.p1)) goal.p3 = 1;
    return goal.p3 > 1 ? goal.p4 >= goal.p3 : gods.holds(goal.p2) && god_sanctuary_complete(goal.p2);
}

int people_housed_from(int lowest_type) {
    int people = 0;
    for_each_house([&](const Building& house) {
        if (house.type >= lowest_type && house.pop > 0) people += house.pop;
    });
    return people;
}

void refresh_progress(GoalList& list) {
    bool profit_seen = false;
    for (ScenarioGoal& goal : list) {
        if (goal.kind == GOAL_HOUSING) goal.p3 = people_housed_from(goal.p1);
        if (goal.kind == GOAL_PRODUCTION) goal.p3 = std::max(goal.p3, city.goods_last_year[goal.p1] / kUnitsPerLoad);
        if (goal.kind == GOAL_PROFIT && !profit_seen) {
            goal.p2 = std::max(goal.p2, city.net_last_year);
            profit_seen = true;
        }
    }
}

GoalOutcome lose(int reason_phrase) {
    note_defeat(reason_phrase);
    return GOALS_LOST;
}

}  // namespace

GoalOutcome GoalList::evaluate() {
    assign_sanctuaries();
    refresh_progress(*this);
    changed_at.fill(0);

    bool all_met = size() > 0;
    bool time_up = false;
    bool survived = false;
    for (int i = 0; i < size(); ++i) {
        const bool reached = goal_is_met(goals[i]);
        if (goals[i].kind == GOAL_TIME_LIMIT) {
            time_up = reached;
            all_met = all_met && !time_up;
        } else if (goals[i].kind == GOAL_SURVIVE) {
            all_met = survived = reached;
        } else if (goals[i].kind != GOAL_DELIVERY_PACK) {
            if (reached != met[i]) changed_at[i] = std::max(frame_time, 1u);
            met[i] = reached;
            all_met = all_met && reached;
        }
    }
    if (all_met || survived) return GOALS_WON;
    if (time_up) return lose(PHRASE_lose_out_of_time);
    return city.months_in_debt >= kMonthsOfDebtAllowed ? lose(PHRASE_lose_economical) : GOALS_OPEN;
}

void GoalList::assign_sanctuaries() {
    Slots<bool, GOD_COUNT> taken{};
    const auto take = [&](ScenarioGoal& goal, int god) {
        taken[god] = true;
        goal.p2 = god;
        ++goal.p4;
    };

    // The goals that name their god come first, so that a goal for any god cannot take it from them.
    bool later = false;
    for (ScenarioGoal& goal : *this) {
        if (goal.kind != GOAL_SANCTUARY) continue;
        goal.later_sanctuary = std::exchange(later, true);
        goal.p2 = GOD_NONE;
        goal.p4 = 0;
        if (!gods.holds(goal.p1)) continue;
        if (!taken[goal.p1]) {
            take(goal, goal.p1);
        } else if (!std::exchange(sanctuary_conflict_reported, true)) {
            log_line("ERR:GOAL two goals requiring the same sanctuary:", goal.p1);
        }
    }
    for (ScenarioGoal& goal : *this) {
        if (goal.kind != GOAL_SANCTUARY || goal.p1 != GOD_NONE) continue;
        for (int god = 0; god < GOD_COUNT && goal.p4 < std::max(goal.p3, 1); ++god) {
            if (!taken[god] && god_sanctuary_complete(god)) take(goal, god);
        }
    }
}

void GoalList::erase(int index) {
    if (index < 0 || index >= size()) return;
    std::move(begin() + index + 1, end(), begin() + index);
    count = size() - 1;
}

bool goal_is_met(ScenarioGoal& goal) {
    switch (goal.kind) {
        case GOAL_POPULATION: return city.population >= goal.p1;
        case GOAL_TREASURY: return city.treasury >= goal.p1;
        case GOAL_SANCTUARY: return sanctuary_goal_met(goal);
        case GOAL_MILITARY: return military_class_count(goal.p1) >= goal.p2;
        case GOAL_QUEST: return event_in_state(goal.p1, kEventFinished);
        case GOAL_MONSTER: return event_in_state(goal.p1, MONSTER_EVENT_CLOSED);
        case GOAL_PRODUCTION:
        case GOAL_HOUSING: return goal.p3 >= goal.p2;
        case GOAL_VASSAL: return !world_cities.holds(goal.p1) || world_cities[goal.p1].status == STATUS_VASSAL;
        case GOAL_PROFIT: return goal.p2 >= goal.p1;
        case GOAL_TRADE_PARTNERS: return count_trade_partners() >= goal.p1;
        case GOAL_TIME_LIMIT:
        case GOAL_SURVIVE: return calendar.year - scenario.start_year >= goal.p1;
        case GOAL_DELIVERY: return goal.delivery_good() == GOOD_NONE || goal.p3 >= goal.p2;
        default: return false;
    }
}

bool goal_is_kept(ScenarioGoal& goal) {
    const bool reached = goal_is_met(goal);
    return goal.kind == GOAL_TIME_LIMIT ? !reached : reached;
}

// The companies of a class and of the classes above it, or the warships.
int military_class_count(int military_class) {
    const int horsemen = military.horsemen.companies;
    switch (military_class) {
        case MILITARY_RABBLE: return military.rabble.companies + military.hoplites.companies + horsemen;
        case MILITARY_HOPLITES: return military.hoplites.companies + horsemen;
        case MILITARY_HORSEMEN: return horsemen;
        case MILITARY_WARSHIPS: return military.triremes;
        default: return 0;
    }
}

const char* military_class_name(int military_class) {
    enum { kRabble = 34, kHoplites = 35, kHorsemen = 36, kWarship = 69 };
    switch (military_class) {
        case MILITARY_HOPLITES: return text_get(TextGroup::Military, kHoplites);
        case MILITARY_HORSEMEN: return text_get(TextGroup::Military, kHorsemen);
        case MILITARY_WARSHIPS: return text_get(TextGroup::Military, kWarship);
        default: return text_get(TextGroup::Military, kRabble);
    }
}

int count_trade_partners() {
    const auto is_partner = [](const WorldCity& place) { return place.used && can_trade_with_world_city(place); };
    return static_cast<int>(std::ranges::count_if(world_cities, is_partner));
}

void rebuild_goal_editor_status() {
    goal_list.changed_at.fill(0);
    goal_list.met.fill(false);
    for (int i = 0; i < goal_list.size(); ++i) goal_list.met[i] = goal_is_met(goal_list.goals[i]);
}

void reset_editor_goal_progress() {
    goal_list.met.fill(false);
    for (ScenarioGoal& goal : goal_list) {
        if (goal.kind == GOAL_PRODUCTION || goal.kind == GOAL_HOUSING || goal.kind == GOAL_DELIVERY) goal.p3 = 0;
        if (goal.kind == GOAL_PROFIT) goal.p2 = 0;
    }
}

void clamp_editor_goal_count() { goal_list.count = goal_list.size(); }

void expand_goal_kind11() {
    for (ScenarioGoal* found;
         (found = std::ranges::find(goal_list, GOAL_DELIVERY_PACK, &ScenarioGoal::kind)) != goal_list.end();) {
        DeliveryPack pack;
        std::memcpy(&pack, found, sizeof pack);
        goal_list.erase(goal_list.goals.id_of(*found));
        for (int i = 0; i < DeliveryPack::kEntries && goal_list.count < kMaxGoals; ++i) {
            if (pack.goods[i] == GOOD_NONE || pack.targets[i] <= 0) continue;
            goal_list.goals[goal_list.count++] = {
                GOAL_DELIVERY, pack.goods[i], pack.targets[i], pack.delivered[i], 0, 0, {}};
        }
    }
}

void renumber_goal_events(int old_index, int new_index) {
    for (ScenarioGoal& goal : goal_list) {
        if ((goal.kind == GOAL_QUEST || goal.kind == GOAL_MONSTER) && goal.p1 == old_index) goal.p1 = new_index;
    }
}

bool delivery_possible(const ScenarioGoal& goal) {
    const int good = goal.delivery_good();
    if (goal.kind != GOAL_DELIVERY || good == GOOD_NONE || goal.p3 >= goal.p2) return false;
    return loads_in_stock(good) >= std::int64_t{goal.p2} - goal.p3;
}

void deliver_goal_goods(ScenarioGoal& goal) {
    if (!delivery_possible(goal)) return;
    const int good = goal.delivery_good();
    city_take_good(good, (goal.p2 - goal.p3) * item_load_units(good), TAKE_FROM_GRANARIES | TAKE_SPARE_EXPORTS);
    goal.p3 = goal.p2;
    request_redraw();
}

}  // namespace orvo
