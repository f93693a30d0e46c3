#include "game/map/terrain/terrain_depth.h"

#include <vector>

#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/neighbours.h"

namespace orvo {

Slots<std::int32_t, 9> terrain_depth_params;

namespace {

constexpr int kWaterEdgeLevel = 30;

int depth_level(int tile) { return grids.depth_records[tile].level; }

bool touches_beach(int tile) {
    return terrain_has(tile, TERRAIN_BEACH) || count_neighbours_with_flags(tile, TERRAIN_BEACH) > 0;
}

// The level that a tile gets in the pass that hands out `cap`; 0 when the front has not come to it yet.
int level_in_pass(int tile, int cap) {
    const int sand = count_neighbours_with_flags(tile, TERRAIN_BEACH);
    const int water = count_neighbours_with_flags_excluding(tile, TERRAIN_WATER, TERRAIN_BEACH | TERRAIN_OUTSIDE_MAP);
    const bool is_water = (grids.terrain[tile] & (TERRAIN_WATER | TERRAIN_BEACH)) == TERRAIN_WATER;
    if (is_water && sand + water == kDirectionCount) return 0;
    if (water > 0) return kWaterEdgeLevel;

    int level = 0;
    for (const int offset : direction_offsets) {
        const int beside = depth_level(tile + offset);
        // A level given in this very pass does not spread yet, so the front moves one tile a pass.
        const bool spreads = beside == 1 || (beside > 0 && beside != cap);
        if (spreads && terrain_has(tile + offset, TERRAIN_BEACH)) level = std::max({level, beside - 1, 1});
    }
    return level;
}

// The slope is rough ground: the scrub around it is drawn anew before the tile takes its level.
void give_level(int tile, int level) {
    grids.terrain[tile] = (grids.terrain[tile] & ~(TERRAIN_MEADOW | TERRAIN_REGROWING | TERRAIN_MARSH)) | TERRAIN_SCRUB;
    refresh_images_around_footprint(tile_x(tile), tile_y(tile), 1);
    grids.depth_records[tile] = {static_cast<std::uint8_t>(level), terrain_has(tile, TERRAIN_BEACH)};
}

}  // namespace

void terrain_depth_params_init() { terrain_depth_params = {{180, 70, 100, 180, 70, 100, 0, 100, 0}}; }

void terrain_depth_params_restore(bool older_file) {
    if (!older_file) return;
    for (int i = 0; i < 3; ++i) terrain_depth_params[3 + i] = terrain_depth_params[i];
    terrain_depth_params[6] = 0;
    terrain_depth_params[7] = terrain_depth_params[2];
}

void reset_terrain_depth() { grids.depth_records.fill({}); }

void compute_terrain_depth(TileRect area) {
    reset_terrain_depth();
    std::vector<int> waiting;
    for_each_tile(area.grown(1), [&](int, int, int tile) {
        if (!terrain_has(tile, TERRAIN_OUTSIDE_MAP) && touches_beach(tile)) waiting.push_back(tile);
    });
    for (int cap = kWaterEdgeLevel;; --cap) {
        for (const int tile : waiting) {
            if (const int level = level_in_pass(tile, cap); level > 0) give_level(tile, level);
        }
        if (std::erase_if(waiting, [](int tile) { return depth_level(tile) > 0; }) == 0) break;
    }
    refresh_whole_map();
}

}  // namespace orvo
