#pragma once

namespace orvo {

void set_side_panel_x();
void draw_side_panel();
void draw_side_panel_variable();
void redraw_city_minimap_if_needed(bool force);
void draw_top_bar(bool force);
void draw_city_notices();
void redraw_model_editor_panel();

}  // namespace orvo
