#pragma once

#include "game/map/grids.h"

namespace orvo {

// Marks the water that lies away from every shore and is at least two tiles thick.
void mark_deep_water_rect(TileRect area);
// Mends the shores and the deep water of a map whose scenario record asks for it.
void refresh_water_if_pending();
// Deep water with a neighbour that is not.
bool is_deep_water_edge(int x, int y);

}  // namespace orvo
