#pragma once

namespace orvo {

void redraw_build_submenu();
void draw_build_submenu();

}  // namespace orvo
