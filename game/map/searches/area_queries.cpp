#include "game/map/searches/area_queries.h"

namespace orvo {

namespace {

TileRect square_with_margin(int x, int y, int size, int margin) { return TileRect::square(x, y, size).grown(margin); }

bool any_has(TileRect area, TerrainFlags mask) {
    return any_tile(area, [mask](int, int, int tile) { return terrain_has(tile, mask); });
}

bool any_lacks(TileRect area, TerrainFlags mask) {
    return any_tile(area, [mask](int, int, int tile) { return !terrain_has(tile, mask); });
}

}  // namespace

bool area_has_flags(int x, int y, int r, TerrainFlags mask) { return any_has(TileRect::around(x, y, r - 1), mask); }

bool area_has_cell_without_flags(int x, int y, int r, TerrainFlags mask) {
    return any_lacks(TileRect::around(x, y, r - 1), mask);
}

bool rect_has_flags(int x, int y, int size, int margin, TerrainFlags mask) {
    return any_has(square_with_margin(x, y, size, margin), mask);
}

bool rect_all_have_flags(int x, int y, int size, int margin, TerrainFlags mask) {
    return !any_lacks(square_with_margin(x, y, size, margin), mask);
}

bool rect_count_flags_at_least(int x, int y, int size, int margin, TerrainFlags mask, int count) {
    for_each_tile(square_with_margin(x, y, size, margin),
                  [&](int, int, int tile) { count -= terrain_has(tile, mask); });
    return count <= 0;
}

bool rect_any_cell_passes(int x, int y, int size, int margin, bool (*test)(TerrainFlags)) {
    return any_tile(square_with_margin(x, y, size, margin),
                    [test](int, int, int tile) { return test(grids.terrain[tile]); });
}

std::optional<TilePos> rect_has_empty_cell(int x, int y, int size, int margin, int except_tile) {
    return find_tile(square_with_margin(x, y, size, margin), [except_tile](int, int, int tile) {
        return tile != except_tile && (grids.terrain[tile] & ~(TERRAIN_DRAW_MARK_A | TERRAIN_DRAW_MARK_B)) == 0;
    });
}

void rect_mask_flags(int x, int y, int size, int margin, TerrainFlags keep) {
    for_each_tile(square_with_margin(x, y, size, margin), [keep](int, int, int tile) { grids.terrain[tile] &= keep; });
}

}  // namespace orvo
