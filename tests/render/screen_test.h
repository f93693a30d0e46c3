#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "game/render/draw/canvas.h"
#include "game/shell/base/settings.h"

namespace orvo {

inline std::span<Pixel> screen_pixels() {
    return {back_buffer, static_cast<std::size_t>(screen_width * screen_height)};
}

inline Pixel pixel_at(int x, int y) { return *pixel_address(x, y); }

inline int count_pixels(Pixel colour) { return static_cast<int>(std::ranges::count(screen_pixels(), colour)); }

// A black screen of 640 x 480.
class ScreenTest : public testing::Test {
protected:
    void SetUp() override {
        set_screen_geometry(SCREEN_640X480);
        reset_clip_rect();
        std::ranges::fill(screen_pixels(), kBlack);
    }
};

}  // namespace orvo
