#pragma once

// The pictures of the figures on and around the info window's tile, and the page of the one that is selected.

namespace orvo {

struct Figure;

// Draws over the city view, which must be drawn again afterwards.
void render_figure_thumbnails();
// False when the figure's page has taken the place of the window's description as well.
bool draw_figure_section();
void draw_speech_button();
bool figure_strip_input();

// False when it has written below its box.
bool draw_figure_page(int figure);
// The picture beside a figure's lines, or negative for none.
int figure_portrait_image(const Figure& figure);
// The entry of the errand texts that tells what a caravan or a trade ship is doing.
int trader_state_text(const Figure& trader, bool has_traded);

}  // namespace orvo
