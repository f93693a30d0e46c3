#pragma once

#include "game/ui/kit/screen_window.h"

// The settings of one mission of an adventure, and the pages that they lead to.
namespace orvo {

// A right press stores the mission and returns to the adventure.
ScreenWindow& get_mission_settings_window();
ScreenWindow& get_goal_editor_window();

// On all of these a right press returns to the mission settings.
void draw_settings_rows();  // the overseers that a tutorial allows
void settings_rows_input();
void draw_item_picker();  // the city's goods
void item_picker_input();
void draw_dialog_screen_27();  // the allowed buildings
void allowed_buildings_input();
void draw_text_box_layout();  // the mythology table
void mythology_table_input();

}  // namespace orvo
