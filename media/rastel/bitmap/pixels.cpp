#include <optional>

#include "media/base/heap.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/bitmap/blending.h"
#include "media/rastel/bitmap/palettes.h"

using namespace qv;

namespace {

int check_pixel(const Bitmap* bitmap, int x, int y, std::optional<int> alpha, std::optional<DepthTest> depth) {
    if (is_bad_write_ptr(bitmap) || (depth && is_bad_write_ptr(depth->buffer))) return QV_IllegalParameter;
    if (!covers(*bitmap, x, y, 1, 1)) return QV_CoordinateOutOfRange;
    if (depth && !is_byte(depth->z)) return QV_ZValueOutOfRange;
    if (alpha && !is_byte(*alpha)) return QV_AlphaValueOutOfRange;
    if (is_bad_write_ptr(bitmap->methods) || (depth && is_bad_write_ptr(depth->buffer->methods)))
        return QV_MethodTableDestroyed;
    if (depth && !is_plain_grey(*depth->buffer)) return QV_IllegalZBufferFormat;
    if (depth && !covers(*depth->buffer, x, y, 1, 1)) return QV_CoordinateOutOfRange;
    return QV_OK;
}

int set_pixel(Bitmap* bitmap, int x, int y, std::uint32_t colour, std::optional<int> alpha,
              std::optional<DepthTest> depth) {
    if (const int status = check_pixel(bitmap, x, y, alpha, depth)) return status;
    if (alpha == kKeepsOld) return QV_OK;
    BitmapLock depth_lock;
    if (depth) {
        if (const int status = depth_lock.acquire(*depth->buffer)) return status;
        if (depth->z > row_of(*depth->buffer, y)[x]) return QV_OK;
    }
    return change_pixels(*bitmap, [&](Bitmap& plain) -> int {
        const std::uint32_t format = pixel_format(plain);
        if (alpha && lacks_palette(plain)) return QV_PaletteDestroyed;
        if (depth) row_of(*depth->buffer, y)[x] = static_cast<std::uint8_t>(depth->z);
        std::uint8_t* row = row_of(plain, y);
        write_pixel(row, format, x,
                    alpha ? blend_pixel(format, colour, read_pixel(row, format, x), *alpha, plain.palette) : colour);
        return QV_OK;
    });
}

}  // namespace

int QV_getPixel(Bitmap* bitmap, int x, int y) {
    if (const int status = check_pixel(bitmap, x, y, {}, {})) return status;
    BitmapLock lock;
    if (const int status = lock.acquire(*bitmap)) return status;
    const std::uint32_t format = pixel_format(*bitmap);
    if (!is_packed(*bitmap)) return static_cast<int>(read_pixel(row_of(*bitmap, y), format, x));

    const auto row = allocate_zeroed<std::uint8_t>(std::int64_t{bitmap->width} * whole_bytes_per_pixel(format));
    if (!row) return QV_OutOfMemory;
    if (is_bad_write_ptr(bitmap->rowOffsets)) return QV_BitmapDestroyed;
    unpack_row(*bitmap, y, row.get());
    return static_cast<int>(read_pixel(row.get(), format, x));
}

int QV_setPixel(Bitmap* dst, int x, int y, uint32_t colour) { return set_pixel(dst, x, y, colour, {}, {}); }

int QV_setPixelAlpha(Bitmap* dst, int x, int y, uint32_t colour, int alpha) {
    return set_pixel(dst, x, y, colour, alpha, {});
}

int QV_setPixelZBuffer(Bitmap* dst, Bitmap* zBuffer, int x, int y, uint32_t colour, int z) {
    return set_pixel(dst, x, y, colour, {}, DepthTest{zBuffer, z});
}

int QV_setPixelAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int x, int y, uint32_t colour, int alpha, int z) {
    return set_pixel(dst, x, y, colour, alpha, DepthTest{zBuffer, z});
}

int QV_moveRect(Bitmap* bitmap, int dx, int dy, int sx, int sy, int w, int h) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    if (!covers(*bitmap, sx, sy, w, h) || !covers(*bitmap, dx, dy, w, h)) return QV_CoordinateOutOfRange;
    return change_pixels(*bitmap, [&](Bitmap& plain) -> int {
        const std::ptrdiff_t bytes = whole_bytes_per_pixel(plain.format);
        if (bytes == 0) return QV_ColorFormatNotSupported;
        for (int i = 0; i < h && w > 0; ++i) {
            // Moving down, the lowest row goes first, so that none is overwritten before it is read.
            const int row = dy > sy ? h - 1 - i : i;
            std::memmove(row_of(plain, dy + row) + dx * bytes, row_of(plain, sy + row) + sx * bytes, w * bytes);
        }
        return QV_OK;
    });
}
