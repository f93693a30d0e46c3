#pragma once

#include <cstdint>
#include <optional>

// The LZW coding of GIF files. Codes start at `initial_width` bits, one more than the pixels have, and grow to 12.
// Both functions give nothing when there is no memory for their table.
namespace qv {

constexpr int kWidestGifCode = 12;

// Two bytes a pixel cover its code and the clear codes on the way; the first and last codes and the fill come on top.
constexpr std::int64_t most_gif_code_bytes(std::int64_t pixel_count) { return 2 * pixel_count + 8; }

// Returns the bytes written, which are whole 32-bit words.
std::optional<std::uint32_t> gif_lzw_compress(std::uint8_t* output, const std::uint8_t* input, std::uint32_t length,
                                              int initial_width);

// Reads whole 32-bit words and returns the pixels produced. A code that is not defined yet ends the work. The output
// past the pixels produced may have been written over.
std::optional<std::uint32_t> gif_lzw_decompress(std::uint8_t* output, const std::uint8_t* codes, std::uint32_t length,
                                                std::uint32_t most_pixels, int initial_width);

}  // namespace qv
