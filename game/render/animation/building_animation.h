#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// Draws what moves on a building and what is piled around it, for one of its tiles, which lies at `at`.
void draw_building_animation(int building_id, int tile, Point at);

// Whether the building shows an animation of its own now, in place of the frames that follow its image.
bool building_is_working(int building_id);

// Steps the frames that follow the tile's image, and gives the one to show, from 1. 0 while the building is at rest.
int building_tile_frame(int image, int tile);

}  // namespace orvo
