#include "game/map/terrain/deep_water.h"

#include <vector>

#include "game/map/editor/shores.h"
#include "game/map/searches/area_queries.h"
#include "game/map/terrain/neighbours.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

namespace {

bool is_deep(int x, int y) { return is_on_map(x, y) && terrain_has(tile_index(x, y), TERRAIN_DEEP_WATER); }

// Two deep neighbours side by side, with shallow water before and after them, have no picture.
bool has_lone_pair(NeighbourSamples deep) {
    for (int first = 0; first < kDirectionCount; ++first) {
        if (!deep[first] && deep[first + 1] && deep[first + 2] && !deep[first + 3]) return true;
    }
    return false;
}

bool may_stay_deep(int x, int y) {
    return (is_deep(x, y - 1) || is_deep(x, y + 1)) && (is_deep(x - 1, y) || is_deep(x + 1, y)) &&
           !has_lone_pair(sample_neighbours_with_flags(tile_index(x, y), TERRAIN_DEEP_WATER));
}

// Tests the 3 x 3 block around a tile. The block around each tile that fails is tested before the next of this one.
void thin_deep_water_around(int x, int y, std::vector<TilePos>& pending) {
    const auto push_block = [&](TilePos centre) {
        for (int dy = 1; dy >= -1; --dy) {
            for (int dx = 1; dx >= -1; --dx) pending.push_back(centre + TilePos{dx, dy});
        }
    };
    push_block({x, y});
    while (!pending.empty()) {
        const TilePos cell = pending.back();
        pending.pop_back();
        if (!is_deep(cell.x, cell.y) || may_stay_deep(cell.x, cell.y)) continue;
        grids.terrain[tile_index(cell)] &= ~TERRAIN_DEEP_WATER;
        push_block(cell);
    }
}

}  // namespace

void mark_deep_water_rect(TileRect area) {
    for_each_tile(area, [](int x, int y, int tile) {
        if (!terrain_has(tile, TERRAIN_WATER)) return;
        const bool near_shore =
            area_has_cell_without_flags(x, y, 2, TERRAIN_WATER) || area_has_flags(x, y, 2, TERRAIN_BEACH);
        set_terrain(tile, TERRAIN_DEEP_WATER, !near_shore);
    });
    std::vector<TilePos> pending;
    for_each_tile(area, [&](int x, int y, int tile) {
        if (terrain_has(tile, TERRAIN_DEEP_WATER)) thin_deep_water_around(x, y, pending);
    });
}

void refresh_water_if_pending() {
    if (!scenario.water_refresh_pending) return;
    fix_all_shores();
    mark_deep_water_rect(whole_map());
    scenario.water_refresh_pending = 0;
}

bool is_deep_water_edge(int x, int y) {
    const int tile = tile_index(x, y);
    return terrain_has(tile, TERRAIN_WATER) && terrain_has(tile, TERRAIN_DEEP_WATER) &&
           !all_neighbours_have_flags(tile, TERRAIN_DEEP_WATER);
}

}  // namespace orvo
