#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// An agora along the road near `held`, or red markers where none fits.
void agora_draw_placement(int type, TilePos held);
// A stall on the empty slot that the cursor holds.
void agora_draw_preview(int stall_type, TilePos held);

}  // namespace orvo
