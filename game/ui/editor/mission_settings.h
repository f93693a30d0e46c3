#pragma once

#include "game/ui/kit/screen_window.h"

namespace orvo {

ScreenWindow& get_mission_settings_window();
ScreenWindow& get_goal_editor_window();

void draw_settings_rows();
void settings_rows_input();
void draw_item_picker();
void item_picker_input();

// A right press closes the dialog.
void draw_event_dialog();
void event_dialog_input();

// On these three a right press returns to the mission settings.
void draw_event_list();
void event_list_input();
void draw_dialog_screen_27();  // the allowed buildings
void allowed_buildings_input();
void draw_text_box_layout();  // the mythology table
void mythology_table_input();

}  // namespace orvo
