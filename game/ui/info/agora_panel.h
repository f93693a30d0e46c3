#pragma once

#include "game/shell/base/geometry.h"

// The six stalls in an agora's info window, whose top-left corner is `origin`. A click stops or restarts a stall's
// buying.

namespace orvo {

// Entries of TextGroup::Agora that tell how a stall is doing.
enum StallText {
    STALL_NO_VENDOR = 10,
    STALL_NOT_BUYING = 11,
    STALL_SOLD_OUT = 12,
    STALL_NO_CUSTOMERS = 13,
    STALL_CITY_HAS_NONE = 14,
    STALL_OUT_OF_REACH = 15,
    STALL_STOCKPILED = 16,
    STALL_SELLING = 17,
    STALL_OUT_BUYING = 18,
    STALL_NO_WORKERS = 19,
};

struct StallStatus {
    StallText text;
    int colour;  // 0 is the font's own
};

void draw_agora_stall_panel(int agora_id, Point origin);
// Gives the help system the tooltip id of the stall under the mouse, 1000 to 1005, and returns it, or 0.
int agora_panel_input(Point origin);

// For the stall rows counted from 0 in the table order; the toggle takes the row counted from 1.
StallStatus agora_stall_status(int agora_id, int row);
void agora_toggle_stall_row(int agora_id, int row_from_1);

}  // namespace orvo
