#pragma once

#include <cstdint>
#include <cstring>

#include "rastel.h"

// The layout of pixels and rows.
namespace qv {

constexpr std::uint32_t pixel_format(std::uint32_t format) { return format & QV_FORMAT_MASK; }
inline std::uint32_t pixel_format(const Bitmap& bitmap) { return pixel_format(bitmap.format); }
inline bool is_packed(const Bitmap& bitmap) { return (bitmap.format & QV_PACKING_MASK) != 0; }

// What z-buffers, z maps and alpha maps must be.
inline bool is_plain_grey(const Bitmap& bitmap) { return !is_packed(bitmap) && pixel_format(bitmap) == QV_FORMAT_GREY; }

// 0 for one bit a pixel, and for an unknown format.
inline int whole_bytes_per_pixel(std::uint32_t format) { return QV_getBytesPerPixel(format) >> 16; }

// Of a plain bitmap.
inline std::uint8_t* row_of(const Bitmap& bitmap, int y) { return bitmap.pixels + std::ptrdiff_t{y} * bitmap.pitch; }

// The sums cannot overflow. A size below 1 passes.
inline bool covers(const Bitmap& bitmap, int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && std::int64_t{x} + width <= bitmap.width && std::int64_t{y} + height <= bitmap.height;
}

// Pixel x of a plain row, in the row's own format.
inline std::uint32_t read_pixel(const std::uint8_t* row, std::uint32_t format, int x) {
    if (format == QV_FORMAT_1BIT) return row[x / 8] >> (7 - x % 8) & 1;
    const int bytes = whole_bytes_per_pixel(format);
    std::uint32_t value = 0;
    std::memcpy(&value, row + std::ptrdiff_t{x} * bytes, bytes);
    return value;
}

inline void write_pixel(std::uint8_t* row, std::uint32_t format, int x, std::uint32_t value) {
    if (format == QV_FORMAT_1BIT) {
        const int shift = 7 - x % 8;
        row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(1 << shift)) | (value & 1) << shift);
        return;
    }
    const int bytes = whole_bytes_per_pixel(format);
    std::memcpy(row + std::ptrdiff_t{x} * bytes, &value, bytes);
}

constexpr bool is_byte(int value) { return value >= 0 && value <= UINT8_MAX; }

}  // namespace qv
