#pragma once

// The small moves and tests from which the routines of gods, heroes and monsters are made.

#include "game/economy/calendar.h"
#include "game/figures/steps.h"
#include "game/map/grids.h"
#include "game/myth/army/figure_properties.h"

namespace orvo {

inline int combat_class(const Figure& figure) { return figure_property(figure.id(), PROP_COMBAT_CLASS); }
inline int reach(const Figure& a, const Figure& b) { return tile_distance(a.tile(), b.tile()); }
inline int walking_distance(TilePos a, TilePos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

inline bool at_tile_centre(const Figure& figure) {
    return figure.tile_progress == 0 || figure.tile_progress >= kSubStepsPerTile;
}

// The last move ended the walk, for whatever reason.
inline bool has_stopped(const Figure& figure) {
    return figure.direction >= MOVE_ARRIVED && figure.direction <= MOVE_LOST;
}

inline bool is_bridge(int tile) {
    return terrain_has(tile, TERRAIN_WATER) && terrain_has(tile, TERRAIN_ROAD) && grids.structure_piece[tile] != 0;
}

inline bool is_unbridged_water(int tile) { return terrain_has(tile, TERRAIN_WATER) && !is_bridge(tile); }

inline void drop_route(const Figure& figure) { release_route_slot(figure.id()); }

inline void set_target_tile(Figure& figure, TilePos tile) {
    figure.target_x = tile.x;
    figure.target_y = tile.y;
}

// Puts the figure at the centre of a tile, without a route.
void teleport(Figure& figure, TilePos tile);

// Takes one off the timer on the first call of each day; `stamp` remembers the day.
template <class Timer, class Stamp>
void count_down_daily(Timer& timer, Stamp& stamp) {
    if (stamp == calendar.day) return;
    stamp = calendar.day;
    --timer;
}

// The targetable figure nearest to a tile, and no farther than `limit`, that passes test(const Figure&); or 0.
template <class Test>
int nearest_figure(TilePos from, int limit, Test test) {
    int nearest = 0;
    for (const Figure& figure : all_figures()) {
        if (!is_targetable(figure) || tile_distance(from, figure.tile()) > limit || !test(figure)) continue;
        nearest = figure.id();
        limit = tile_distance(from, figure.tile()) - 1;
    }
    return nearest;
}

// The targetable figure of a type with the lowest id, or 0.
int first_figure_of_type(int type);

}  // namespace orvo
