#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// `held` is the tile by which the cursor holds the building.
void preview_single_building(int type, TilePos held);
// False when it was refused, which the player is then told. `pressed` is where the button went down.
bool place_single_building(int type, TilePos pressed, TilePos held);
// A sheep or a goat.
bool place_herd_animal(int type, TilePos pos);

}  // namespace orvo
