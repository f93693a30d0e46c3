#include "game/shell/base/mouse.h"

#include <cstdlib>
#include <utility>

#include "game/shell/base/frame_clock.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/keyboard.h"
#include "platform/events.h"

namespace orvo {

MouseState mouse;
PointerInput pointer_input;
WheelInput wheel;
KeyboardState keyboard;

namespace {

constexpr int kDragThreshold = 50;

std::uint32_t last_move_time = 0;

void update_buttons() {
    mouse.left_pressed = pointer_input.left && !mouse.left_held;
    mouse.left_released = !pointer_input.left && mouse.left_held;
    mouse.right_pressed = pointer_input.right && !mouse.right_held;
    mouse.right_released = !pointer_input.right && mouse.right_held;
    mouse.button_changed = pointer_input.left != mouse.left_held || pointer_input.right != mouse.right_held;
    mouse.left_held = pointer_input.left;
    mouse.right_held = pointer_input.right;
    if (mouse.left_pressed) play_ui_effect(UiEffect::Button);
}

}  // namespace

void update_mouse_state() {
    const bool moved = pointer_input.position != mouse.position();
    mouse.x = pointer_input.position.x;
    mouse.y = pointer_input.position.y;
    update_buttons();
    mouse.changed = moved || mouse.button_changed;

    if (moved) last_move_time = clock_ms();
    mouse.rest_time = elapsed_since(last_move_time);

    const Point dragged = mouse.position() - mouse.drag_start;
    if (mouse.drag == MouseDrag::Armed &&
        (std::abs(dragged.x) > kDragThreshold || std::abs(dragged.y) > kDragThreshold)) {
        mouse.drag = MouseDrag::Dragging;
    }
}

void clear_mouse_clicks() {
    mouse.left_pressed = mouse.left_released = mouse.right_pressed = mouse.right_released = false;
}

bool mouse_in_rect(int x, int y, int width, int height) { return Rect{x, y, width, height}.contains(mouse.position()); }

int edge_scroll_direction() {
    if (!scroll_step_due()) return kNoScroll;
    const platform::PointerEdges edges = platform::pointer_edges();
    const bool left = std::exchange(keyboard.scroll_left, false) || edges.left;
    const bool right = std::exchange(keyboard.scroll_right, false) || edges.right;
    const bool up = std::exchange(keyboard.scroll_up, false) || edges.top;
    const bool down = std::exchange(keyboard.scroll_down, false) || edges.bottom;
    mouse.edge_scrolling = left || right || up || down;

    constexpr int kDirections[3][3] = {{7, 0, 1}, {6, kNoScroll, 2}, {5, 4, 3}};
    return kDirections[up ? 0 : down ? 2 : 1][left ? 0 : right ? 2 : 1];
}

}  // namespace orvo
