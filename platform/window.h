#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Four bytes a pixel: red, green, blue, alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    int hot_x = 0;  // a cursor's point of action
    int hot_y = 0;
    std::vector<std::uint8_t> pixels;
};

// Opens the program's one window. It shows once a display mode is set.
bool open_window(std::string_view title);
// Why the window could not be opened, in the words of the system when it gave some; empty when it was opened.
std::string window_failure();
void close_window();
void raise_window();
void minimise_window();
void centre_window();
void set_window_icon(const RgbaImage& icon);

// Cursors are numbered by the caller. A number that was never defined shows the system's arrow.
void define_cursor(int number, const RgbaImage& image);
void show_cursor(int number);

}  // namespace platform
