#pragma once

#include <optional>
#include <span>

#include "game/map/grids.h"

namespace orvo {

constexpr int kMaxRing = 12;

// The steps to the 8k tiles at distance k (1..12) from a tile, row by row from the top. Empty for any other k.
std::span<const TilePos> square_ring(int k);
// The steps from a footprint's top-left tile to the tiles that touch its sides (1..6), clockwise from the top left.
std::span<const TilePos> footprint_ring(int side);

// The first tile of that ring that passes `test(tile)`.
template <class Test>
std::optional<TilePos> find_in_footprint_ring(int x, int y, int side, Test test) {
    for (const TilePos step : footprint_ring(side)) {
        if (test(tile_index(x + step.x, y + step.y))) return TilePos{x, y} + step;
    }
    return std::nullopt;
}

// Rings reach one tile beyond the map and no further.
inline bool ring_tile_out_of_range(int x, int y) { return x < -1 || y < -1 || x > map_width || y > map_height; }

// Adds `value` to up to six rings around a square; after every `rings_per_step` rings the value changes by `step`.
void spread_desirability(int x, int y, int side, int value, int rings_per_step, int step, int range);
void add_desirability_ring(int x, int y, int side, int ring, int value);
// Daily, after the buildings: avenues, gardens, cracks and rubble.
void apply_terrain_desirability();
bool is_desirable_non_beach(int tile);

// True when ring k around a tile is all trees and rock.
bool ring_is_wooded(int x, int y, int k);
// 0..100: by how much tiles with a bit of `mask` outweigh the others in the nearest rings; near ones weigh more.
int ring_share_with_flags(int x, int y, int rings, TerrainFlags mask);
inline int meadow_share_around(int x, int y, int rings) { return ring_share_with_flags(x, y, rings, TERRAIN_MEADOW); }

}  // namespace orvo
