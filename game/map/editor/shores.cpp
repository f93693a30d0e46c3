#include "game/map/editor/shores.h"

#include <vector>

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

namespace {

enum class BlockStep { Skip, Change, ChangeAndGoOn };

// Walks the 3 x 3 block around (x, y) in row order, and from every tile where `visit` says so the block around that
// tile, at once, before the rest of the block it lies in: a depth-first walk, kept on a stack of its own because a
// shore can lead it thousands of tiles deep.
template <class Visit>
bool walk_blocks(int x, int y, Visit visit) {
    struct Block {
        TileRect tiles;
        int next = 0;
    };
    const auto block_around = [](int at_x, int at_y) { return Block{TileRect::around(at_x, at_y, 1).clamped()}; };
    bool changed = false;
    std::vector<Block> stack{block_around(x, y)};
    while (!stack.empty()) {
        Block& block = stack.back();
        const int width = block.tiles.width();
        if (block.next == width * block.tiles.height()) {
            stack.pop_back();
            continue;
        }
        const int at_x = block.tiles.x0 + block.next % width;
        const int at_y = block.tiles.y0 + block.next / width;
        ++block.next;
        const BlockStep step = visit(at_x, at_y, tile_index(at_x, at_y));
        if (step == BlockStep::Skip) continue;
        changed = true;
        if (step == BlockStep::ChangeAndGoOn) stack.push_back(block_around(at_x, at_y));
    }
    return changed;
}

}  // namespace

bool spread_beach(int x, int y) {
    return walk_blocks(x, y, [](int land_x, int land_y, int tile) {
        if (terrain_has(tile, kSandOrWater) || !is_enclosed(tile, kSandOrWater)) return BlockStep::Skip;
        grids.terrain[tile] = (grids.terrain[tile] & ~kBuriedBySand) | TERRAIN_BEACH;
        refresh_after_terrain_edit(land_x, land_y, 2);
        return BlockStep::ChangeAndGoOn;
    });
}

bool remove_beach(int x, int y) {
    return walk_blocks(x, y, [](int sand_x, int sand_y, int tile) {
        if (!terrain_has(tile, TERRAIN_BEACH)) return BlockStep::Skip;
        grids.terrain[tile] &= ~TERRAIN_BEACH;
        refresh_after_terrain_edit(sand_x, sand_y, 1);
        return terrain_has(tile, kRepelsBeach) ? BlockStep::ChangeAndGoOn : BlockStep::Change;
    });
}

// Each thinned tile is thinned around in turn before its own images are refreshed, as a nested call would do it.
bool thin_beach(int x, int y) {
    struct Thinning {
        int tile;
        int thinned = -1;  // the neighbour whose images wait until its own thinning is done
    };
    const int start = tile_index(x, y);
    if (terrain_has(start, TERRAIN_BEACH)) return false;
    bool changed = false;
    std::vector<Thinning> stack{{start}};
    while (!stack.empty()) {
        Thinning& thinning = stack.back();
        if (thinning.thinned >= 0) {
            const TilePos done = tile_pos(thinning.thinned);
            refresh_after_terrain_edit(done.x, done.y, 1);
            thinning.thinned = -1;
        }
        const int offset = thinnest_neighbour_with_flags(thinning.tile, TERRAIN_BEACH);
        if (offset == 0) {
            stack.pop_back();
            continue;
        }
        const int neighbour = thinning.tile + offset;
        grids.terrain[neighbour] = (grids.terrain[neighbour] & ~TERRAIN_BEACH) | TERRAIN_SCRUB;
        thinning.thinned = neighbour;
        changed = true;
        stack.push_back({neighbour});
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
