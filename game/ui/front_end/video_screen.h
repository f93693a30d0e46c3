#pragma once

#include "platform/events.h"

namespace orvo {

// While a movie plays it takes every event of the window, and this is true.
bool video_takes_event(const platform::Event& event);

// Goes to a message window that is open over the movie; otherwise any release stops the movie.
void video_screen_input();

}  // namespace orvo
