#pragma once

namespace orvo {

void draw_editor_side_panel_info();
bool editor_side_panel_input();  // the tool buttons; true when they used the input

}  // namespace orvo
