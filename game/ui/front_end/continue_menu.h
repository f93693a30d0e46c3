#pragma once

namespace orvo {

void open_continue_menu();
void redraw_continue_menu();
void draw_continue_menu_buttons();
void continue_menu_input();  // a right release goes back

}  // namespace orvo
