#pragma once

namespace orvo {

void draw_message_window();
void draw_message_window_buttons();
void message_window_input();

}  // namespace orvo
