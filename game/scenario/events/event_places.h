#pragma once

#include <optional>

#include "game/scenario/events/event.h"
#include "game/scenario/world/world_city.h"
#include "game/scenario/world/world_routes.h"

namespace orvo {

// The city that asks, offers or invades; null for an event without one.
WorldCity* get_event_world_city(const ScenarioEvent& event);
// The same, if that city is active.
WorldCity* get_event_live_world_city(const ScenarioEvent& event);
// The city that the player's army marches to.
int get_event_other_city_index(const ScenarioEvent& event);
WorldRoute* get_event_route(const ScenarioEvent& event);
bool event_route_is_by_sea(const ScenarioEvent& event);

struct RouteProgress {
    WorldRoute* route = nullptr;
    int percent = 0;        // along the route from its first city
    bool mirrored = false;  // the army walks from the route's second city to its first
};

// Where the event's army is on the world map; nothing when none is on the road.
std::optional<RouteProgress> get_event_route_progress(const ScenarioEvent& event);

// Sends a city's invading army home without a word once the city is no rival any more.
void recall_city_invasion_if_peaceful(WorldCity& place);

}  // namespace orvo
