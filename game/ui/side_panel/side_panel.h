#pragma once

namespace orvo {

// Forgets what the mouse was over, before a frame's input.
void clear_side_panel_hovers();

// True when the panel used the input.
bool side_panel_input();
// Only the minimap, the rotation button and the top bar, which stay when another page takes the panel.
bool side_panel_frame_input();

// The bare stone of the panel, on which the company page and the ship page are drawn.
void draw_side_panel_background();
// The overseers' panel: on a redraw, and every frame.
void draw_panel_frame();
void draw_side_panel_contents();

void select_overseer_by_key(char key);
void cycle_overseer(int steps);
void toggle_overlay();
void toggle_panel_tab();

}  // namespace orvo
