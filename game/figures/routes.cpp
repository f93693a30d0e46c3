#include "game/figures/routes.h"

#include <algorithm>

#include "game/figures/figure.h"
#include "game/map/routes/route_search.h"
#include "game/map/routes/route_trace.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"

namespace orvo {

RouteStore route_store;

namespace {

constexpr int kRammingAction = 7;  // of a trireme, which then comes at its target in a straight line

// How the steps are read from a search that has succeeded.
enum class Trace { NoRoute, EightWay, FourWayFirst };

bool owns_slot(int id, int slot) { return id > 0 && figures[id].is_alive() && figures[id].route_slot == slot; }

Trace eight_way_if(bool found) { return found ? Trace::EightWay : Trace::NoRoute; }
Trace four_way_if(bool found) { return found ? Trace::FourWayFirst : Trace::NoRoute; }

Trace search_land_route(RouteMode mode, TilePos from, TilePos to) {
    const auto reach = [&](auto search, auto... options) { return search(from.x, from.y, to.x, to.y, options...); };
    const auto roads_or = [&](auto by_road, auto by_land) {
        return reach(by_road) ? Trace::FourWayFirst : eight_way_if(reach(by_land));
    };
    const bool can_stand_there = (grids.movement_classes[tile_index(to)] & OVER_LAND) != 0;

    switch (mode) {
        case ROUTE_OPEN_GROUND: return eight_way_if(can_stand_there && reach(can_reach_tile_11d));
        case ROUTE_ROADS: return four_way_if(reach(can_reach_tile_10c));
        case ROUTE_SMASH_THROUGH:
            return eight_way_if(reach(can_walk_to_tile, kNoSearchLimit) || reach(can_reach_tile_over_land));
        case ROUTE_PREFER_ROADS:
            return can_stand_there ? roads_or(can_reach_tile_10c, can_reach_tile_11d) : Trace::NoRoute;
        case ROUTE_WALLS: return four_way_if(reach(can_reach_tile_on_walls));
        case ROUTE_CLEAR_GROUND: return eight_way_if(reach(can_reach_tile_11c));
        case ROUTE_LAND_OR_SHORE: return eight_way_if(reach(can_reach_tile_3c_or_shore) || reach(can_reach_tile_11d));
        case ROUTE_MONUMENT_SITE: return four_way_if(reach(can_reach_tile_12c));
        case ROUTE_ATTACK_ALL: return eight_way_if(reach(can_walk_to_tile_opts, true, true));
        case ROUTE_CORRAL: return eight_way_if(reach(can_reach_tile_15c));
        case ROUTE_ATTACK_WALLS: return eight_way_if(reach(can_walk_to_tile_opts, false, false));
        case ROUTE_QUARRY: return roads_or(can_reach_tile_10c, can_reach_tile_19c);
        case ROUTE_NO_ATTACK: return eight_way_if(reach(can_walk_to_tile_opts, true, false));
        case ROUTE_PROCESSION: return roads_or(can_reach_tile_12c, can_reach_tile_13c);
        case ROUTE_PAVED: return eight_way_if(reach(can_reach_tile_0c));
        case ROUTE_MEADOW: return eight_way_if(reach(can_reach_tile_meadow));
        case ROUTE_CLEAR_OR_SMASH:
            return eight_way_if(reach(can_reach_tile_11c) || reach(can_walk_to_tile_opts, false, true));
    }
    return Trace::NoRoute;
}

struct Choice {
    int candidate = 0;  // counted from 1
    Trace trace = Trace::EightWay;
};

Choice search_nearest_candidate(RouteMode mode, TilePos from, TileList tiles, std::span<const int> extra_costs) {
    const auto reach = [&](auto search, auto... options) { return search(from.x, from.y, tiles, options...); };
    switch (mode) {
        case ROUTE_ROADS:
            return {extra_costs.empty() ? reach(can_reach_any_10c) : reach(find_nearest_reachable_10c, extra_costs),
                    Trace::FourWayFirst};
        case ROUTE_SMASH_THROUGH:
            if (const int candidate = reach(can_walk_to_any, kNoSearchLimit)) return {candidate};
            return {reach(can_reach_any_over_land)};
        case ROUTE_PREFER_ROADS:
            if (const int candidate = reach(can_reach_any_10c)) return {candidate, Trace::FourWayFirst};
            [[fallthrough]];
        case ROUTE_OPEN_GROUND:
        case ROUTE_CLEAR_GROUND: return {reach(can_reach_any_11d)};
        case ROUTE_WALLS: return {reach(can_reach_any_on_walls), Trace::FourWayFirst};
        case ROUTE_CORRAL: return {reach(can_reach_any_15c)};
        case ROUTE_PAVED: return {reach(can_reach_any_0c)};
        case ROUTE_MEADOW: return {reach(can_reach_any_meadow)};
        default: return {};
    }
}

int trace_land_route(const Figure& figure, int slot, Trace trace) {
    if (trace == Trace::NoRoute) return 0;
    const auto steps = [&](int directions) {
        return trace_route_steps(directions, slot, figure.x, figure.y, figure.dest_x, figure.dest_y);
    };
    const int straight_steps = trace == Trace::FourWayFirst ? steps(4) : 0;
    return straight_steps > 0 ? straight_steps : steps(kDirectionCount);
}

bool search_water_route(const Figure& figure) {
    if (editor_active) {
        fill_ship_distances_8way(scenario.river_entry.x, scenario.river_entry.y);
        return true;
    }
    if (figure.water_mode == WATER_MODE_SHORE) {
        return can_reach_tile_shore_water(figure.x, figure.y, figure.dest_x, figure.dest_y);
    }
    if (figure.water_mode != WATER_MODE_DIAGONAL) return fill_ship_distances(figure.x, figure.y);
    fill_ship_distances_8way(figure.x, figure.y);
    return true;
}

int plan_water_route(const Figure& ship, int slot) {
    if (!search_water_route(ship)) return 0;
    if (ship.type == FIG_TRIREME && (ship.action == kRammingAction || ship.ship_action == kRammingAction)) {
        const int steps = trace_route_steps_len(slot, ship.x, ship.y, ship.dest_x, ship.dest_y, ship.type_value32);
        if (steps > 0) return steps;
    }
    return trace_route_steps_random(slot, ship.x, ship.y, ship.dest_x, ship.dest_y,
                                    ship.water_mode == WATER_MODE_DIAGONAL);
}

// Forgets the figure's route and finds it a slot for the next one.
int begin_planning(int id) {
    const int slot = claim_route_slot(id);
    figures[id].route_step = figures[id].route_length = 0;
    return slot;
}

void take_route(int id, int slot, int steps) {
    if (steps <= 0) return;
    figures[id].route_slot = slot;
    figures[id].route_length = steps;
    route_store.route_owner[slot] = id;
}

}  // namespace

int claim_route_slot(int id) {
    const int own = figures[id].route_slot;
    const bool is_own = own > 0 && route_store.route_owner[own] == id;
    release_route_slot(id);
    if (is_own) return own;

    for (int slot = 1; slot < kRouteSlots; ++slot) {
        int16_t& owner = route_store.route_owner[slot];
        if (owns_slot(owner, slot)) continue;
        if (owner > 0 && figures[owner].route_slot == slot) figures[owner].route_slot = 0;
        owner = 0;
        return slot;
    }
    return 0;
}

void figure_route_to_destination(int id) {
    Figure& figure = figures[id];
    const int slot = begin_planning(id);
    if (slot == 0) return;
    const int steps =
        figure.water_mode != WATER_MODE_LAND
            ? plan_water_route(figure, slot)
            : trace_land_route(figure, slot, search_land_route(figure.route_mode, figure.tile(), figure.destination()));
    take_route(id, slot, steps);
    if (steps > 0) figure.tile_progress = kSubStepsPerTile;
}

int figure_plan_route(int id, std::span<const int> candidates, std::span<const int> extra_costs) {
    Figure& figure = figures[id];
    const int slot = begin_planning(id);
    if (slot == 0) return 0;
    if (figure.water_mode != WATER_MODE_LAND) {
        take_route(id, slot, plan_water_route(figure, slot));
        return figure.route_length;
    }

    const Choice choice = search_nearest_candidate(figure.route_mode, figure.tile(), candidates, extra_costs);
    if (choice.candidate <= 0) return 0;
    figure.set_destination(tile_pos(candidates[choice.candidate - 1]));
    take_route(id, slot, trace_land_route(figure, slot, choice.trace));
    return choice.candidate;
}

void release_route_slot(int id) {
    Figure& figure = figures[id];
    if (figure.route_slot > 0 && route_store.route_owner[figure.route_slot] == id) {
        route_store.route_owner[figure.route_slot] = 0;
    }
    figure.route_slot = 0;
}

void clear_route_store() {
    route_store.route_owner.fill(0);
    route_store.route_steps.fill({});
}

void validate_route_store() {
    for (int slot = 1; slot < kRouteSlots; ++slot) {
        int16_t& owner = route_store.route_owner[slot];
        if (owner > 0 && owner < kMaxFigures && !owns_slot(owner, slot)) owner = 0;
    }
}

int count_free_route_slots() {
    return static_cast<int>(std::count(route_store.route_owner.begin() + 1, route_store.route_owner.end(), 0));
}

int next_route_direction(int id) {
    const Figure& figure = figures[id];
    if (figure.route_slot <= 0) return figure.tile() == figure.destination() ? MOVE_ARRIVED : MOVE_LOST;
    if (figure.route_step >= figure.route_length) return MOVE_ARRIVED;
    // A step byte of a damaged saved game still names a neighbour.
    return route_store.route_steps[figure.route_slot][figure.route_step] % kDirectionCount;
}

void set_next_direction(int id) {
    figures[id].direction = next_route_direction(id);
    if (figures[id].direction == MOVE_ARRIVED) release_route_slot(id);
}

}  // namespace orvo
