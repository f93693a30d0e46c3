#include "content/art/output/sprite_file.h"

#include <cmath>
#include <cstdint>

namespace art {
namespace {

using content::put16;
using content::put32;

// The description file.
constexpr std::size_t kFileBytes = 991'080;
constexpr int kVersion = 214;
constexpr std::size_t kVersionAt = 4, kImageCountAt = 16, kBitmapCountAt = 20;
constexpr std::size_t kGroupTableAt = 80, kBitmapsAt = 680, kRecordsAt = 40'680;
constexpr int kMostImages = 12'999;
constexpr std::size_t kPixelFileLead = 4;

// An image record.
constexpr std::size_t kRecordBytes = 72;
enum RecordField : std::size_t {
    kLength = 4,
    kPlainLength = 8,
    kAliasOffset = 16,
    kWidth = 20,
    kHeight = 22,
    kFrameCount = 30,
    kImagesPerFrame = 32,
    kOffsetX = 34,
    kOffsetY = 36,
    kPingPong = 48,
    kPlaceholder = 49,
    kType = 50,
    kCompressed = 51,
    kHasTop = 53,
    kSpeedClass = 58,
    kShadow = 59,
    kMirroredAlias = 62,
    kAlphaLength = 68,
};
constexpr char kGlyphType = 20;
constexpr char kIsometricType = 30;

constexpr std::uint16_t kColourKey = 0xF81F;
constexpr std::uint16_t kLooksLikeKey = 0x7C1F;
constexpr std::uint16_t kShadowRed = 0x7C00;
constexpr int kSkipMark = 0xFF;
constexpr int kLongestSkip = 255;
constexpr int kLongestRun = 254;
constexpr int kLongestGlyphRun = 16;
constexpr int kFullWeight = 31;
constexpr float kSolidFrom = 0.5f;
constexpr float kShadowFrom = 0.25f;

// Five bits a channel band visibly, so an ordered dither spreads the rounding.
std::uint16_t to_555(Colour colour, int x, int y) {
    constexpr float kThresholds[2][2] = {{0.2f, 0.6f}, {0.8f, 0.4f}};
    const auto level = [&](float value) { return static_cast<int>(clamp01(value) * 31 + kThresholds[y & 1][x & 1]); };
    const int word = level(colour.r) << 10 | level(colour.g) << 5 | level(colour.b);
    const bool reserved = word == kLooksLikeKey || word == kShadowRed;
    return static_cast<std::uint16_t>(reserved ? word + (1 << 5) : word);
}

void append_word(std::string& bytes, std::uint16_t word) {
    bytes += static_cast<char>(word);
    bytes += static_cast<char>(word >> 8);
}

// A pixel of a run-length image; weight 0 is clear.
struct Dot {
    std::uint16_t word = 0;
    int weight = 0;
};

Dot hard_dot(Pixel pixel, int x, int y) {
    if (pixel.alpha >= kSolidFrom) return {to_555(pixel.colour, x, y), kFullWeight};
    return pixel.shadow >= kShadowFrom ? Dot{kShadowRed, kFullWeight} : Dot{};
}

Dot soft_dot(Pixel pixel, int x, int y) {
    const Pixel shown = over({pixel.colour, pixel.alpha}, {kBlack, pixel.shadow});
    return {to_555(shown.colour, x, y), static_cast<int>(std::lround(clamp01(shown.alpha) * kFullWeight))};
}

struct Runs {
    std::string pixels;
    std::string weights;

    void control(int byte) {
        pixels += static_cast<char>(byte);
        weights += static_cast<char>(byte);
    }
};

Runs encode_runs(const Image& image, int rows, Dot (*dot_of)(Pixel, int, int), int longest_run = kLongestRun) {
    Runs runs;
    std::vector<Dot> dots(image.width());
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < image.width(); ++x) dots[x] = dot_of(image.get(x, y), x, y);
        for (int x = 0, length = 0; x < image.width(); x += length) {
            const bool clear = dots[x].weight == 0;
            const int limit = std::min(image.width() - x, clear ? kLongestSkip : longest_run);
            for (length = 1; length < limit && (dots[x + length].weight == 0) == clear;) ++length;
            if (clear) runs.control(kSkipMark);
            runs.control(length);
            for (int i = 0; !clear && i < length; ++i) {
                append_word(runs.pixels, dots[x + i].word);
                runs.weights += static_cast<char>(dots[x + i].weight);
            }
        }
    }
    return runs;
}

std::string encode_plain(const Image& image) {
    std::string bytes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel pixel = image.get(x, y);
            append_word(bytes, pixel.alpha >= kSolidFrom ? to_555(pixel.colour, x, y) : kColourKey);
        }
    }
    return bytes;
}

