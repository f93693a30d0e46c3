#pragma once

#include <cstdint>

#include "game/shell/base/geometry.h"
#include "game/shell/base/screen.h"

namespace orvo {

enum class MouseDrag { None, Armed, Dragging };

// The mouse as one frame sees it, in pixels of the back buffer.
struct MouseState {
    int x = 0;
    int y = 0;
    Point previous;  // the position in the frame before
    bool left_held = false;
    bool right_held = false;
    // Each of the four edges is true for one frame.
    bool left_pressed = false;
    bool left_released = false;
    bool right_pressed = false;
    bool right_released = false;
    bool changed = false;  // moved, or a button changed
    bool button_changed = false;
    int rest_time = 0;  // milliseconds since it last moved
    MouseDrag drag = MouseDrag::None;
    Point drag_start;
    bool edge_scrolling = false;  // the view is being scrolled, which halts the simulation

    Point position() const { return {x, y}; }
};
extern MouseState mouse;

// What the window has reported since; `update_mouse_state` turns it into the next frame's `mouse`.
struct PointerInput {
    Point position;
    bool left = false;
    bool right = false;
};
extern PointerInput pointer_input;

constexpr int kWheelNotch = 120;
constexpr int kWheelLinesPerNotch = 3;

// Wheel movement that no list has used yet.
struct WheelInput {
    int delta = 0;                         // kWheelNotch a notch, positive away from the user
    ScreenId screen = ScreenId::MainMenu;  // where it arrived
};
extern WheelInput wheel;

void update_mouse_state();
void clear_mouse_clicks();  // drops this frame's four edges
bool mouse_in_rect(int x, int y, int width, int height);

constexpr int kNoScroll = 8;
// Where the display's edges and the arrow keys ask the view to scroll: 0..7 clockwise from up, or kNoScroll.
int edge_scroll_direction();

}  // namespace orvo
