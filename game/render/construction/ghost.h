#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// Each frame, after the map: the building under the cursor in green, or markers that show what is in its way.
void draw_construction_preview();
void draw_construction_cost();

// An image with its upper part, mirrored when the view is.
void draw_sprite_and_top(int image, int x, int y);
// The same in the ghost's green.
void draw_ghost_image(int image, Point at);
// One tile, red or green.
void draw_tile_marker(Point at, bool blocked);
// Where a ghost's tile is drawn: at the height of the cursor's tile.
Point ghost_position(TilePos pos);
// From a square's top tile on the screen to its k-th tile.
Point footprint_tile_screen(int k);

}  // namespace orvo
