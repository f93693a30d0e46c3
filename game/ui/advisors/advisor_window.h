#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

void draw_advisor_window();
void draw_advisor_window_buttons();  // the close button and what the page adds every frame
// The side panel, the close button, a right release back to the city, then the page's own input.
void advisor_window_input();

// Where a page lies that is this far from the dialog origin, kept on the screen.
Point advisor_page_corner(Point offset);

// Back to the city.
void close_advisor_window();

}  // namespace orvo
