#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// The width is in screen cells, of two pixels each.
void draw_minimap(int x, int y, int width, int height);

// The grid index under the mouse on a minimap of that placement, or 0.
int minimap_tile_at_mouse(int x, int y, int width, int height);

// The pixels that the last minimap covered.
Rect minimap_area();

// Whether the view has moved or a redraw was requested since the last call.
bool take_minimap_redraw_request();

// The colour step, 0..9, of a tile's desirability; -1 for bare ground with none.
int minimap_desirability_index(int tile);

}  // namespace orvo
