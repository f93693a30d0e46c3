#include <algorithm>
#include <array>

#include "media/base/pointers.h"
#include "media/rastel/render3d/channels.h"

using namespace qv;

namespace {

constexpr int kLargestDamping = 15;
constexpr int kLargestShadeShift = 16;
constexpr int kSlopeToPixelsShift = 3;

// A level is shaded as a 16-bit number with this many bits of fraction, and moves by an eighth of its amount.
constexpr std::array<int, kShadeChannels> kLevelFractionBits{5, 5, 10};

// Rows of 16-bit values in the caller's memory.
template <class Byte>
struct Rows {
    Byte* first;
    int pitch;

    Byte* at(std::ptrdiff_t x, std::ptrdiff_t y) const { return first + y * pitch + x * kHighColourBytes; }
    int cell(std::ptrdiff_t x, std::ptrdiff_t y) const {
        return static_cast<std::int16_t>(load_pixel<kHighColourBytes>(at(x, y), 0));
    }
};
using ReadRows = Rows<const std::uint8_t>;
using WrittenRows = Rows<std::uint8_t>;

ReadRows rows_of(const void* memory, int pitch) { return {static_cast<const std::uint8_t*>(memory), pitch}; }
WrittenRows rows_of(void* memory, int pitch) { return {static_cast<std::uint8_t*>(memory), pitch}; }

int wrapped(std::int64_t value) { return static_cast<std::int16_t>(value); }
int saturated(int value) { return std::clamp<int>(value, INT16_MIN, INT16_MAX); }

int sum_of_sides(ReadRows map, int x, int y) {
    return map.cell(x, y - 1) + map.cell(x, y + 1) + map.cell(x - 1, y) + map.cell(x + 1, y);
}

// Both give twice the average of a cell's neighbours.
int water_step_cross(ReadRows map, int x, int y) { return sum_of_sides(map, x, y) >> 1; }

int water_step_square(ReadRows map, int x, int y) {
    const int diagonals =
        map.cell(x - 1, y - 1) + map.cell(x + 1, y - 1) + map.cell(x - 1, y + 1) + map.cell(x + 1, y + 1);
    return (sum_of_sides(map, x, y) + diagonals) >> 2;
}

template <auto Neighbours>
void step_waves(WrittenRows map, ReadRows previous, int width, int height, int damping) {
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const int wave = Neighbours(previous, x, y) - map.cell(x, y);
            store_pixel<kHighColourBytes>(map.at(x, y), 0, wave - (wave >> damping));
        }
    }
}

// Where a block begins in the source, along one axis.
int displaced(std::int64_t position, int slope, std::int64_t last_position) {
    const int moved = saturated(wrapped(position) + (wrapped(slope) >> kSlopeToPixelsShift));
    return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(moved, last_position), 0));
}

struct Block {
    WrittenRows target;
    ReadRows source;
    int size;
};

void water_draw_plain(const Block& block) {
    for (int y = 0; y < block.size; ++y)
        std::memmove(block.target.at(0, y), block.source.at(0, y), std::size_t{kHighColourBytes} * block.size);
}

template <std::uint32_t Format>
void water_draw_shaded(const Block& block, int darkness, const std::int8_t* light_offsets) {
    // Levels are whole, so an amount's fraction can be rounded away once for the block.
    std::array<std::int16_t, kShadeChannels> change;
    for (int channel = 0; channel < kShadeChannels; ++channel) {
        const int bits = kLevelFractionBits[channel];
        const int amount = wrapped((darkness - light_offsets[channel]) << (bits - kShadeToLevelShift));
        change[channel] = static_cast<std::int16_t>(-amount >> bits);
    }
    for (int y = 0; y < block.size; ++y) {
        for (int x = 0; x < block.size; ++x) {
            const std::uint16_t pixel = load_pixel<kHighColourBytes>(block.source.at(0, y), x);
            store_pixel<kHighColourBytes>(block.target.at(0, y), x,
                                          shaded<Format>(pixel, change[kBlue], change[kGreen], change[kRed]));
        }
    }
}

}  // namespace

int QV_calculateWaterMap(int16_t* waterMap, int waterMapPitch, const int16_t* previousMap, int previousMapPitch,
                         int width, int height, uint8_t neighbourhood, int damping) {
    if (any_bad(waterMap, previousMap) || waterMapPitch == 0 || previousMapPitch == 0) return QV_IllegalParameter;
    if (width < 1 || height < 1 || damping < 1 || damping > kLargestDamping) return QV_IllegalParameter;
    const WrittenRows map = rows_of(waterMap, waterMapPitch);
    const ReadRows previous = rows_of(previousMap, previousMapPitch);
    if (neighbourhood == QV_WATER_FOUR_NEIGHBOURS) step_waves<water_step_cross>(map, previous, width, height, damping);
    if (neighbourhood == QV_WATER_EIGHT_NEIGHBOURS)
        step_waves<water_step_square>(map, previous, width, height, damping);
    return QV_OK;
}

int QV_drawWaterBitmap(void* target, int targetX, int targetY, int targetPitch, const int16_t* waterMap,
                       int waterMapPitch, int cellSize, int mapX, int mapY, int columns, int rows, const void* source,
                       int sourceX, int sourceY, int sourceWidth, int sourceHeight, int sourcePitch,
                       uint8_t pixelFormat, int shadeShift, const int8_t* lightOffsets) {
    if (any_bad(target, waterMap, source) || targetPitch == 0 || waterMapPitch == 0 || sourcePitch == 0)
        return QV_IllegalParameter;
    if (columns < 1 || rows < 1) return QV_IllegalParameter;
    if (mapX < 0 || mapY < 0) return QV_CoordinateOutOfRange;
    if (shadeShift < 0 || shadeShift > kLargestShadeShift) return QV_IllegalParameter;
    if (targetX < 0 || targetY < 0 || sourceX < 0 || sourceY < 0) return QV_CoordinateOutOfRange;
    if (cellSize < 1) return QV_IllegalParameter;
    if (pixelFormat != QV_FORMAT_555 && pixelFormat != QV_FORMAT_565) return QV_ColorFormatNotSupported;
    if (shadeShift != 0 && is_bad_read_ptr(lightOffsets)) return QV_IllegalParameter;

    const ReadRows map{rows_of(waterMap, waterMapPitch).at(mapX, mapY), waterMapPitch};
    const auto draw_shaded =
        pixelFormat == QV_FORMAT_565 ? water_draw_shaded<QV_FORMAT_565> : water_draw_shaded<QV_FORMAT_555>;
    const std::int64_t size = cellSize;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int level = map.cell(x, y);
            const int u = displaced(sourceX + x * size, level - map.cell(x + 1, y), sourceWidth - size);
            const int v = displaced(sourceY + y * size, level - map.cell(x, y + 1), sourceHeight - size);
            const Block block{{rows_of(target, targetPitch).at(targetX + x * size, targetY + y * size), targetPitch},
                              {rows_of(source, sourcePitch).at(u, v), sourcePitch},
                              cellSize};
            if (shadeShift == 0) {
                water_draw_plain(block);
            } else {
                draw_shaded(block, wrapped(level - map.cell(x - 1, y + 1)) >> (shadeShift - 1), lightOffsets);
            }
        }
    }
    return QV_OK;
}
