// A difference image holds 0 wherever a picture equals its reference, so that it packs into short runs.

#include "media/base/heap.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/bitmap/runs.h"
#include "media/rastel/colour/rgb.h"

using namespace qv;

namespace {

constexpr std::uint32_t kUnchanged = 0;
constexpr std::uint32_t kNowTransparent = 1;  // in a transparent difference image, where a real 1 is stored as 2

void subtract(Bitmap& bitmap, const Bitmap& reference, bool transparent) {
    const std::uint32_t format = pixel_format(bitmap);
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* row = row_of(bitmap, y);
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t pixel = read_pixel(row, format, x);
            if (pixel == read_pixel(row_of(reference, y), format, x))
                write_pixel(row, format, x, kUnchanged);
            else if (transparent && pixel <= kNowTransparent)
                write_pixel(row, format, x, pixel + 1);
        }
    }
}

int create_delta(Bitmap* bitmap, Bitmap* reference, bool transparent) {
    if (any_bad(reference, bitmap)) return QV_IllegalParameter;
    if (any_bad(reference->methods, bitmap->methods)) return QV_MethodTableDestroyed;
    if (!same_size(*bitmap, *reference)) return QV_IllegalParameter;
    if (pixel_format(*bitmap) != pixel_format(*reference) || pixel_format(*bitmap) == QV_FORMAT_1BIT)
        return QV_ColorFormatNotSupported;
    // Both are locked before either is unpacked, and unlocked in the same order.
    BitmapLocks locks;
    if (const int status = locks.acquire({bitmap, reference})) return status;
    return change_locked(*bitmap, [&](Bitmap& plain) -> int {
        OwnedBitmap plain_reference;
        if (is_packed(*reference)) {
            if (const int status = unpack_packed_bitmap(plain_reference, reference)) return status;
        }
        subtract(plain, plain_reference ? *plain_reference : *reference, transparent);
        return QV_OK;
    });
}

// Draws a window of a transparent difference image with its corner at (left, top). `behind(x, y)` gives what shows
// through a pixel that has become transparent, and `colour(value)` any other in the destination's format.
template <class Behind, class Colour>
int apply_delta(Bitmap& dst, int left, int top, const Bitmap& delta, const Rect& window, Behind behind, Colour colour) {
    if (lacks_row_offsets(delta)) return QV_BitmapDestroyed;
    const std::uint32_t format = pixel_format(dst);
    for (int row = 0; row < window.height; ++row) {
        const int y = top + row;
        for_each_run(delta, window.x, window.y + row, window.width, [&](const Run& run) {
            const int step = run.repeated ? run.count : 1;
            for (int i = 0; i < run.count; i += step) {
                const int first = left + run.offset + i;
                const std::uint32_t value = run.value(pixel_format(delta), i);
                if (value > kNowTransparent) fill_pixels(row_of(dst, y), format, first, step, colour(value));
                for (int x = first; value == kNowTransparent && x < first + step; ++x)
                    write_pixel(row_of(dst, y), format, x, behind(x, y));
            }
        });
    }
    return QV_OK;
}

std::uint32_t as_it_is(std::uint32_t value) { return value; }

// Converts pixel by pixel through red, green and blue. A packed delta is expanded one row at a time for it.
int apply_delta_generic(Bitmap& dst, const Bitmap& background, int left, int top, const Bitmap& delta,
                        const Rect& window) {
    if (lacks_palette(dst) || lacks_palette(background) || lacks_palette(delta)) return QV_PaletteDestroyed;
    if (lacks_row_offsets(delta)) return QV_BitmapDestroyed;
    const std::uint32_t format = pixel_format(dst), delta_format = pixel_format(delta);
    const auto converted = [&](const Bitmap& from, std::uint32_t value) {
        const Rgb colour = decode_pixel(pixel_format(from), value, from.palette, Conversion::Bare);
        return encode_pixel(format, colour, dst.palette, Conversion::Bare);
    };
    Owned<std::uint8_t[]> expanded;
    if (is_packed(delta)) {
        expanded = allocate<std::uint8_t>(std::int64_t{delta.width} * whole_bytes_per_pixel(delta_format));
        if (!expanded) return QV_OutOfMemory;
    }
    for (int row = 0; row < window.height; ++row) {
        const int y = top + row;
        if (expanded) unpack_row(delta, window.y + row, expanded.get());
        const std::uint8_t* differences = expanded ? expanded.get() : row_of(delta, window.y + row);
        for (int i = 0; i < window.width; ++i) {
            const std::uint32_t value = read_pixel(differences, delta_format, window.x + i);
            if (value == kUnchanged) continue;
            const int x = left + i;
            const std::uint32_t drawn = value == kNowTransparent
                                            ? converted(background, read_pixel(row_of(background, y), format, x))
                                            : converted(delta, value);
            write_pixel(row_of(dst, y), format, x, drawn);
        }
    }
    return QV_OK;
}

int draw_delta(Bitmap& dst, const Bitmap& background, int left, int top, Bitmap& delta, const Rect& window) {
    const std::uint32_t format = pixel_format(dst);
    const auto behind = [&](int x, int y) { return read_pixel(row_of(background, y), format, x); };
    if (format != QV_FORMAT_1BIT && pixel_format(delta) == format)
        return apply_delta(dst, left, top, delta, window, behind, as_it_is);

    if (format != QV_FORMAT_1BIT && pixel_format(delta) == QV_FORMAT_PALETTED) {
        const std::uint8_t* colours = nullptr;
        if (const int status = palette_in_format(delta, format, colours)) return status;
        return apply_delta(dst, left, top, delta, window, behind,
                           [&](std::uint32_t index) { return read_pixel(colours, format, static_cast<int>(index)); });
    }

    return apply_delta_generic(dst, background, left, top, delta, window);
}

}  // namespace

int QV_createDelta(Bitmap* bitmap, Bitmap* reference) { return create_delta(bitmap, reference, false); }

int QV_createDeltaTransparent(Bitmap* bitmap, Bitmap* reference) { return create_delta(bitmap, reference, true); }

int QV_mixDelta(Bitmap* bitmap, Bitmap* delta) {
    if (any_bad(bitmap, delta)) return QV_IllegalParameter;
    if (pixel_format(*bitmap) != pixel_format(*delta) || !same_size(*bitmap, *delta)) return QV_FunctionNotSupported;
    if (pixel_format(*bitmap) == QV_FORMAT_1BIT) return QV_ColorFormatNotSupported;
    BitmapLocks locks;
    if (const int status = locks.acquire({bitmap, delta})) return status;
    return change_locked(*bitmap, [&](Bitmap& plain) {
        return apply_delta(
            plain, 0, 0, *delta, whole(plain), [](int, int) { return 0u; }, as_it_is);
    });
}

int QV_bltCopyDeltaTransparent(Bitmap* dst, Bitmap* background, int dx, int dy, Bitmap* delta, int sx, int sy, int w,
                               int h) {
    if (any_bad(dst, delta, background)) return QV_IllegalParameter;
    if (!covers(*delta, sx, sy, w, h) || !covers(*dst, dx, dy, w, h)) return QV_CoordinateOutOfRange;
    if (pixel_format(*background) != pixel_format(*dst) || !same_size(*background, *dst))
        return QV_FunctionNotSupported;
    if (is_packed(*background)) return QV_PackerTypeNotSupported;
    BitmapLocks locks;
    if (const int status = locks.acquire({dst, delta, background})) return status;
    return change_locked(*dst, [&](Bitmap& plain) {
        return draw_delta(plain, *background, dx, dy, *delta, {sx, sy, w, h});
    });
}
