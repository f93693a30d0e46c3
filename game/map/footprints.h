#pragma once

#include <optional>

#include "game/map/grids.h"

namespace orvo {

constexpr int kMaxFootprintSide = 6;

// The first part of a building of several parts; 0 when its links run in a circle.
int get_building_root_part(int building);

// The cursor holds the corner of a square that is at the top of the screen. This gives the square's least x and y.
TilePos footprint_top_left(int x, int y, int side);
// The reverse: the corner by which the cursor would hold the square.
TilePos footprint_held_corner(TilePos top_left, int side);

// Puts a building on the tiles of a block. A block that leaves the map is not written.
void mark_footprint_on_grids(int building, int x, int y, int width, int height, int image, TerrainFlags flags);
// The same for a square that stands partly in the water, which stays water.
void mark_shore_footprint_2x2(int building, int x, int y, int image);
void mark_shore_footprint_3x3(int building, int x, int y, int image);
// Turns a destroyed building, or with building 0 a wall, into rubble.
void clear_footprint_from_grids(int building, int x, int y, int width, int height);
// Turns the footprint whose top-left tile is (x, y) back into ground.
void remove_building_footprint(int building, int x, int y);

// The rows and columns of the footprint that was last looked up or tested. Removal takes its size from here.
struct FootprintSize {
    int rows = 1;
    int columns = 1;
};
extern FootprintSize current_footprint_size;

// The side, and the top-left tile, of the footprint that covers a tile. Finding the origin also sets
// `current_footprint_size`.
int footprint_side_at(int tile);
int find_footprint_origin(int x, int y);
// After the view has turned: each footprint is drawn at its leftmost tile on the screen.
void update_draw_anchors();

// True when a figure stands on the tile that a builder must wait for.
bool has_blocking_figure(int tile);

struct FitRules {
    TerrainFlags mask = TERRAIN_EVERY_BIT;  // the terrain that counts as an obstacle
    bool need_empty_image = false;
    bool beach_ok = false;
    bool allow_figures = false;
};

// The general test of a building site, whose top-left tile is (x, y).
bool fits_footprint(int x, int y, int width, int height, FitRules rules = {});
// A simpler test of the square held by the cursor at (x, y). This and the preview set `current_footprint_size`.
bool fits_square_footprint(int side, int x, int y, TerrainFlags mask, bool allow_beach);
// Marks a square as previewed when it is free. (x, y) is the cursor's tile, or with `exact` the top-left one.
void mark_preview_if_fits(int side, int x, int y, TerrainFlags mask, bool exact, bool allow_beach);
void mark_preview_footprint(TileRect area);
void clear_preview_marks();

constexpr int kNoShoreFit = 999;

// The number of obstacles on a square that has one side in the water, or kNoShoreFit. Leaves that side in the
// construction tool's `shore_orientation`. With `on_depth` a beach's bank may stand for the water.
int fit_shore_2x2(int x, int y, bool from_anchor, bool on_depth = false);
int fit_shore_3x3(int x, int y, bool from_anchor);
void set_shore_orientation(int water_side);

}  // namespace orvo
