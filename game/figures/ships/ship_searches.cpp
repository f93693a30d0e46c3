#include "game/figures/ships/ship_searches.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/figures/tile_chains.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/water_tiles.h"

namespace orvo {

namespace {

constexpr int kFarthestShip = 500000;  // squared tiles

bool sails_for(const Figure& figure, ShipSide side) {
    if (side == ShipSide::Enemy) return is_enemy_ship_type(figure.type);
    return figure.type == FIG_TRIREME || figure.type == FIG_FISHING_BOAT;
}

int first_ship(int tile, int ship, ShipSide side) {
    for (const Figure& figure : figures_on_tile(tile)) {
        if (figure.id() != ship && sails_for(figure, side)) return figure.id();
    }
    return 0;
}

int ship_ahead(int id, ShipSide side) {
    const Figure& ship = figures[id];
    if (!direction_steps.holds(ship.direction)) return 0;
    if (const int here = first_ship(ship.grid_index, id, side)) return here;
    const TilePos next = ship.tile() + direction_steps[ship.direction];
    return is_on_map(next.x, next.y) ? first_ship(tile_index(next), id, side) : 0;
}

int squared_distance(TilePos a, TilePos b) {
    const TilePos difference = a - b;
    return difference.x * difference.x + difference.y * difference.y;
}

// Goes by the last fill of the ship distances.
bool is_reached_open_water(TilePos place) {
    if (!is_on_map(place.x, place.y)) return false;
    const int tile = tile_index(place);
    for (const int direction : kEdgeDirections) {
        if (!terrain_has(tile + direction_offsets[direction], TERRAIN_WATER)) return false;
    }
    return terrain_has(tile, TERRAIN_WATER) && grids.ship_water[tile] != SHIP_NO_WATER &&
           grids.route_distance[tile] > 0;
}

}  // namespace

int tile_first_player_ship(int tile, int ship) { return first_ship(tile, ship, ShipSide::Player); }

int tile_first_enemy_ship(int tile, int ship) { return first_ship(tile, ship, ShipSide::Enemy); }

int player_ship_ahead(int ship) { return ship_ahead(ship, ShipSide::Player); }

int enemy_ship_ahead(int ship) { return ship_ahead(ship, ShipSide::Enemy); }

int ship_find_nearest_in_square(int ship, int size, ShipSide side) {
    const TilePos centre = figures[ship].tile();
    int nearest = 0;
    int least = kFarthestShip;
    for_each_tile(TileRect::square(centre.x - size / 2, centre.y - size / 2, size), [&](int x, int y, int tile) {
        const int other = first_ship(tile, ship, side);
        if (!other || squared_distance(centre, {x, y}) >= least) return;
        nearest = other;
        least = squared_distance(centre, {x, y});
    });
    return nearest;
}

WaterReach ship_order_target(TilePos from, TilePos to) {
    WaterReach reach{from};
    if (from == to) return reach;
    fill_ship_distances(from.x, from.y);
    const TilePos line = to - from;
    // Row by row, then column by column.
    for (const int steps : {std::abs(line.y), std::abs(line.x)}) {
        for (int step = 1; step <= steps; ++step) {
            const TilePos tile = from + TilePos{line.x * step / steps, line.y * step / steps};
            const int distance = squared_distance(from, tile);
            if (distance >= reach.squared_distance && is_reached_open_water(tile)) reach = {tile, distance};
        }
    }
    return reach;
}

WaterLine probe_water_line(TilePos from, TilePos to) {
    WaterLine line{from};
    const TilePos way = to - from;
    const int steps = std::max(std::abs(way.x), std::abs(way.y));
    for (int step = 1; step <= steps; ++step) {
        const TilePos tile = from + TilePos{way.x * step / steps, way.y * step / steps};
        if (!is_on_map(tile.x, tile.y) || grids.ship_water[tile_index(tile)] == SHIP_NO_WATER) break;
        line = {tile, step};
    }
    return line;
}

TilePos ship_pick_open_water_point(int ship, const std::array<TilePos, 3>& offsets) {
    const TilePos from = figures[ship].tile();
    WaterLine farthest{from};
    for (const TilePos offset : offsets) {
        const WaterLine line = probe_water_line(from, from + offset);
        if (line.steps >= farthest.steps) farthest = line;
    }
    return find_nearest_free_tile(farthest.end.x, farthest.end.y).value_or(farthest.end);
}

}  // namespace orvo
