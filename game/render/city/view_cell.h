#pragma once

// The screen cell that the draw loop is at, and what its steps ask about tiles.

#include "game/economy/building.h"
#include "game/map/grids.h"
#include "game/render/city/geometry.h"
#include "game/render/draw/sprites.h"

namespace orvo {

struct ViewCell {
    int column = 0;
    int row = 0;
    bool odd_row = false;  // it lies half a cell to the left
    int tile = kNoTile;
    Point ground;  // where its diamond would be at height 0
    Point at;      // where it is drawn

    // The tile that many steps straight away from the viewer; with negative steps, towards the viewer.
    int tile_behind(int steps = 1) const { return city_view.tile_at(column, row - 2 * steps); }

    // The two tiles that touch it from behind, or those that many steps behind them.
    int tile_up_left(int steps = 0) const { return city_view.tile_at(column - odd_row, row - 1 - 2 * steps); }
    int tile_up_right(int steps = 0) const { return city_view.tile_at(column + !odd_row, row - 1 - 2 * steps); }
};

constexpr int kLargestFootprintCode = 5;

// The side of the tile's footprint, less one.
inline int footprint_code(int tile) { return grids.tile_marks[tile] & MARK_SIZE; }

inline bool is_draw_anchor(int tile) { return (grids.draw_bits[tile] & DRAW_ANCHOR) != 0; }

// A footprint's anchor is its leftmost tile, but its image is placed by its topmost.
inline Point footprint_image_position(Point anchor, int code) {
    if (code > kLargestFootprintCode) return anchor;
    return {anchor.x + kHalfCellWidth * code, anchor.y - kRowHeight * code};
}

// Calls visit(Point) with the place of each tile of a footprint relative to its anchor, row by row from the top.
template <class Visit>
void for_each_footprint_place(int side, Visit visit) {
    for (int row = 1 - side; row < side; ++row) {
        const int inset = std::abs(row);
        for (int half_column = inset; half_column < 2 * side - 1 - inset; half_column += 2) {
            visit(Point{kHalfCellWidth * half_column, kRowHeight * row});
        }
    }
}

// Red for a building that the clearing tool has marked.
inline Pixel highlight_tint(int building_id) { return buildings[building_id].desirability_mark ? kRedTint : kNoTint; }

// A building with nothing that stands up, which is drawn with the ground.
bool is_flat_building(int building_id);

// A cliff or a slope that faces away from the viewer.
bool is_skipped_terrain_image(int image);

// Notes the images of those cliffs and slopes, before a draw.
void refresh_skipped_terrain_images();

// A figure wide enough to reach into the tiles beside its own.
bool is_big_figure(int figure_type);

// Whether such a figure stands on a tile that touches the cell from behind, and is drawn before it.
bool big_figure_stands_behind(const ViewCell& cell);

}  // namespace orvo
