#include "game/figures/ring_search.h"

#include "game/map/routes/route_search.h"
#include "game/map/searches/area_queries.h"

namespace orvo {
namespace {

// Runs `test(x, y, tile)` over a ring's top, bottom, left and right sides, up to the first tile that passes.
template <class Test>
std::optional<TilePos> search_ring(TilePos centre, int radius, Test test) {
    const auto [x0, y0, x1, y1] = TileRect::around(centre.x, centre.y, radius);
    const TileRect sides[] = {{x0, y0, x1, y0}, {x0, y1, x1, y1}, {x0, y0, x0, y1}, {x1, y0, x1, y1}};
    for (const TileRect& side : sides) {
        if (const auto found = find_tile(side, test)) return found;
    }
    return std::nullopt;
}

template <class Test>
std::optional<TilePos> search_rings(TilePos centre, Test test) {
    for (int radius = 0; radius < kGridSide; ++radius) {
        if (const auto found = search_ring(centre, radius, [&](int, int, int tile) { return test(tile); }))
            return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TilePos> find_nearest_free_land_tile(TilePos from) {
    return search_rings(from, [](int tile) {
        return (grids.movement_classes[tile] & (OVER_LEVEL_ROADS | MOVE_OPEN)) && grids.building_id[tile] == 0;
    });
}

std::optional<TilePos> find_nearest_tile_of_building(TilePos from, int building_id) {
    return search_rings(
        from, [=](int tile) { return grids.building_id[tile] == building_id && !terrain_has(tile, TERRAIN_WATER); });
}

std::optional<TilePos> find_nearest_road_tile(TilePos from) {
    return search_rings(from, [](int tile) { return terrain_has(tile, TERRAIN_ROAD); });
}

std::optional<TilePos> find_closest_road_tile(TilePos from) {
    std::optional<TilePos> best;
    int best_distance = kGridCells;  // squared
    for (int radius = 0; radius < kGridSide && radius * radius < best_distance; ++radius) {
        search_ring(from, radius, [&](int x, int y, int tile) {
            const int distance = (x - from.x) * (x - from.x) + (y - from.y) * (y - from.y);
            if (terrain_has(tile, TERRAIN_ROAD) && distance < best_distance) {
                best = TilePos{x, y};
                best_distance = distance;
            }
            return false;
        });
    }
    return best;
}

}  // namespace orvo
