#pragma once

namespace orvo {

// The maps of the maps folder, to play or, in the editor, to edit.
void open_map_list();
// The missions of the selected campaign that the player's progress file lists.
void open_campaign_mission_list();

void redraw_mission_list();
void draw_mission_list_rows();
void mission_list_input();            // a right release goes back
void scroll_mission_list(bool down);  // one row

// Selects the entry and reads its description; past the last entry it selects nothing.
void choose_mission_row(int entry);
// A map can be started once its description was read; a mission unless it is locked or its result is shown.
bool is_mission_start_enabled();

// How hard the loaded scenario is, in points.
int scenario_difficulty_rating();

}  // namespace orvo
