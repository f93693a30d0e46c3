#pragma once

namespace orvo {

// The steps of a frame, in this order. The last two run only while a tooltip is active.
void update_tooltip_state();  // also sets `screen_under_tooltip`
void update_overlay_tooltip();
bool is_tooltip_active();
void update_tooltip_box();
void end_tooltip();

void draw_tooltip_box();

}  // namespace orvo
