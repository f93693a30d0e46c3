#pragma once

#include "game/shell/base/keyboard.h"

namespace orvo {

// Each draws only while its switch is on.
void draw_general_debug_info();
void draw_evolve_debug_info();
void draw_building_debug_info();
void draw_figure_debug_info();
void draw_network_debug_info();

// Shift with F1 to F4 or F11 switches a panel; false for any other key.
bool toggle_debug_panel(Key key);

}  // namespace orvo
