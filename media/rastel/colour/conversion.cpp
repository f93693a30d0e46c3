#include <algorithm>

#include "media/rastel/bitmap/access.h"
#include "media/rastel/colour/rgb.h"

using namespace qv;

namespace {

constexpr std::uint32_t kBlueField = 0x1F;
constexpr std::uint32_t kLowestGreenBit = 0x20;

std::uint32_t widen_green(std::uint32_t pixel) {
    return pixel == 0 ? 0 : (pixel & 0x7FE0) << 1 | kLowestGreenBit | (pixel & kBlueField);
}

std::uint32_t narrow_green(std::uint32_t pixel, Conversion conversion) {
    const std::uint32_t narrow = (pixel & 0xFFC0) >> 1 | (pixel & kBlueField);
    return conversion == Conversion::KeepsKey && pixel != 0 && narrow == 0 ? 1 : narrow;
}

std::uint32_t convert_pixel(std::uint32_t pixel, const Bitmap& from, const Bitmap& to, Conversion conversion) {
    const std::uint32_t old_format = pixel_format(from), new_format = pixel_format(to);
    if (old_format == QV_FORMAT_555 && new_format == QV_FORMAT_565) return widen_green(pixel);
    if (old_format == QV_FORMAT_565 && new_format == QV_FORMAT_555) return narrow_green(pixel, conversion);
    const Rgb colour = decode_pixel(old_format, pixel, from.palette, conversion);
    return colour.is_black() ? 0 : encode_pixel(new_format, colour, to.palette, conversion);
}

void copy_palette(Bitmap& to, const Bitmap& from) {
    if (pixel_format(to) == QV_FORMAT_PALETTED) std::memcpy(to.palette, from.palette, QV_PALETTE_BYTES);
}

int fill_from(Bitmap& to, Bitmap& from, Conversion conversion) {
    if (lacks_palette(from) || lacks_palette(to)) return QV_PaletteDestroyed;
    if (pixel_format(to) == pixel_format(from)) {
        copy_palette(to, from);
        for (int y = 0; y < to.height; ++y) std::memcpy(row_of(to, y), row_of(from, y), std::min(to.pitch, from.pitch));
        return QV_OK;
    }
    if (pixel_format(to) == QV_FORMAT_PALETTED) {
        if (const int status = QV_calculatePalette(to.palette, &from)) return status;
    }
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            const std::uint32_t pixel = read_pixel(row_of(from, y), pixel_format(from), x);
            write_pixel(row_of(to, y), pixel_format(to), x, convert_pixel(pixel, from, to, conversion));
        }
    }
    return QV_OK;
}

int create_like(OwnedBitmap& out, const Bitmap& model, std::uint32_t format) {
    Bitmap* made = nullptr;
    const int status = model.methods->createBitmap(&made, model.width, model.height, format, model.userWord1,
                                                   model.userWord2, model.methods);
    if (status == QV_OK) out.reset(made);
    return status;
}

// Puts a packed bitmap with the same picture in the place of a plain one.
int pack(OwnedBitmap& bitmap, std::uint32_t format) {
    OwnedBitmap packed;
    if (const int status = create_like(packed, *bitmap, format)) return status;
    copy_palette(*packed, *bitmap);
    BitmapLock lock;
    if (const int status = lock.acquire(*packed)) return status;
    if (const int status = bitmap->methods->lock(bitmap.get())) return status;
    if (const int status = pack_bitmap_rows(packed.get(), std::move(bitmap))) return status;
    bitmap = std::move(packed);
    return QV_OK;
}

int convert(Bitmap** out, Bitmap* source, std::uint32_t format, Conversion conversion) {
    if (any_bad(out, source)) return QV_IllegalParameter;
    *out = nullptr;
    return read_pixels(*source, [&](Bitmap& from) -> int {
        OwnedBitmap made;
        if (const int status = create_like(made, from, format & ~QV_PACKING_MASK)) return status;
        if (const int status = change_pixels(*made, [&](Bitmap& to) { return fill_from(to, from, conversion); }))
            return status;
        if (const int status = format & QV_PACKING_MASK ? pack(made, format) : QV_OK) return status;
        *out = made.release();
        return QV_OK;
    });
}

