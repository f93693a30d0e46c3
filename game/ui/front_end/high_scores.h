#pragma once

namespace orvo {

void open_high_scores();
void redraw_high_scores();
void draw_high_scores();
void high_scores_input();  // a right release returns to the main menu
// With more than a page of results: a row up, or down.
void scroll_high_scores(bool down);
// A drag along the thumb's track.
void high_scores_scroll_input();

}  // namespace orvo
