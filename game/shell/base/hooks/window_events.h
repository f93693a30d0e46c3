#pragma once

#include "platform/events.h"

// Who takes the main window's events.
namespace orvo {

// The main window's handling of an event. A loop that runs inside a frame takes its events through it too.
void main_window_proc(const platform::Event& event);

// While a movie plays, the main window hands every event to the movie player.
bool video_is_playing();
void video_window_proc(const platform::Event& event);

}  // namespace orvo
