#pragma once

namespace orvo {

// Shows the world map with nothing selected and the player's city in view.
void open_world_map_screen();
void close_world_map();

void draw_worldmap_side_panel();
void draw_world_map();
// After the menu bar: the side panel's buttons and clicks on the map; a right press clears the selection.
void world_map_input();

// The panel that is open over the map for the selected city.
void draw_world_panel();
void handle_world_panel_input();

// A developer's switch: the side panel shows the selected city's figures in place of its goods.
extern bool world_map_debug;

}  // namespace orvo
