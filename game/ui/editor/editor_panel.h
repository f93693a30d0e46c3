#pragma once

// The map editor's part of the side panel.
namespace orvo {

void draw_editor_side_panel();       // all of it, on the panel's stone
void draw_editor_side_panel_info();  // every frame: the tool in hand and the state of the map's points
bool editor_side_panel_input();      // the tool buttons; true when they used the input

}  // namespace orvo
