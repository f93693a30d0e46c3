#include "game/scenario/events/event_places.h"

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/world/world_armies.h"

namespace orvo {
namespace {

struct March {
    int from;
    int to;
    int months_left;
};

std::optional<March> march_of(const ScenarioEvent& event) {
    const int home = find_player_world_city();
    switch (event.kind) {
        case EVENT_REQUEST:
        case EVENT_GOD_QUEST: {
            if (event.subtype != ITEM_TROOPS && event.subtype != ITEM_HERO) break;
            const int abroad = get_event_other_city_index(event);
            if (event.state == REQUEST_ARMY_OUT) {
                return March{home, abroad, event.has(EVENT_FLAG_ARMY_ARRIVED) ? 0 : event.countdown};
            }
            if (event.state < REQUEST_ARMY_BACK_WON || event.state > REQUEST_ARMY_BACK_LOST) break;
            return March{abroad, home, event.countdown};
        }
        case EVENT_INVASION: return March{event.target, home, get_event_months_left(event)};
        case EVENT_STRIKE_FORCE:
            if (event.state == STRIKE_MARCHING) return March{event.city, event.target, event.countdown};
            if (event.state != STRIKE_WON && event.state != STRIKE_FAILED) break;
            return March{event.target, event.city, event.countdown};
        default: break;
    }
    return std::nullopt;
}

// The army waits out the month in which it was sent, and then moves on with every tick.
int percent_marched(int months_left, int months) {
    constexpr int kTicksPerMonth = kTicksPerDay * kDaysPerMonth;
    if (months_left == 0) return 100;
    if (months_left == months) return 0;
    const int ticks = kTicksPerMonth * (months - months_left - 1) + kTicksPerDay * calendar.day + calendar.tick;
    return static_cast<int>(std::clamp<std::int64_t>(ticks * 100LL / (kTicksPerMonth * (months - 1)), 0, 100));
}

}  // namespace

WorldCity* get_event_world_city(const ScenarioEvent& event) {
    if (is_invasion_event(event)) return get_world_city(event.target);
    return uses_kind_table_city(event.kind) ? get_world_city(event.city) : nullptr;
}

WorldCity* get_event_live_world_city(const ScenarioEvent& event) {
    WorldCity* place = get_event_world_city(event);
    return place && is_world_city_active(*place) ? place : nullptr;
}

// A quest's `type` is its god, so only a request can mean the rival by it.
int get_event_other_city_index(const ScenarioEvent& event) {
    return event.kind == EVENT_REQUEST && event.type == REQUEST_ATTACKS_RIVAL ? event.rival_city : event.city;
}

WorldRoute* get_event_route(const ScenarioEvent& event) {
    return find_world_route(find_player_world_city(), get_event_other_city_index(event));
}

bool event_route_is_by_sea(const ScenarioEvent& event) {
    return is_sea_route_to_player(get_event_other_city_index(event));
}

std::optional<RouteProgress> get_event_route_progress(const ScenarioEvent& event) {
    const std::optional<March> march = march_of(event);
    WorldRoute* route = march ? find_world_route(march->from, march->to) : nullptr;
    if (!route) return std::nullopt;
    const int months = route_travel_time(*route);
    if (march->months_left < 0 || march->months_left > months) return std::nullopt;
    const int percent = percent_marched(march->months_left, months);
    const bool mirrored = route->city_a != march->from;
    return RouteProgress{route, mirrored ? 100 - percent : percent, mirrored};
}

void recall_city_invasion_if_peaceful(WorldCity& place) {
    if (!is_active_rival(place) && place.army_steps != 0) city_saved(place, false, true);
}

}  // namespace orvo
