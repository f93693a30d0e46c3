#pragma once

#include "media/rastel/bitmap/palettes.h"

// The colour through which a pixel passes on its way from one format to another.
namespace qv {

struct Rgb {
    int red = 0, green = 0, blue = 0;

    static Rgb from_24bit(std::uint32_t value) {
        return {static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                static_cast<int>(value & 0xFF)};
    }
    std::uint32_t to_24bit() const { return (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF); }
    bool is_black() const { return (red | green | blue) == 0; }
    int mean() const { return (red + green + blue) / 3; }
};

// How pixels are converted. It matters most for the value 0, which is the transparent one.
enum class Conversion {
    Bare,      // short channels are widened with zeros
    Filled,    // they are widened with ones, so that the brightest reads as 255 and 0 as nearly black
    KeepsKey,  // as Filled, but 0 stays 0 and no other colour becomes a 16-bit 0
};

// The palettes are needed for paletted pixels only. An unknown format reads as black and gives 0.
Rgb decode_pixel(std::uint32_t format, std::uint32_t value, const std::uint8_t* palette, Conversion conversion);
std::uint32_t encode_pixel(std::uint32_t format, Rgb colour, const std::uint8_t* palette, Conversion conversion);

// What QV_toRed, QV_toGreen and QV_toBlue give.
Rgb components_of(std::uint32_t format, std::uint32_t value);

// The sum of the three differences.
int colour_distance(Rgb a, Rgb b);

}  // namespace qv
