#pragma once

namespace orvo {

bool create_main_window();
void destroy_main_window();

// No frame runs while the window is minimised or in the background.
bool is_display_paused();

// Set when the window loses the keyboard and when full-screen mode is toggled; cleared when a full-screen window is
// activated again.
bool is_focus_lost();
void note_focus_lost();

}  // namespace orvo
