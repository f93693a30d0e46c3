#pragma once

// A cell's image comes in two parts: the diamonds on the ground, and the top that rises above them.

#include "game/render/city/view_cell.h"

namespace orvo {

// Water moves on to its next image only in the draws in which this is set.
extern bool view_tick_flag;

void draw_terrain_cell(const ViewCell& cell);

// On a draw anchor, with whatever stands on the image: crops, a monument's parts, a column's lintels.
void draw_upper_part(const ViewCell& cell);

}  // namespace orvo
