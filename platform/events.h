#pragma once

#include <optional>

#include "platform/keys.h"

namespace platform {

enum class EventKind {
    CloseRequested,
    Minimised,
    Restored,
    FocusLost,
    FocusGained,
    Exposed,  // the window was moved, resized or uncovered, and needs its picture again
    KeyDown,
    KeyUp,
    Character,
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
};

enum class MouseButton { Left, Right };

struct Event {
    EventKind kind = EventKind::Exposed;
    Key key = Key::None;
    bool alt = false;   // Alt was held with the key
    int character = 0;  // in the game's 8-bit code page
    int x = 0;          // of mouse events, in pixels of the game's picture
    int y = 0;
    MouseButton button = MouseButton::Left;
    int notches = 0;  // of the wheel, positive away from the user
};

std::optional<Event> poll_event();

// Ends a frame: sleeps until an event arrives or the time is up.
void wait_for_event(int timeout_ms);

// False when nobody and nothing will ever send an event, so that waiting for an answer is pointless.
bool input_can_arrive();

struct PointerEdges {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

// The edges of the display that the pointer touches. In full screen the bars beside the picture count as edges.
PointerEdges pointer_edges();

}  // namespace platform
