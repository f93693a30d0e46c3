#pragma once

#include "game/render/city/view_cell.h"

namespace orvo {

// The tile's value in the grid that the settings select: white, or red for a negative one. A 0 is left out.
void draw_tile_label(const ViewCell& cell);

}  // namespace orvo
