#pragma once

#include <cstdint>

#include "rastel.h"

namespace qv {

int list_video_modes(VideoMode** list, std::int32_t* count);

// Whether a display mode can be asked for in this pixel format.
bool is_display_format(int format);

// Remembers the mode that was in force, for the whole library.
int switch_display(const VideoMode& wanted, QV_Window* window);

// Nothing unless a switch is in force.
void switch_display_back();

// The same, but the switch is still remembered as in force: for the library's unload, after which nothing reads it.
void restore_saved_display();

}  // namespace qv
