#pragma once

// The files store images in several ways: plain, run-length coded, with alpha, as packed diamonds. Each is checked and
// decoded once into rows of runs, which is the only form that the blitter knows.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/render/draw/canvas.h"
#include "game/shell/base/byte_io.h"

namespace orvo {

// The weight of a fully opaque pixel in an alpha stream.
constexpr int kFullWeight = 31;

enum class RunKind : std::uint8_t {
    Solid,
    Shadow,   // halves what lies below
    Blended,  // mixed with what lies below, by the pixels' weights
    Unseen,   // of weight 0: part of the shape, but never painted
    Keyed,    // the colour key: no part of the shape, and painted only by an opaque copy
};

struct Run {
    std::int16_t x;
    std::int16_t length;
    RunKind kind;
    std::uint32_t first;  // index of its pixels and weights
};

struct PixelRuns {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> row_starts{0};  // index of each row's first run, and the end of the last row
    std::vector<Run> runs;
    std::vector<Pixel> pixels;
    std::vector<std::uint8_t> weights;  // empty without alpha

    std::span<const Run> row(int y) const { return {runs.data() + row_starts[y], runs.data() + row_starts[y + 1]}; }
};

// Pixels that are in the display's layout already.
PixelRuns runs_from_pixels(std::span<const Pixel> pixels, int width, int height);

// These read 5-5-5 file data, and give nothing when it does not make up the image.
std::optional<PixelRuns> decode_plain(ConstByteSpan data, int width, int height);
std::optional<PixelRuns> decode_run_length(ConstByteSpan data, ConstByteSpan alpha, int width, int height, bool shadow);

// Joins the side x side packed diamonds of a footprint into one large diamond.
std::optional<PixelRuns> decode_footprint(ConstByteSpan data, int side);

constexpr Pixel pixel_from_555(std::uint16_t word) { return static_cast<Pixel>((word & 0x7FE0) << 1 | (word & 0x1F)); }

// Mixes by a weight of 1..31 out of 32, taking five bits of each channel.
constexpr Pixel blend_pixels(Pixel below, Pixel above, unsigned weight) {
    // With green moved to the upper half, each channel has room for its product.
    constexpr std::uint32_t kChannels = 0x07C0F81F;
    const auto spread = [](std::uint32_t pixel) { return (pixel | pixel << 16) & kChannels; };
    const std::uint32_t sum = spread(below) * (kFullWeight - weight) + spread(above) * weight;
    return static_cast<Pixel>((sum >> 5 & 0xF81F) | (sum >> 21 & 0x07E0));
}

}  // namespace orvo
