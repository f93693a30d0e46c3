#pragma once

#include "game/map/grids.h"

namespace orvo {

// The clearing tool. A release asks first when it would take a monument, a bridge or a stocked agora.
void start_clearing(bool preview, int x1, int y1, int x2, int y2);
void apply_drag_area(bool preview, TileRect area);
// Puts back the buildings and the terrain that the last preview took.
void take_back_clearing_preview();

}  // namespace orvo
