#pragma once

#include "game/map/grids.h"

namespace orvo {

// Keeps a beach in a shape that has pictures: it swallows land that it hems in, and draws back from what grows.
void apply_shore_rule(int x, int y);
void fix_shores_rect(TileRect area);
void fix_all_shores();

bool is_not_enclosed_by_flags(int tile, TerrainFlags mask, bool diagonals);
// For an enclosed tile, the step to the neighbour with a bit of `mask` that has the fewest of its like around; else 0.
int thinnest_neighbour_with_flags(int tile, TerrainFlags mask);
// These three are true when they changed a tile.
bool spread_beach(int x, int y);
bool remove_beach(int x, int y);
bool thin_beach(int x, int y);

}  // namespace orvo
