#include "game/scenario/world/world_passes.h"

#include <algorithm>
#include <vector>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/recruits.h"
#include "game/scenario/difficulty_tables.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/offers.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kMaxArmySteps = 12;
constexpr int kMaxWealth = 5;
constexpr int kMoodOutburst = 40;       // passing it is announced
constexpr int kFavourAfterAction = 30;  // a city that has vented its mood moves this far back

// How fast a favour from `lowest` up builds goodwill or grievance.
struct FavourBand {
    int lowest;
    int WorldCity::*mood;
    ByDifficulty<int> growth;
};

constexpr FavourBand kFavourBands[] = {
    {91, &WorldCity::goodwill, {6, 4, 2, 1, 1}},
    {81, &WorldCity::goodwill, {3, 2, 1, 1, 0}},
    {71, &WorldCity::goodwill, {2, 1, 0, 0, 0}},
    {61, &WorldCity::goodwill, {0, 0, 0, 0, 0}},
    {41, nullptr, {}},
    {31, &WorldCity::grievance, {0, 0, 0, 0, 0}},
    {21, &WorldCity::grievance, {0, 0, 0, 1, 2}},
    {11, &WorldCity::grievance, {0, 1, 1, 2, 3}},
    {0, &WorldCity::grievance, {1, 1, 2, 4, 5}},
};

void for_each_used_city(void (*step)(WorldCity&)) {
    for (WorldCity& place : world_cities) {
        if (place.used) step(place);
    }
}

// One of the used cities that pass the test, at random; null when none does.
template <class Test>
WorldCity* draw_city(Test test) {
    std::vector<WorldCity*> candidates;
    for (WorldCity& place : world_cities) {
        if (place.used && test(place)) candidates.push_back(&place);
    }
    return candidates.empty() ? nullptr : candidates[random_next() % candidates.size()];
}

ScenarioEvent* add_city_event(EventKind kind, const WorldCity& place, std::uint32_t cause = 0) {
    ScenarioEvent* event = add_runtime_event(kind);
    if (!event) return nullptr;
    event->flags |= cause;
    set_event_city(*event, place.index);
    return event;
}

void announce_mood(WorldCity& place, bool friendly) {
    // The mood's type by CityRelation; the friendly moods follow the hostile ones.
    constexpr Slots<int, RELATION_PLAYER> kMoodTypes = {{0, 2, 1, 4, 3}};
    const CityRelation relation = get_city_relation(place);
    if (!kMoodTypes.holds(relation)) return;
    if (ScenarioEvent* event = add_city_event(EVENT_MOOD, place)) {
        event->type = kMoodTypes[relation] + (friendly ? kMoodTypes.size() : 0);
    }
}

void grow_mood(WorldCity& place, const FavourBand& band) {
    const int before = band.mood ? place.*band.mood : 0;
    place.goodwill = 0;
    place.grievance = 0;
    if (!band.mood) return;
    place.*band.mood = std::min(before + at_difficulty(band.growth), kMaxMood);
    if (before <= kMoodOutburst && place.*band.mood > kMoodOutburst)
        announce_mood(place, band.mood == &WorldCity::goodwill);
}

// These three are false when nothing came of it.
// A gift of this city that the player has not yet answered. Its offer comes again each month until then.
bool gift_awaits_answer(const WorldCity& place) {
    return std::ranges::any_of(listed_events(), [&place](const ScenarioEvent& event) {
        return event.kind == EVENT_GIFT && offer_awaits_answer(event) && get_event_world_city(event) == &place;
    });
}

// A city with a gift still on offer sends no second one: unanswered gifts would fill the event list.
bool send_gift(const WorldCity& place, int item, int amount, std::uint32_t cause) {
    if (gift_awaits_answer(place)) return false;
    ScenarioEvent* event = amount > 0 ? add_city_event(EVENT_GIFT, place, cause) : nullptr;
    if (!event) return false;
    event->subtype = item;
    event->subtype_spec = ValueSpec::single(item);
    event->amount = amount;
    step_event(*event);
    return true;
}

bool invade(const WorldCity& place, std::uint32_t cause) {
    const int soldiers = city_army_available(place);
    ScenarioEvent* event = soldiers > 0 ? add_city_event(EVENT_INVASION, place, cause) : nullptr;
    if (!event) return false;
    const int first_point = is_sea_route_to_player(place.index) ? kLandInvasionPoints + 1 : 1;
    set_event_city(*event, first_point + random_next() % kLandInvasionPoints);
    event->subtype = 1;
    event->amount = soldiers;
    event->target = place.index;
    event->myth_handle = kRandomTargetPreference;
    step_event(*event);
    return true;
}

bool defy_player(const WorldCity& place, StatusChange change) {
    ScenarioEvent* event = add_city_event(EVENT_CITY_STATUS, place, EVENT_FLAG_MOOD);
    if (!event) return false;
    event->type = change;
    if (change == CHANGE_REBELLION) event->months_allowed = kMonthsPerYear;
    step_event(*event);
    return true;
}

bool show_goodwill(WorldCity& place) {
    const CityRelation relation = get_city_relation(place);
    if (relation == RELATION_RIVAL || relation >= RELATION_PLAYER) return false;
    const CityGift gift = choose_city_gift_good(place);
    return send_gift(place, gift.good, gift.loads, EVENT_FLAG_MOOD);
}

