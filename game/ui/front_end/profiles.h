#pragma once

namespace orvo {

void open_profile_list();
void open_profile();  // of the player named in the settings
void redraw_profile_list();
void draw_profile_list();
void handle_profile_input();
void scroll_profile_list(bool down);  // one row

// Edits FIELD_PLAYER_NAME. Enter commits; a right release returns to the profile list.
void redraw_profile_name_entry();
void draw_profile_name_entry();
void profile_name_input();

// A right release returns to the name entry.
void draw_name_picker();
void name_picker_input();

}  // namespace orvo
