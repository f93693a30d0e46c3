#pragma once

#include "platform/events.h"

namespace orvo {

bool create_main_window();
void destroy_main_window();

// No frame runs while the window is minimised or in the background.
bool is_display_paused();

// Set when the window loses the keyboard and when full-screen mode is toggled; cleared when a full-screen window is
// activated again.
bool is_focus_lost();
void note_focus_lost();

// Turns an event into the state that the next frame reads, or acts on it at once.
void main_window_proc(const platform::Event& event);

}  // namespace orvo
