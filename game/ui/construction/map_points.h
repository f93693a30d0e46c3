#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// When the construction tool is one of the editor's point tools, moves its point to the tile if it may lie there.
void place_map_point(TilePos pos);

}  // namespace orvo
