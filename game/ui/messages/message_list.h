#pragma once

// The window that lists the message log.
namespace orvo {

void open_message_list();

void draw_message_list_window();
void draw_message_list_entries();
void handle_message_list_input();

}  // namespace orvo
