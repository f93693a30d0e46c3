#pragma once

#include <algorithm>
#include <cstdint>

#include "media/rastel/bitmap/formats.h"
#include "media/rastel/render3d/numbers.h"

// Shading sees a 5-5-5 or 5-6-5 pixel as three channels of five bits.
namespace qv {

constexpr int kHighColourBytes = 2;

// A shade of 8 is one level of a channel.
constexpr int kShadeToLevelShift = 3;

// Adds to the levels of a pixel. No step passes 16 bits, which lets the compiler shade eight pixels at once.
template <std::uint32_t Format>
std::uint16_t shaded(std::uint16_t pixel, std::int16_t blue, std::int16_t green, std::int16_t red) {
    constexpr std::int16_t kBrightest = 31;
    constexpr int kGreenShift = Format == QV_FORMAT_565 ? 6 : 5, kRedShift = kGreenShift + 5;
    const auto channel = [=](int shift, std::int16_t change) {
        const auto level = static_cast<std::int16_t>((pixel >> shift & kBrightest) + change);
        const std::int16_t lit = std::max<std::int16_t>(level, 0);
        return static_cast<std::uint16_t>(std::min(lit, std::int16_t{kBrightest}) << shift);
    };
    return channel(0, blue) | channel(kGreenShift, green) | channel(kRedShift, red);
}

}  // namespace qv
