#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// When the construction tool is one of the editor's point tools, moves its point to the tile if it may lie there.
// False when nothing moved: another tool, or a tile where the point may not lie.
bool place_map_point(TilePos pos);
bool is_map_point_type(int type);

}  // namespace orvo
