#pragma once

#include <optional>

#include "game/map/grids.h"

namespace orvo {

// The square of radius r - 1 around (x, y). Here and below, cells off the map are skipped.
bool area_has_flags(int x, int y, int r, TerrainFlags mask);
bool area_has_cell_without_flags(int x, int y, int r, TerrainFlags mask);

// The square of side `size` whose top-left tile is (x, y), grown by `margin`.
bool rect_has_flags(int x, int y, int size, int margin, TerrainFlags mask);
bool rect_all_have_flags(int x, int y, int size, int margin, TerrainFlags mask);
bool rect_count_flags_at_least(int x, int y, int size, int margin, TerrainFlags mask, int count);
bool rect_any_cell_passes(int x, int y, int size, int margin, bool (*test)(TerrainFlags));
// The first cell with no terrain at all.
std::optional<TilePos> rect_has_empty_cell(int x, int y, int size, int margin, int except_tile);
void rect_mask_flags(int x, int y, int size, int margin, TerrainFlags keep);

// The first tile, row by row, that passes `test(x, y, tile)`.
template <class Test>
std::optional<TilePos> find_tile(TileRect area, Test test) {
    std::optional<TilePos> found;
    any_tile(area, [&](int x, int y, int tile) {
        if (test(x, y, tile)) found = TilePos{x, y};
        return found.has_value();
    });
    return found;
}

}  // namespace orvo
