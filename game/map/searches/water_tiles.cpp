#include "game/map/searches/water_tiles.h"

#include "game/figures/figure.h"
#include "game/map/footprints.h"
#include "game/map/rings.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/area_queries.h"
#include "game/map/terrain/neighbours.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

namespace {

constexpr int kBoatSearchRadius = 5;

// Where the test passes, in growing squares around the figure.
template <class Test>
std::optional<TilePos> find_water_near(const Figure& figure, Test test) {
    for (int radius = 1; radius <= kBoatSearchRadius; ++radius) {
        const auto found = find_tile(TileRect::around(figure.x, figure.y, radius), [&](int, int, int tile) {
            return (grids.terrain[tile] & (TERRAIN_WATER | TERRAIN_OUTSIDE_MAP)) == TERRAIN_WATER && test(tile);
        });
        if (found) return found;
    }
    return std::nullopt;
}

// Ring by ring: the top row, the bottom row, the left column, the right column.
std::optional<TilePos> find_nearest(int x, int y, bool (*test)(int tile)) {
    if (test(tile_index(x, y))) return TilePos{x, y};
    for (int distance = 1; distance < kGridSide; ++distance) {
        const auto [x0, y0, x1, y1] = TileRect::around(x, y, distance);
        for (const TileRect side : {TileRect{x0, y0, x1, y0}, {x0, y1, x1, y1}, {x0, y0, x0, y1}, {x1, y0, x1, y1}}) {
            if (const auto found = find_tile(side, [test](int, int, int tile) { return test(tile); })) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TilePos> find_open_water_next_to_footprint(int x, int y, int side) {
    return find_in_footprint_ring(x, y, side, [](int tile) {
        return terrain_has(tile, TERRAIN_WATER) && !terrain_has(tile, TERRAIN_BUILDING) &&
               all_neighbours_have_flags(tile, TERRAIN_WATER);
    });
}

bool footprint_ring_touches_water(int x, int y, int side) {
    return find_in_footprint_ring(x, y, side, [](int tile) { return terrain_has(tile, TERRAIN_WATER); }).has_value();
}

bool footprint_ring_has_reached_water(int x, int y, int side) {
    const auto reached = [](int tile) { return terrain_has(tile, TERRAIN_WATER) && grids.route_distance[tile] != 0; };
    return find_in_footprint_ring(x, y, side, reached).has_value();
}

std::optional<FishingPoint> find_nearest_fishing_point(int figure) {
    const TilePos boat = figures[figure].tile();
    fill_ship_distances(boat.x, boat.y);
    std::optional<FishingPoint> nearest;
    for (int number = 0; number < scenario.fishing_points.size(); ++number) {
        const TilePos point = scenario.fishing_points.at(number);
        if (point.x <= 0 || grids.route_distance[tile_index(point)] == 0) continue;
        if (!nearest || tile_distance(boat, point) < tile_distance(boat, nearest->pos)) nearest = {number, point};
    }
    return nearest;
}

std::optional<TilePos> boat_tile_check(int figure) {
    if (grids.first_figure[figures[figure].grid_index] == figure) return std::nullopt;
    return find_water_near(figures[figure], [](int tile) { return !has_blocking_figure(tile); });
}

std::optional<TilePos> find_open_water_for_wreck(int figure) {
    const int own_tile = figures[figure].grid_index;
    if (terrain_has(own_tile, TERRAIN_WATER) && grids.first_figure[own_tile] == figure) return std::nullopt;
    return find_water_near(figures[figure], [figure](int tile) {
        const auto is_water_two_away = [tile](int direction) {
            return terrain_has(tile + 2 * direction_offsets[direction], TERRAIN_WATER);
        };
        return (!has_blocking_figure(tile) || grids.first_figure[tile] == figure) &&
               std::all_of(std::begin(kEdgeDirections), std::end(kEdgeDirections), is_water_two_away);
    });
}

bool is_ship_water_tile(int tile) {
    return grids.ship_water[tile] == SHIP_OPEN_WATER || grids.ship_water[tile] == SHIP_SHORE_WATER;
}

std::optional<TilePos> find_nearest_free_tile(int x, int y) {
    return find_nearest(
        x, y, [](int tile) { return grids.ship_water[tile] == SHIP_OPEN_WATER && grids.first_figure[tile] == 0; });
}

std::optional<TilePos> find_nearest_ship_water_tile(int x, int y) { return find_nearest(x, y, is_ship_water_tile); }

}  // namespace orvo
