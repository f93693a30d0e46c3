#pragma once

namespace orvo {

void redraw_build_submenu();
void draw_build_submenu();
bool build_submenu_input();  // true when it used the input

}  // namespace orvo
