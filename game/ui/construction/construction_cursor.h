#pragma once

// The mouse over the city view, as the construction tool sees it.

#include "game/shell/base/geometry.h"

namespace orvo {

// Once a frame, before the mouse buttons are handled.
void update_construction_cursor();

// Puts the cursor on a grid index, as the mouse over that tile would; 0 is off the map.
void move_construction_cursor(int tile);

// The left button: pressed over a tile, held, released.
void apply_construction_click();
void drag_construction();
void release_construction();

// The right button. False when there was neither a tool to drop nor another screen to leave.
bool cancel_construction();

// Ends a drag without building, and takes its preview off the map.
void clear_construction_drag();

// The nearest place within the radius where a dock fits; the given tile when there is none.
TilePos snap_dock_to_shore(TilePos tile, int radius);

}  // namespace orvo
