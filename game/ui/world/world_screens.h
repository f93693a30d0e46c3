#pragma once

namespace orvo {

void draw_worldmap_side_panel();
void draw_world_map();
// After the menu bar: the side panel's buttons and clicks on the map; a right press clears the selection.
void world_map_input();

void draw_world_panel();
void handle_world_panel_input();

}  // namespace orvo
