#pragma once

// What stands in for the buildings and the terrain that an overlay does not show.

#include "game/render/city/view_cell.h"

namespace orvo {

void draw_neutral_ground(Point at);

// The diamonds of the building whose anchor is the cell, or a flat plate of its size.
void draw_overlay_building(const ViewCell& cell);

// The desirability overlay's two parts of a tile: a block whose colour and height tell the value.
void draw_desirability_ground(int tile, Point at);
void draw_desirability_top(int tile, Point at);

}  // namespace orvo
