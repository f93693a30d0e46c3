#pragma once

#include "game/scenario/campaign/adventure.h"
#include "game/ui/kit/screen_window.h"

// The settings of one mission of an adventure, and the pages that they lead to.
namespace orvo {

// The rows of the mission settings, as the screen shows them.
enum MissionRow {
    ROW_START_YEAR,
    ROW_ERA,
    ROW_FUNDS,
    ROW_GAMES_DELAY,
    ROW_GAMES,
    ROW_MYTHOLOGY,
    ROW_BUILDINGS,
    ROW_GOALS,
    ROW_EVENTS,
    ROW_OWN_GOODS,
    ROW_TRADE_GOODS,
    ROW_OVERSEERS,
};
// A colony and a return to the parent city inherit some settings, whose rows are then locked; a plain map has no
// locks. Only a tutorial chooses its overseers.
bool mission_row_open(int row, const EpisodeRecord& mission, AdventureState state);

// A right press stores the mission and returns to the adventure.
ScreenWindow& get_editor_settings_screen();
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
