#pragma once

#include "media/base/pointers.h"
#include "media/rastel/bitmap/formats.h"

namespace qv {

// The weights are the library's own, and the sum is rounded step by step: stored pictures depend on both.
constexpr std::uint8_t grey_of(int red, int green, int blue) {
    return static_cast<std::uint8_t>(green * 0.557 + red * 0.299 + blue * 0.144);
}
constexpr std::uint16_t to_555(int red, int green, int blue) {
    return static_cast<std::uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
}
constexpr std::uint16_t to_565(int red, int green, int blue) {
    return static_cast<std::uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
}

// A palette entry as 0x00RRGGBB.
inline std::uint32_t palette_colour(const std::uint8_t* palette, int index) {
    return read_pixel(palette, QV_FORMAT_24BIT, index);
}

// Fills a paletted bitmap's cache for a grey, 5-5-5 or 5-6-5 target.
int build_palette_cache(Bitmap* bitmap, std::uint32_t target);

// Gives a paletted bitmap's 256 colours as a row of pixels in a grey, 16-bit or 24-bit format: the palette itself, or
// one of its caches, which is built if need be.
int palette_in_format(Bitmap& bitmap, std::uint32_t format, const std::uint8_t*& colours);

// Whether a bitmap is paletted but its palette cannot be read.
inline bool lacks_palette(const Bitmap& bitmap) {
    return pixel_format(bitmap) == QV_FORMAT_PALETTED && is_bad_write_ptr(bitmap.palette);
}

}  // namespace qv
