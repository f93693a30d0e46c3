#pragma once

#include <string_view>

namespace orvo {

// Makes this the current player, with their progress if they have any. False when their file is damaged.
bool open_profile(std::string_view name);

// Without any profile it opens the name entry.
void open_profile_list();
void draw_profile_window();
void draw_profile_list();
void handle_profile_input();
void scroll_profile_list(bool down);  // one row

// For the name that was typed into the settings.
void create_profile();
// The current player's, with their saved games.
void delete_profile();

// Enter commits; a right release returns to the profile list.
void begin_new_profile();
void redraw_profile_name_entry();
void draw_profile_name_entry();
void profile_name_input();

// A right release returns to the name entry.
void draw_name_picker();
void name_picker_input();

}  // namespace orvo