// The first 256 pixels seed the palette, and each further one pulls the nearest entry half way to itself.
int learn_palette(std::uint8_t* palette, Bitmap& bitmap) {
    if (!bitmap.methods->getPixel) return QV_FunctionNotSupported;
    int seeded = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Rgb pixel = components_of(bitmap.format, bitmap.methods->getPixel(&bitmap, x, y));
            if (seeded < QV_PALETTE_ENTRIES) {
                write_pixel(palette, QV_FORMAT_24BIT, seeded++, pixel.to_24bit());
                continue;
            }
            const int nearest = QV_findNearestColor(QV_FORMAT_24BIT, pixel.to_24bit(), palette);
            const Rgb entry = Rgb::from_24bit(palette_colour(palette, nearest));
            const Rgb between{(entry.red + pixel.red) / 2, (entry.green + pixel.green) / 2,
                              (entry.blue + pixel.blue) / 2};
            write_pixel(palette, QV_FORMAT_24BIT, nearest, between.to_24bit());
        }
    }
    return QV_OK;
}

constexpr int kColourBytes = 3;
constexpr int kRgbaBytes = 4;

}  // namespace

int QV_convertBitmap(Bitmap** out, Bitmap* src, uint32_t format) {
    return convert(out, src, format, Conversion::KeepsKey);
}

// Despite its name, this is the one that converts the transparent value like any other colour.
int QV_convertTransparentBitmap(Bitmap** out, Bitmap* src, uint32_t format) {
    return convert(out, src, format, Conversion::Filled);
}

int QV_calculatePalette(uint8_t* palette, Bitmap* bitmap) {
    if (any_bad(palette, bitmap)) return QV_IllegalParameter;
    if (whole_bytes_per_pixel(bitmap->format) > 1)
        return read_pixels(*bitmap, [&](Bitmap& plain) { return learn_palette(palette, plain); });

    BitmapLock lock;
    if (const int status = lock.acquire(*bitmap)) return status;
    if (lacks_palette(*bitmap)) return QV_PaletteDestroyed;
    switch (pixel_format(*bitmap)) {
        case QV_FORMAT_1BIT:
            std::fill_n(std::fill_n(palette, QV_PALETTE_BYTES / 2, 0), QV_PALETTE_BYTES / 2, UINT8_MAX);
            break;
        case QV_FORMAT_GREY:
            for (int i = 0; i < QV_PALETTE_BYTES; ++i) palette[i] = static_cast<std::uint8_t>(i / kColourBytes);
            break;
        case QV_FORMAT_PALETTED: std::memmove(palette, bitmap->palette, QV_PALETTE_BYTES); break;
        default: break;
    }
    return QV_OK;
}

int QV_convert32RGBA(uint8_t* dst24, int dst24Pitch, uint8_t* dstAlpha, int dstAlphaPitch, const uint8_t* src32,
                     int width, int height, int src32Pitch) {
    if (any_bad(dst24, dstAlpha, src32) || std::min({dst24Pitch, dstAlphaPitch, src32Pitch, width, height}) < 1)
        return QV_IllegalParameter;
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        for (std::ptrdiff_t x = 0; x < width; ++x) {
            const std::uint8_t* pixel = src32 + y * src32Pitch + x * kRgbaBytes;
            std::memcpy(dst24 + y * dst24Pitch + x * kColourBytes, pixel, kColourBytes);
            dstAlpha[y * dstAlphaPitch + x] = pixel[kColourBytes];
        }
    }
    return QV_OK;
}

int QV_convertTo32RGBA(uint8_t* dst32, int dst32Pitch, const uint8_t* src24, int src24Pitch, const uint8_t* srcAlpha,
                       int srcAlphaPitch, int width, int height) {
    if (any_bad(dst32, src24, srcAlpha) || std::min({dst32Pitch, src24Pitch, srcAlphaPitch, width, height}) < 1)
        return QV_IllegalParameter;
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        for (std::ptrdiff_t x = 0; x < width; ++x) {
            std::uint8_t* pixel = dst32 + y * dst32Pitch + x * kRgbaBytes;
            std::memcpy(pixel, src24 + y * src24Pitch + x * kColourBytes, kColourBytes);
            pixel[kColourBytes] = srcAlpha[y * srcAlphaPitch + x];
        }
    }
    return QV_OK;
}
