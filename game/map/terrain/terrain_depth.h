#pragma once

#include <cstdint>

#include "game/map/grids.h"

namespace orvo {

// Kept in maps and saved games; no rule reads them.
extern Slots<std::int32_t, 9> terrain_depth_params;

void terrain_depth_params_init();
// After a file was read: fills in the parameters that older files lack.
void terrain_depth_params_restore(bool older_file = false);

void reset_terrain_depth();
// Finds the beaches that reach the water and their banks (`grids.depth_records`), then refreshes the whole map.
void compute_terrain_depth(TileRect area);

}  // namespace orvo
