#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "rastel.h"

// The layout of pixels and rows.
namespace qv {

constexpr std::uint32_t pixel_format(std::uint32_t format) { return format & QV_FORMAT_MASK; }
inline std::uint32_t pixel_format(const Bitmap& bitmap) { return pixel_format(bitmap.format); }
inline bool is_packed(const Bitmap& bitmap) { return (bitmap.format & QV_PACKING_MASK) != 0; }

// What z-buffers, z maps and alpha maps must be.
inline bool is_plain_grey(const Bitmap& bitmap) { return !is_packed(bitmap) && pixel_format(bitmap) == QV_FORMAT_GREY; }

// 0 for one bit a pixel, and for an unknown format.
constexpr int whole_bytes_per_pixel(std::uint32_t format) {
    switch (pixel_format(format)) {
        case QV_FORMAT_GREY:
        case QV_FORMAT_PALETTED: return 1;
        case QV_FORMAT_555:
        case QV_FORMAT_565: return 2;
        case QV_FORMAT_24BIT: return 3;
        default: return 0;
    }
}

// The bits that a pixel of whole bytes has.
constexpr std::uint32_t value_mask(std::uint32_t format) { return (1u << 8 * whole_bytes_per_pixel(format)) - 1; }

struct Rect {
    int x, y, width, height;

    bool empty() const { return width < 1 || height < 1; }
};

inline Rect whole(const Bitmap& bitmap) { return {0, 0, bitmap.width, bitmap.height}; }

inline bool same_size(const Bitmap& a, const Bitmap& b) { return a.width == b.width && a.height == b.height; }

// Of a plain bitmap.
inline std::uint8_t* row_of(const Bitmap& bitmap, int y) { return bitmap.pixels + std::ptrdiff_t{y} * bitmap.pitch; }

// The sums cannot overflow. A size below 1 passes.
inline bool covers(const Bitmap& bitmap, int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && std::int64_t{x} + width <= bitmap.width && std::int64_t{y} + height <= bitmap.height;
}

inline bool covers(const Bitmap& bitmap, const Rect& area) {
    return covers(bitmap, area.x, area.y, area.width, area.height);
}

// A pixel is kept in the narrowest type that holds it, so that loops over many fill whole vector registers.
template <int Bytes>
using PixelValue =
    std::conditional_t<Bytes == 1, std::uint8_t, std::conditional_t<Bytes == 2, std::uint16_t, std::uint32_t>>;

// Pixels inside packed rows are not aligned.
template <int Bytes>
PixelValue<Bytes> load_pixel(const std::uint8_t* row, std::ptrdiff_t x) {
    PixelValue<Bytes> value = 0;
    std::memcpy(&value, row + x * Bytes, Bytes);
    return value;
}

template <int Bytes>
void store_pixel(std::uint8_t* row, std::ptrdiff_t x, std::uint32_t value) {
    const auto narrow = static_cast<PixelValue<Bytes>>(value);
    std::memcpy(row + x * Bytes, &narrow, Bytes);
}

// Calls `loop.operator()<Bytes>()` for a format of whole bytes, so that the loop itself holds no test of the format.
template <class Loop>
void with_pixel_size(std::uint32_t format, Loop loop) {
    switch (whole_bytes_per_pixel(format)) {
        case 1: return loop.template operator()<1>();
        case 2: return loop.template operator()<2>();
        case 3: return loop.template operator()<3>();
        default: return;
    }
}

// Pixel x of a plain row, in the row's own format.
inline std::uint32_t read_pixel(const std::uint8_t* row, std::uint32_t format, int x) {
    if (format == QV_FORMAT_1BIT) return row[x / 8] >> (7 - x % 8) & 1;
    std::uint32_t value = 0;
    with_pixel_size(format, [&]<int Bytes>() { value = load_pixel<Bytes>(row, x); });
    return value;
}

inline void write_pixel(std::uint8_t* row, std::uint32_t format, int x, std::uint32_t value) {
    if (format == QV_FORMAT_1BIT) {
        const int shift = 7 - x % 8;
        row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(1 << shift)) | (value & 1) << shift);
    }
    with_pixel_size(format, [&]<int Bytes>() { store_pixel<Bytes>(row, x, value); });
}

inline void fill_pixels(std::uint8_t* row, std::uint32_t format, int x, int count, std::uint32_t value) {
    for (int i = 0; i < count && format == QV_FORMAT_1BIT; ++i) write_pixel(row, format, x + i, value);
    with_pixel_size(format, [=]<int Bytes>() {
        for (int i = 0; i < count; ++i) store_pixel<Bytes>(row, x + i, value);
    });
}

// Replaces each pixel in an area of a plain bitmap with `change(pixel)`.
template <class Change>
void transform_pixels(Bitmap& bitmap, const Rect& area, Change change) {
    with_pixel_size(bitmap.format, [&]<int Bytes>() {
        for (int y = area.y; y < area.y + area.height; ++y) {
            std::uint8_t* row = row_of(bitmap, y);
            for (int x = area.x, end = x + area.width; x < end; ++x)
                store_pixel<Bytes>(row, x, change(std::uint32_t{load_pixel<Bytes>(row, x)}));
        }
    });
}

constexpr bool is_byte(int value) { return value >= 0 && value <= UINT8_MAX; }

}  // namespace qv
