#pragma once

namespace orvo {

void redraw_main_menu();
void draw_main_menu();  // also starts the menu music when nothing plays
void main_menu_input();
void main_menu_button(int button);  // 0 leaves the editor and opens the profile list

// Three pictures before the program ends. A right release or a left press goes on.
void redraw_closing_picture();
void closing_picture_input();

}  // namespace orvo
