#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Three bytes a pixel: red, green, blue. The top row comes first.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

std::optional<RgbImage> decode_jpeg(std::span<const std::uint8_t> file);

// `quality` is 1..100. Empty on failure.
std::vector<std::uint8_t> encode_jpeg(const RgbImage& image, int quality);

}  // namespace platform
