#pragma once

#include <utility>

#include "platform/keys.h"

namespace orvo {

using platform::character_key;
using platform::Key;
using platform::key_is_down;

struct KeyboardState {
    bool ctrl_held = false;
    bool shift_held = false;
    // Set by the arrow keys, used up by the next scroll step.
    bool scroll_left = false;
    bool scroll_right = false;
    bool scroll_up = false;
    bool scroll_down = false;
    bool rotate_pressed = false;
};
extern KeyboardState keyboard;

// True once for each press of R, however long the key is held.
inline bool consume_rotate_key() { return std::exchange(keyboard.rotate_pressed, false); }

// Has a key act as if it were pressed once this frame is over.
void post_key(Key key);

}  // namespace orvo
