#pragma once

// The pictures of the figures on and around the info window's tile, and the page of the one that is selected.

namespace orvo {

// Draws over the city view, which must be drawn again afterwards.
void render_figure_thumbnails();
// False when the figure's page has taken the place of the window's description as well.
bool draw_figure_section();
void draw_speech_button();
bool figure_strip_input();

// False when it has written below its box.
bool draw_figure_page(int figure);

}  // namespace orvo
