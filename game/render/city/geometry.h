#pragma once

// Where the city view lies on the screen, and which tile it shows where.

#include <cstdint>

#include "game/render/draw/canvas.h"
#include "game/shell/base/geometry.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

// A tile is a diamond in a screen cell. Rows of cells overlap by half, and odd rows lie half a cell to the left.
constexpr int kTileWidth = 58;
constexpr int kTileHeight = 30;
constexpr int kCellWidth = 60;
constexpr int kHalfCellWidth = kCellWidth / 2;
constexpr int kRowHeight = kTileHeight / 2;
constexpr int kPixelsPerHeightLevel = 30;

constexpr int kCellColumns = 231;
constexpr int kCellRows = 457;

// What a screen cell without a tile holds.
constexpr int kNoTile = -1;

struct Cell {
    int column = 0;
    int row = 0;
};

// Both corners are included.
struct CellBounds {
    Cell min;
    Cell max;
};

enum class PickedEdge { None, Far, Near };

struct CityViewGeometry {
    int view_columns = 0;
    int view_rows = 0;
    int view_x = 0;
    int view_y = 0;
    int view_right = 0;
    int view_bottom = 0;

    // The cell at the view's top-left in the last draw.
    int draw_column = 0;
    int draw_row = 0;

    CellBounds map_bounds;     // of the cells that hold a tile
    CellBounds scroll_limits;  // of the playable area

    // The last mouse pick. The cell is counted from the view's corner; Near is the top or left edge.
    int picked_tile = 0;
    Cell picked_cell;
    PickedEdge picked_row_edge = PickedEdge::None;
    PickedEdge picked_column_edge = PickedEdge::None;

    std::int32_t cells[kCellRows][kCellColumns] = {};

    // The grid index in a cell, or kNoTile.
    int tile_at(int column, int row) const {
        const bool inside = column >= 0 && column < kCellColumns && row >= 0 && row < kCellRows;
        return inside ? cells[row][column] : kNoTile;
    }

    ClipRect clip() const { return {view_x, view_y, view_right, view_bottom}; }
};

extern CityViewGeometry city_view;

// The side panel sets this, and then calls setup_viewport.
extern bool side_panel_collapsed;

void set_view_geometry(int x, int y, int columns, int rows);
void setup_viewport_mode1();  // side panel collapsed
void setup_viewport_mode2();  // side panel open
void setup_viewport_small();  // the info window's thumbnails

inline int view_pixel_width() { return kCellWidth * city_view.view_columns; }

// The cell at the view's top-left corner.
Cell view_origin();

void clear_screen_cell_map();

// Cell (0, 0) when no cell holds the tile.
Cell find_screen_cell(int tile);

// The grid position (not the map position) that belongs in a screen row and half column.
TilePos screen_cell_to_tile(int row, int half_column);

// These give a grid index, or 0 off the view or the map. Only the first allows for raised ground.
int tile_under_mouse();
int tile_at_screen_point(int x, int y);

// A quarter turn about the centre tile. The map's images are the caller's to refresh.
void rotate_view_forward();
void rotate_view_back();

// Directions 0..7 run clockwise from straight up; 8 is none.
void scroll_view_by_direction(int direction);

// The tile in the middle of the view, or kNoTile.
int tile_at_view_centre();

// Bookmarks 0..3. Both act on the city screen only.
void store_bookmark(int index);
void jump_to_bookmark(int index);

}  // namespace orvo
