#pragma once

// The dialogs of the options menu. A right release closes each and keeps what was set.
namespace orvo {

void open_display_options();
void draw_options_dialog_10();
void display_options_input();

void open_sound_options();
void draw_options_dialog_11();
void sound_options_input();

void open_speed_options();
void draw_options_dialog_12();
void speed_options_input();

// How each category of message is shown.
void open_message_settings();
void draw_option_list();
void message_options_input();

// Opens the difficulty dialog. Closing it lowers the mission's difficulty to the one now set.
void open_screen_69();
void draw_difficulty_dialog();
void difficulty_dialog_input();
// An arrow's handler: a `widget_param` of 0 raises the difficulty and 1 lowers it.
void change_difficulty();

// Asks whether to keep a new screen mode; without an answer by its deadline the old one comes back.
void redraw_notice_screen();
void draw_notice_screen();
void notice_screen_input();

}  // namespace orvo
