#pragma once

// What frames the city view: the side panel, the top bar and the notices over the map.
namespace orvo {

extern int side_panel_x;  // the left edge of the open panel

void set_side_panel_x();
void draw_side_panel();           // on a redraw
void draw_side_panel_variable();  // every frame
// The bare right edge and foot of the screen, over which a panel is drawn.
void draw_panel_surround();
// The minimap of the military pages and of the editor.
void redraw_city_minimap_if_needed(bool force);
// Forced, it is drawn whatever the screen, and whether or not anything in it changed.
void draw_top_bar(bool force);
// The field of the top bar under the mouse: 1 treasury, 2 population, 3 date, or 0.
int hover_top_bar();
void draw_city_notices();
void redraw_model_editor_panel();

// The adventure editor shows, or lies under the open menu.
bool is_model_editor_screen();

}  // namespace orvo
