#include "game/map/editor/shores.h"

#include "game/map/editor/brush.h"
#include "game/map/terrain/neighbours.h"

namespace orvo {

namespace {

constexpr TerrainFlags kSandOrWater = TERRAIN_BEACH | TERRAIN_WATER;
// What no beach may touch.
constexpr TerrainFlags kRepelsBeach = (NATURAL_OBSTACLES & ~(TERRAIN_WATER | TERRAIN_DEEP_WATER)) | TERRAIN_MEADOW;
constexpr TerrainFlags kBuriedBySand = TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_BUILDING | TERRAIN_GARDEN |
                                       TERRAIN_ROAD | TERRAIN_MEADOW | TERRAIN_REGROWING | TERRAIN_MARSH |
                                       TERRAIN_DEEP_WATER;

bool is_enclosed(int tile, TerrainFlags mask) { return !is_not_enclosed_by_flags(tile, mask, true); }

}  // namespace

bool is_not_enclosed_by_flags(int tile, TerrainFlags mask, bool diagonals) {
    const auto flags_at = [=](int direction) { return grids.terrain[tile + direction_offsets[direction]] & mask; };
    if (diagonals && ((flags_at(DIR_NW) & flags_at(DIR_SE)) || (flags_at(DIR_NE) & flags_at(DIR_SW)))) return false;
    const NeighbourSamples has = sample_neighbours_with_flags(tile, mask);
    return std::any_of(std::begin(kEdgeDirections), std::end(kEdgeDirections),
                       [has](int side) { return !has[side] && !has[side + 1] && !has[side + 2]; });
}

int thinnest_neighbour_with_flags(int tile, TerrainFlags mask) {
    if (!is_enclosed(tile, mask)) return 0;
    int thinnest = 0;
    int fewest = kDirectionCount;
    for (const int offset : direction_offsets) {
        const int alike = count_neighbours_with_flags(tile + offset, mask);
        if (!terrain_has(tile + offset, mask) || alike >= fewest) continue;
        fewest = alike;
        thinnest = offset;
    }
    return thinnest;
}

bool spread_beach(int x, int y) {
    bool changed = false;
    for_each_tile(TileRect::around(x, y, 1), [&](int land_x, int land_y, int tile) {
        if (terrain_has(tile, kSandOrWater) || !is_enclosed(tile, kSandOrWater)) return;
        grids.terrain[tile] = (grids.terrain[tile] & ~kBuriedBySand) | TERRAIN_BEACH;
        refresh_after_terrain_edit(land_x, land_y, 2);
        spread_beach(land_x, land_y);
        changed = true;
    });
    return changed;
}

bool remove_beach(int x, int y) {
    bool changed = false;
    for_each_tile(TileRect::around(x, y, 1), [&](int sand_x, int sand_y, int tile) {
        if (!terrain_has(tile, TERRAIN_BEACH)) return;
        grids.terrain[tile] &= ~TERRAIN_BEACH;
        refresh_after_terrain_edit(sand_x, sand_y, 1);
        if (terrain_has(tile, kRepelsBeach)) remove_beach(sand_x, sand_y);
        changed = true;
    });
    return changed;
}

bool thin_beach(int x, int y) {
    const int tile = tile_index(x, y);
    if (terrain_has(tile, TERRAIN_BEACH)) return false;
    bool changed = false;
    while (const int offset = thinnest_neighbour_with_flags(tile, TERRAIN_BEACH)) {
        const TilePos thinned = tile_pos(tile + offset);
        grids.terrain[tile + offset] = (grids.terrain[tile + offset] & ~TERRAIN_BEACH) | TERRAIN_SCRUB;
        thin_beach(thinned.x, thinned.y);
        refresh_after_terrain_edit(thinned.x, thinned.y, 1);
        changed = true;
    }
    return changed;
}

void apply_shore_rule(int x, int y) {
    const int tile = tile_index(x, y);
    // A tile outside the playable area counts as trees, which would eat every beach that runs to the map's edge.
    if (terrain_has(tile, TERRAIN_OUTSIDE_MAP)) return;
    if (terrain_has(tile, TERRAIN_BEACH)) {
        spread_beach(x, y);
    } else if (terrain_has(tile, kRepelsBeach)) {
        remove_beach(x, y);
    } else if (!terrain_has(tile, TERRAIN_WATER)) {
        thin_beach(x, y);
    }
}

void fix_shores_rect(TileRect area) {
    for_each_tile(area, [](int x, int y, int) { apply_shore_rule(x, y); });
}

void fix_all_shores() { fix_shores_rect(whole_map()); }

}  // namespace orvo
