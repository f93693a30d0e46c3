#pragma once

#include <cstdint>

namespace platform {

struct Desktop {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0;
};

Desktop desktop();

// Makes the window show pictures of this size. Full screen scales them to the desktop and keeps their aspect.
bool set_display_mode(int width, int height, bool full_screen);
void release_display();

// Whether the graphics driver has dropped the display, so that its mode must be set again.
bool display_is_lost();

// Shows a 5-6-5 picture of the mode's size.
void present(const std::uint16_t* pixels);

}  // namespace platform
