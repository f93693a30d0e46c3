#pragma once

namespace orvo {

// Edits FIELD_SAVE_NAME. Enter commits; a right release returns to the screen that it was opened from.
void draw_save_game_dialog();
void save_game_dialog_input();

// Edits FIELD_MAP_NAME. Enter commits; a right press returns to the city.
void draw_file_dialog();
void file_dialog_input();

void scroll_file_list(bool down);  // one row

}  // namespace orvo
