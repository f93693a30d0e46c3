#pragma once

namespace orvo {

void draw_message_list_window();
void draw_message_list_entries();
void handle_message_list_input();

}  // namespace orvo
