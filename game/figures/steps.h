#pragma once

#include <optional>

#include "game/figures/figure.h"
#include "game/figures/movement.h"
#include "game/figures/routes.h"
#include "game/map/map_geometry.h"

namespace orvo {

// Moves one tick along the route. A blocked route is dropped, so that the next tick plans anew. Gives `direction`.
inline int travel(Figure& figure, int speed_class) {
    figure_move_at_speed(figure.id(), speed_class);
    if (figure.direction == MOVE_REPLAN) release_route_slot(figure.id());
    return figure.direction;
}

// The walk is over, for better or worse.
constexpr bool travel_ended(int result) { return result == MOVE_ARRIVED || result == MOVE_LOST; }

// Gives up the present route for one to this tile.
inline void head_for(Figure& figure, TilePos tile) {
    figure.set_destination(tile);
    release_route_slot(figure.id());
}

inline int slope_direction(TilePos from, TilePos to) { return get_direction8_by_slope(from.x, from.y, to.x, to.y); }

inline void turn_towards(Figure& figure, TilePos tile) {
    figure.direction = static_cast<int8_t>(slope_direction(figure.tile(), tile));
}

// Alive and not dying.
inline bool is_standing(const Figure& figure) { return figure.is_alive() && !figure.is_dying(); }

// Standing and in sight.
inline bool is_targetable(const Figure& figure) { return is_standing(figure) && !figure.ghost; }

// Creates a figure that is linked on its tile; null when all ids are taken.
inline Figure* spawn_figure(FigureType type, TilePos tile, int direction = 0, int ruler = kPlayerRuler) {
    const int id = create_figure(ruler, type, tile.x, tile.y, direction, true);
    return id ? &figures[id] : nullptr;
}

}  // namespace orvo