void append_diamond(std::string& bytes, const Image& image, Point corner) {
    for (int row = 0; row < footprint_height(1); ++row) {
        const int width = 4 * std::min(row, footprint_height(1) - 1 - row) + 2;
        const int y = corner.y + row;
        const int first = corner.x + (footprint_width(1) - width) / 2;
        for (int x = first; x < first + width; ++x) append_word(bytes, to_555(image.get(x, y).colour, x, y));
    }
}

void store_tile(const Sprite& sprite, StoredImage& stored) {
    const Image& image = sprite.image;
    const int tiles = (image.width() + 2) / (2 * kTileStepX);
    if (image.width() != footprint_width(tiles) || image.height() < footprint_height(tiles)) {
        throw content::Error("a tile image has the size of no footprint");
    }
    const int base_y = image.height() - footprint_height(tiles);
    for (int row = 0; row < 2 * tiles - 1; ++row) {
        const int pieces = std::min(row, 2 * tiles - 2 - row) + 1;
        for (int piece = 0; piece < pieces; ++piece) {
            append_diamond(stored.data, image, {kTileStepX * (tiles - pieces + 2 * piece), base_y + kTileStepY * row});
        }
    }
    stored.record[kType] = kIsometricType;
    put32(stored.record, kPlainLength, stored.data.size());
    if (sprite.top.width() == 0) return;
    stored.record[kHasTop] = 1;
    stored.record[kShadow] = 1;
    stored.data += encode_runs(sprite.top, image.height() - kTileStepY * tiles - 1, hard_dot).pixels;
}

}  // namespace

StoredImage store(const Sprite& sprite, const GroupLayout* layout) {
    StoredImage stored{std::string(kRecordBytes, '\0'), {}};
    std::string& record = stored.record;
    const Image& image = sprite.image;
    std::string weights;
    switch (sprite.kind) {
        case SpriteKind::Cutout:
            record[kCompressed] = record[kShadow] = 1;
            stored.data = encode_runs(image, image.height(), hard_dot).pixels;
            break;
        case SpriteKind::Blended: {
            Runs runs = encode_runs(image, image.height(), soft_dot);
            record[kCompressed] = 1;
            stored.data = std::move(runs.pixels);
            weights = std::move(runs.weights);
            break;
        }
        case SpriteKind::Glyph:
            record[kCompressed] = 1;
            record[kType] = kGlyphType;
            stored.data = encode_runs(image, image.height(), hard_dot, kLongestGlyphRun).pixels;
            break;
        case SpriteKind::Plain: stored.data = encode_plain(image); break;
        case SpriteKind::Tile: store_tile(sprite, stored); break;
        case SpriteKind::Mirror:
            record[kMirroredAlias] = 1;
            put32(record, kAliasOffset, sprite.mirror_of);
            break;
    }
    put32(record, kLength, stored.data.size());
    put32(record, kAlphaLength, weights.size());
    put16(record, kWidth, image.width());
    put16(record, kHeight, image.height());
    put16(record, kFrameCount, sprite.frames.value_or(layout ? layout->frames : 0));
    put16(record, kImagesPerFrame, sprite.directions.value_or(layout ? layout->directions : 0));
    put16(record, kOffsetX, sprite.anchor.x);
    put16(record, kOffsetY, sprite.anchor.y);
    record[kPingPong] = sprite.ping_pong;
    record[kPlaceholder] = sprite.placeholder;
    record[kSpeedClass] = static_cast<char>(sprite.speed_class);
    stored.data += weights;
    return stored;
}

void write_sprite_set(const content::Path& folder, const std::string& name,
                      const std::vector<std::vector<StoredImage>>& groups) {
    std::string description(kFileBytes, '\0');
    std::string pixels(kPixelFileLead, '\0');
    int count = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        put16(description, kGroupTableAt + 2 * group, count + 1);
        for (const StoredImage& image : groups[group]) {
            if (++count > kMostImages) throw content::Error(name + " has more images than a set can hold");
            description.replace(kRecordsAt + count * kRecordBytes, kRecordBytes, image.record);
            pixels += image.data;
        }
    }
    put32(description, kVersionAt, kVersion);
    put32(description, kImageCountAt, count);
    put32(description, kBitmapCountAt, 1);
    const std::string bitmap = name + ".bmp";
    description.replace(kBitmapsAt, bitmap.size(), bitmap);
    content::write_file(folder / (name + ".555"), pixels);
    content::write_file(folder / (name + ".rq3"), description);
}

}  // namespace art