bool show_grievance(WorldCity& place) {
    switch (get_city_relation(place)) {
        case RELATION_ALLY:
        case RELATION_PARENT: return defy_player(place, CHANGE_TRADE_SUSPENDED);
        case RELATION_RIVAL: return invade(place, EVENT_FLAG_MOOD);
        case RELATION_VASSAL:
        case RELATION_COLONY: return defy_player(place, CHANGE_REBELLION);
        default: return false;
    }
}

bool would_rescue(WorldCity& place) {
    const CityRelation relation = get_city_relation(place);
    return (relation == RELATION_ALLY || relation == RELATION_PARENT) && city.treasury < 0 &&
           place.favour >= kNeutralFavour && !place.no_rescue;
}

// An army of this city is on its way or already in the player's land. Its strength is not lowered for it, so a
// second one would field the same soldiers twice.
bool city_army_under_way(const WorldCity& place) {
    if (place.army_steps != 0) return true;
    return std::ranges::any_of(listed_events(), [&place](const ScenarioEvent& event) {
        return event.kind == EVENT_INVASION && event.target == world_cities.id_of(place) && !event.has(EVENT_FLAG_DONE) &&
               (event.runtime_flag & NOTICE_ANNOUNCED) && is_event_time_left(event);
    });
}

// A rival pounces on a player who was once strong and has let the army run down, unless its army is under way.
bool would_pounce(const WorldCity& place, int player_strength) {
    const int army = city_army_available(place);
    return is_active_rival(place) && player_strength < 0.4 * army && army <= 0.75 * city.peak_military_strength &&
           place.goodwill == 0 && !city_army_under_way(place);
}

}  // namespace

void run_world_cities_tribute() {
    for_each_used_city([](WorldCity& place) {
        check_city_tribute(place);
        check_demanded_tribute(place);
    });
}

void run_world_cities_monthly_step() { for_each_used_city(world_city_month_step); }
void run_world_cities_relation_step() { for_each_used_city(world_city_relation_step); }
void run_world_cities_half_yearly() { for_each_used_city(drift_city_favour); }

void run_random_city_action() {
    WorldCity* actor =
        draw_city([](WorldCity& place) { return is_world_city_active(place) && place.kind != CITY_PLAYER; });
    if (actor) react_to_city_mood(*actor);
}

void run_world_cities_monthly() {
    const int strength = sum_military_strength().total;
    // The look-up also frees the routes to the player's city that have lost their nodes.
    const int home = find_player_world_city();
    for (const WorldCity& place : world_cities) {
        if (place.used) find_world_route(world_cities.id_of(place), home);
    }
    WorldCity* actor = draw_city([&](WorldCity& place) {
        return is_world_city_active(place) && (would_rescue(place) || would_pounce(place, strength));
    });
    if (!actor) return;
    if (is_active_rival(*actor)) {
        invade(*actor, EVENT_FLAG_WEAKNESS);
    } else {
        send_gift(*actor, ITEM_MONEY, rescue_cash_amount(*actor), EVENT_FLAG_WEAKNESS);
    }
}

void world_city_month_step(WorldCity& place) {
    if (is_world_city_active(place)) {
        for (int item = 0; item < ITEM_COUNT; ++item) {
            if (place.asked[item] > 0) --place.asked[item];
            if (place.given[item] > 0) --place.given[item];
        }
        if (place.loan_months != 0 && --place.loan_months == 0) {
            return_lent_troops(place, place.loan_troops);
            place.loan_troops = 0;
        }
    }
    if (city_army_total(place) < city_army_target(place)) ++place.strength;
}

void world_city_relation_step(WorldCity& place) {
    if (place.army_steps != 0) place.army_steps = std::min(place.army_steps + 1, kMaxArmySteps);
    if (place.kind == CITY_DISTANT) place.status = STATUS_ALLY;
    if (!is_world_city_active(place)) return;
    place.wealth = std::clamp(place.wealth, 1, kMaxWealth);
    place.military = std::clamp(place.military, 1, kUnbeatableMilitary);
    if (place.favour < 0 || place.favour > kMaxFavour) return;
    grow_mood(place,
              *std::ranges::find_if(kFavourBands, [&](const FavourBand& band) { return place.favour >= band.lowest; }));
}

void check_city_tribute(WorldCity& place) {
    if (place.kind == CITY_PLAYER || !is_world_city_active(place) || place.tribute_mode != TRIBUTE_PAYS) return;
    if (place.status == STATUS_VASSAL || place.status == STATUS_COLONY) {
        create_tribute_paid_event(place);
    } else {
        place.tribute_mode = TRIBUTE_NONE;
    }
}

void check_demanded_tribute(WorldCity& place) {
    if (place.kind == CITY_PLAYER || place.kind == CITY_PARENT || !is_world_city_active(place)) return;
    if (place.tribute_mode == TRIBUTE_DEMANDS) create_tribute_due_event(place);
}

void react_to_city_mood(WorldCity& place) {
    const bool grateful = place.goodwill >= kMaxMood;
    const bool aggrieved = place.goodwill <= kStrongMood && place.grievance >= kMaxMood;
    if (!(grateful && show_goodwill(place)) && !(aggrieved && show_grievance(place))) return;
    place.goodwill = 0;
    place.grievance = 0;
    add_city_favour(place, grateful ? -kFavourAfterAction : kFavourAfterAction);
}

}  // namespace orvo
