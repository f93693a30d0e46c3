#pragma once

#include <cstdint>
#include <span>

#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kRouteSlots = 1000;  // slot 0 is never used
constexpr int kMaxRouteSteps = 500;

using RouteSteps = Slots<uint8_t, kMaxRouteSteps>;  // directions 0..7

// A slot belongs to a figure while each names the other; either side alone is stale.
struct RouteStore {
    Slots<int16_t, kRouteSlots> route_owner;
    Slots<RouteSteps, kRouteSlots> route_steps;
};
static_assert(sizeof(RouteStore) == 2000 + 500000);

extern RouteStore route_store;

// A slot that the figure may trace a route into (its own first), or 0. It is not the figure's until it is taken.
int claim_route_slot(int id);

// Plans a route from the figure's tile to its destination; on success it owns a slot.
void figure_route_to_destination(int id);

// Plans a route to the nearest reachable one of the candidates (tile indexes), which becomes the figure's destination.
// The result is that candidate's position counted from 1, or 0. Extra costs, one for each, count only on
// ROUTE_ROADS.
int figure_plan_route(int id, std::span<const int> candidates, std::span<const int> extra_costs = {});

// Drops the figure's route, so that its next move plans a new one.
void release_route_slot(int id);

void clear_route_store();

// After a load: frees the slots whose owners are gone.
void validate_route_store();

int count_free_route_slots();

// The next step 0..7, MOVE_ARRIVED or MOVE_LOST.
int next_route_direction(int id);

// Puts the next step into `direction`, and frees the slot when the route is used up.
void set_next_direction(int id);

}  // namespace orvo
