#pragma once

#include <array>

#include "game/shell/base/keyboard.h"

namespace orvo {

// Values that a developer may set from anywhere while hunting a fault; the general lines show them.
struct DebugProbes {
    int was_in_int = 0;
    int was_in_set = 0;
    std::array<int, 4> test_values{};
};
inline DebugProbes debug_probes;

// Each draws only while its switch is on.
void draw_general_debug_info();
void draw_evolve_debug_info();
void draw_building_debug_info();
void draw_figure_debug_info();
void draw_network_debug_info();

// Shift with F1 to F4 or F11 switches a panel; false for any other key.
bool toggle_debug_panel(Key key);

}  // namespace orvo
