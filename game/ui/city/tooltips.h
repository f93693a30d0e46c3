#pragma once

#include "game/shell/base/geometry.h"

// The small box that explains what the mouse rests on.
namespace orvo {

// Values of `settings.tooltip_level`.
enum TooltipLevel { TOOLTIPS_NONE, TOOLTIPS_IMMEDIATE, TOOLTIPS_ALL };

// Takes the last frame's box off the screen, before anything is drawn.
void end_tooltip();

// After a frame's input, in this order. The last runs only while a tooltip is active.
void update_tooltip_state();  // also sets `screen_under_tooltip`
void update_overlay_tooltip();
bool is_tooltip_active();
void update_tooltip_box();
// Where the box was drawn, until it is erased.
Rect shown_tooltip_box();

}  // namespace orvo
