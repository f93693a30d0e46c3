#pragma once

#include "game/map/grids.h"

namespace orvo {

// Each sets or clears its terrain on a playable tile and chooses the images of that tile and its neighbours anew.
void set_tree_tile(int x, int y, bool on);
void set_meadow_tile(int x, int y, bool on);
void set_quake_rock_tile(int x, int y, bool on);
void set_quake_zone_tile(int x, int y, bool on);
void set_beach_tile(int x, int y, bool on);
void set_water_tile(int x, int y, bool on);
void set_marsh_tile(int x, int y, bool on);
void set_regrowing_tile(int x, int y, bool on);
// These two leave the neighbours alone.
void set_lava_tile(int x, int y, bool on);
void set_rubble_tile(int x, int y);

// Each chooses anew the image of every tile of its kind in the area.
void refresh_tree_images_rect(TileRect area);
void refresh_lava_images_rect(TileRect area);
void refresh_regrowing_images_rect(TileRect area);
void refresh_water_images_rect(TileRect area, bool mark_deep_water);
void refresh_quake_zone_images_rect(TileRect area);
void refresh_quake_rock_images_rect(TileRect area);
void refresh_meadow_images_rect(TileRect area);
void refresh_marsh_images_rect(TileRect area);
void refresh_beach_images_rect(TileRect area);
void refresh_rubble_images_rect(TileRect area);

}  // namespace orvo
