#pragma once

#include "game/shell/base/geometry.h"

// The six stalls in an agora's info window, whose top-left corner is `origin`. A click stops or restarts a stall's
// buying.

namespace orvo {

void draw_agora_stall_panel(int agora_id, Point origin);
// Returns the tooltip id of the stall under the mouse, 1000 to 1005, or 0.
int agora_panel_input(Point origin);

}  // namespace orvo
