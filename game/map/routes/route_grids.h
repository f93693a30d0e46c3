#pragma once

#include "game/map/grids.h"

namespace orvo {

// The grids that the route searches read. The movement classes come before the passability.
void recompute_movement_rect(TileRect area);
void recompute_movement_grid();
void block_all_movement_tiles();
void recompute_passability_rect(TileRect area);
void recompute_passability_grid();
void recompute_ship_water_rect(TileRect area);
void recompute_ship_water_grid();
void recompute_wall_walk_grid();

// Movement classes and passability together.
void recompute_land_routes(TileRect area);
void recompute_land_routes();

// How many building tiles without a building have been turned back into ground.
extern int removed_manmade_count;

}  // namespace orvo
