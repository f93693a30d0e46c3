#pragma once

#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/screen.h"

namespace orvo {

void draw_message_box();
void draw_message_box_buttons();
void message_box_input();

// For a callback that closes the window under the box.
void set_screen_after_message_box(ScreenId screen);

// The callback of a box that asks whether to carry out the request whose event index is its first parameter.
void confirm_request();

}  // namespace orvo
