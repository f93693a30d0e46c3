#pragma once

namespace orvo {

void draw_high_scores();
void high_scores_input();  // a right release returns to the main menu

}  // namespace orvo
