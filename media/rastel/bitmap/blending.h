#pragma once

#include "media/rastel/bitmap/formats.h"

namespace qv {

constexpr int kKeepsOld = 255;   // the alpha that changes nothing
constexpr int kHalfAlpha = 128;  // from here on a 1-bit pixel stays as it is

// What the exported alpha tables give for one channel; `alpha` is the weight of the old value.
constexpr std::uint32_t table_blend(std::uint32_t fresh, std::uint32_t old, int alpha) {
    return ((kKeepsOld - alpha) * fresh + alpha * old) / kKeepsOld;
}

// A whole pixel. The palette is needed for a paletted one only.
std::uint32_t blend_pixel(std::uint32_t format, std::uint32_t fresh, std::uint32_t old, int alpha,
                          const std::uint8_t* palette);

void build_alpha_tables();

}  // namespace qv
