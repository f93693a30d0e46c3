#pragma once

namespace orvo {

void redraw_main_menu();
void draw_main_menu();
void main_menu_input();

// Starts the menu music when nothing plays.
void keep_menu_music_playing();

// Three pictures before the program ends. A click or a key goes on.
bool is_closing_picture_shown();
void show_next_closing_picture();
void redraw_closing_picture();
void closing_picture_input();

}  // namespace orvo
