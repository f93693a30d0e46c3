#include "game/shell/base/display.h"

#include <algorithm>
#include <vector>

#include "game/shell/base/frame_clock.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "platform/display.h"

namespace orvo {

std::uint16_t* back_buffer = nullptr;
bool display_busy = false;

namespace {

constexpr Point kDialogArea = {640, 480};
constexpr int kPresentIntervalMs = 50;

std::vector<std::uint16_t> pixels;
std::uint32_t last_present_time = 0;

Point size_of_mode(int mode) {
    return mode == SCREEN_1024X768 ? Point{1024, 768} : mode == SCREEN_800X600 ? Point{800, 600} : kDialogArea;
}

}  // namespace

void set_screen_geometry(int mode) {
    const auto [width, height] = size_of_mode(mode);
    screen_width = width;
    screen_height = height;
    origin_x = (width - kDialogArea.x) / 2;
    origin_y = (height - kDialogArea.y) / 2;
    if (std::ssize(pixels) != width * height) pixels.assign(width * height, 0);
    back_buffer = pixels.data();
}

void clear_back_buffer() {
    if (!display_busy) std::ranges::fill(pixels, 0);
}

void present_frame(bool force) {
    const bool due = force || present_now || elapsed_since(last_present_time) >= kPresentIntervalMs;
    if (!due || !back_buffer || display_busy) return;
    present_now = false;
    last_present_time = clock_ms();
    platform::present(back_buffer);
}

}  // namespace orvo
