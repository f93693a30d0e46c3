#pragma once

namespace orvo {

void open_high_scores();
void redraw_high_scores();
void draw_high_scores();
void high_scores_input();  // a right release returns to the main menu

}  // namespace orvo
