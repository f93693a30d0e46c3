#pragma once

#include <optional>
#include <string_view>

#include "game/shell/base/byte_io.h"

namespace orvo {

// Writes the back buffer as a 24-bit BMP file.
bool save_screenshot_bmp(std::string_view name);

// Where the pixels of a BMP file begin; none when that is not inside the file.
std::optional<std::size_t> bmp_pixel_offset(ConstByteSpan file);

// Reverses the rows of an 8-bit BMP file; false when it does not hold them all.
bool flip_bmp_rows(ByteSpan file);

}  // namespace orvo
