#include "game/render/sprites/pixel_runs.h"

#include <algorithm>

namespace orvo {
namespace {

constexpr std::uint8_t kSkipMarker = 0xFF;
constexpr int kBytesPerPixel = 2;

constexpr int kDiamondRows = 30;
constexpr int kDiamondPixels = 900;
constexpr int kDiamondPitch = 60;

std::uint16_t word_at(ConstByteSpan data, std::size_t index) {
    return static_cast<std::uint16_t>(data[kBytesPerPixel * index] | data[kBytesPerPixel * index + 1] << 8);
}

Pixel plain_pixel_at(ConstByteSpan data, std::size_t index) {
    const std::uint16_t word = word_at(data, index);
    return word == kColourKey ? kColourKey : pixel_from_555(word);
}

// Takes pixels row by row, left to right, and joins neighbours of one kind into runs.
class RunBuilder {
public:
    RunBuilder(int width, int height, std::size_t expected_pixels) {
        image_.width = width;
        image_.height = height;
        image_.pixels.reserve(expected_pixels);
    }

    void add(int x, Pixel pixel, RunKind kind) {
        if (continues_last_run(x, kind)) {
            ++image_.runs.back().length;
        } else {
            const auto first = static_cast<std::uint32_t>(image_.pixels.size());
            image_.runs.push_back({static_cast<std::int16_t>(x), 1, kind, first});
        }
        image_.pixels.push_back(pixel);
    }

    // At full weight nothing shows through, so the result is known now and the pixel can simply be copied.
    void add_weighted(int x, Pixel pixel, int weight) {
        if (weight >= kFullWeight) {
            add(x, blend_pixels(kBlack, pixel, kFullWeight), RunKind::Solid);
        } else {
            add(x, pixel, weight == 0 ? RunKind::Unseen : RunKind::Blended);
        }
        image_.weights.push_back(static_cast<std::uint8_t>(weight));
    }

    void end_row() { image_.row_starts.push_back(static_cast<std::uint32_t>(image_.runs.size())); }
    PixelRuns finish() { return std::move(image_); }

private:
    bool continues_last_run(int x, RunKind kind) const {
        if (image_.runs.size() == image_.row_starts.back()) return false;
        const Run& last = image_.runs.back();
        return last.kind == kind && last.x + last.length == x;
    }

    PixelRuns image_;
};

template <class PixelAt>
PixelRuns build_keyed(int width, int height, PixelAt pixel_at) {
    RunBuilder builder(width, height, static_cast<std::size_t>(width) * height);
    std::size_t index = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = pixel_at(index++);
            builder.add(x, pixel, pixel == kColourKey ? RunKind::Keyed : RunKind::Solid);
        }
        builder.end_row();
    }
    return builder.finish();
}

// The alpha stream runs beside the pixel data, with one byte for each control byte and for each pixel.
class RunLengthDecoder {
public:
    RunLengthDecoder(ConstByteSpan data, ConstByteSpan alpha, bool shadow)
        : data_(data), alpha_(alpha), weighted_(!alpha.empty()), shadow_(shadow) {}

    bool read_row(RunBuilder& builder, int width) {
        for (int x = 0; x < width;) {
            auto count = read_control_byte();
            const bool skip = count == kSkipMarker;
            if (skip) count = read_control_byte();
            if (!count || x + *count > width) return false;
            if (!skip && !read_pixels(builder, x, *count)) return false;
            x += *count;
        }
        builder.end_row();
        return true;
    }

private:
    std::optional<std::uint8_t> read_control_byte() {
        if (weighted_ && !alpha_.take(1)) return std::nullopt;
        return data_.read<std::uint8_t>();
    }

    bool read_pixels(RunBuilder& builder, int x, int count) {
        const auto words = data_.take(kBytesPerPixel * count);
        const auto weights = alpha_.take(weighted_ ? count : 0);
        if (!words || !weights) return false;
        for (int i = 0; i < count; ++i) {
            const Pixel pixel = pixel_from_555(word_at(*words, i));
            if (weighted_) {
                builder.add_weighted(x + i, pixel, (*weights)[i]);
            } else {
                builder.add(x + i, pixel, shadow_ && pixel == kShadowMarker ? RunKind::Shadow : RunKind::Solid);
            }
        }
        return true;
    }

    ByteReader data_;
    ByteReader alpha_;
    bool weighted_;
    bool shadow_;
};

// The rows of a diamond widen by two pixels on each side down to the middle, and then narrow again.
int diamond_row_width(int row, int rows) { return 4 * std::min(row, rows - 1 - row) + 2; }

// Copies packed diamond number `piece` into a picture, with its top-left corner at `corner`.
void unpack_diamond(ConstByteSpan data, int piece, std::vector<Pixel>& picture, int pitch, Point corner) {
    std::size_t index = static_cast<std::size_t>(piece) * kDiamondPixels;
    for (int row = 0; row < kDiamondRows; ++row) {
        const int width = diamond_row_width(row, kDiamondRows);
        const int start = (corner.y + row) * pitch + corner.x + (kDiamondPitch - 2 - width) / 2;
        for (int i = 0; i < width; ++i) picture[start + i] = plain_pixel_at(data, index++);
    }
}

}  // namespace

PixelRuns runs_from_pixels(std::span<const Pixel> pixels, int width, int height) {
    return build_keyed(width, height, [&](std::size_t index) { return pixels[index]; });
}

std::optional<PixelRuns> decode_plain(ConstByteSpan data, int width, int height) {
    if (width < 0 || height < 0) return std::nullopt;
    if (data.size() / kBytesPerPixel < static_cast<std::size_t>(width) * height) return std::nullopt;
    return build_keyed(width, height, [&](std::size_t index) { return plain_pixel_at(data, index); });
}

std::optional<PixelRuns> decode_run_length(ConstByteSpan data, ConstByteSpan alpha, int width, int height,
                                           bool shadow) {
    if (width < 0 || height < 0) return std::nullopt;
    RunBuilder builder(width, height, data.size() / kBytesPerPixel);
    RunLengthDecoder decoder(data, alpha, shadow);
    for (int y = 0; y < height; ++y) {
        if (!decoder.read_row(builder, width)) return std::nullopt;
    }
    return builder.finish();
}

std::optional<PixelRuns> decode_footprint(ConstByteSpan data, int side) {
    const std::size_t pixel_count = static_cast<std::size_t>(side) * side * kDiamondPixels;
    if (data.size() / kBytesPerPixel < pixel_count) return std::nullopt;

    const int width = kDiamondPitch * side - 2;
    const int height = kDiamondRows * side;
    std::vector<Pixel> picture(static_cast<std::size_t>(width) * height);
    for (int row = 0, piece = 0; row < 2 * side - 1; ++row) {
        const int pieces = std::min(row, 2 * side - 2 - row) + 1;
        for (int i = 0; i < pieces; ++i) {
            const Point corner{kDiamondPitch / 2 * (side - pieces) + kDiamondPitch * i, kDiamondRows / 2 * row};
            unpack_diamond(data, piece++, picture, width, corner);
        }
    }

    RunBuilder builder(width, height, pixel_count);
    for (int y = 0; y < height; ++y) {
        const int margin = (width - diamond_row_width(y, height)) / 2;
        for (int x = margin; x < width - margin; ++x) builder.add(x, picture[y * width + x], RunKind::Solid);
        builder.end_row();
    }
    return builder.finish();
}

}  // namespace orvo
