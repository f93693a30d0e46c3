#pragma once

namespace orvo {

void draw_advisor_window();
void draw_advisor_window_buttons();  // the close button and what the page adds every frame
// The side panel, the close button, a right release back to the city, then the page's own input.
void advisor_window_input();

// Back to the city.
void close_advisor_window();

}  // namespace orvo
