#pragma once

namespace orvo {

// A right release returns to the screen that these two were opened from.
void draw_options_dialog_10();  // display
void display_options_input();
void draw_options_dialog_11();  // sound
void sound_options_input();

void draw_options_dialog_12();  // speed
void speed_options_input();     // a right release returns to the city

void draw_option_list();       // how each category of message is shown
void message_options_input();  // a right release returns to the screen that it was opened from

// A right release returns to the city, and lowers the mission's difficulty to the one now set.
void draw_difficulty_dialog();
void difficulty_dialog_input();

// Asks whether to keep a new screen mode; without an answer by its deadline the old one comes back.
void redraw_notice_screen();
void draw_notice_screen();
void notice_screen_input();

void open_message_options();

}  // namespace orvo
