#pragma once

// The mouse over the city view, as the construction tool sees it.

#include "game/shell/base/geometry.h"

namespace orvo {

// Once a frame, before the mouse buttons are handled.
void update_construction_cursor();

// The left button: pressed over a tile, held, released.
void apply_construction_click();
void drag_construction();
void release_construction();

// The right button. False when there was neither a tool to drop nor another screen to leave.
bool cancel_construction();

// The nearest place within the radius where a dock fits; the given tile when there is none.
TilePos snap_dock_to_shore(TilePos tile, int radius);

}  // namespace orvo
