#include <algorithm>
#include <cstring>

#include "media/base/heap.h"
#include "media/rastel/bitmap/access.h"

using namespace qv;

namespace {

// Rows go first, so that the columns are searched only in the rows that are left.
template <class IsKey>
Rect trim(Rect area, IsKey is_key) {
    const auto blank = [&](const Rect& strip) {
        for (int y = strip.y; y < strip.y + strip.height; ++y) {
            for (int x = strip.x; x < strip.x + strip.width; ++x)
                if (!is_key(x, y)) return false;
        }
        return true;
    };
    for (; !area.empty() && blank({area.x, area.y, area.width, 1}); ++area.y) --area.height;
    while (!area.empty() && blank({area.x, area.y + area.height - 1, area.width, 1})) --area.height;
    for (; !area.empty() && blank({area.x, area.y, 1, area.height}); ++area.x) --area.width;
    while (!area.empty() && blank({area.x + area.width - 1, area.y, 1, area.height})) --area.width;
    return area;
}

}  // namespace

int QV_findEnclosingRect(Bitmap* bitmap, uint32_t key, int* x, int* y, int* width, int* height) {
    if (any_bad(bitmap, x, y, width, height)) return QV_IllegalParameter;
    return read_pixels(*bitmap, [&](Bitmap& plain) -> int {
        const std::uint32_t format = pixel_format(plain);
        const bool direct = whole_bytes_per_pixel(format) > 0;
        if (!direct && !plain.methods->getPixel) return QV_FunctionNotSupported;
        const Rect found = trim(whole(plain), [&](int column, int row) {
            if (direct) return read_pixel(row_of(plain, row), format, column) == (key & value_mask(format));
            return static_cast<std::uint32_t>(plain.methods->getPixel(&plain, column, row)) == key;
        });
        *x = found.x;
        *y = found.y;
        *width = found.width;
        *height = found.height;
        return QV_OK;
    });
}

int QV_mirrorBitmapX(Bitmap* bitmap) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    BitmapLock lock;
    if (const int status = lock.acquire(*bitmap)) return status;
    if (is_packed(*bitmap)) {
        if (is_bad_write_ptr(bitmap->rowOffsets)) return QV_BitmapDestroyed;
        std::reverse(bitmap->rowOffsets, bitmap->rowOffsets + bitmap->height);
        return QV_OK;
    }
    const Owned<std::uint8_t[]> spare = allocate<std::uint8_t>(bitmap->pitch);
    if (!spare) return QV_OutOfMemory;
    for (int top = 0, bottom = bitmap->height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.get(), row_of(*bitmap, top), bitmap->pitch);
        std::memcpy(row_of(*bitmap, top), row_of(*bitmap, bottom), bitmap->pitch);
        std::memcpy(row_of(*bitmap, bottom), spare.get(), bitmap->pitch);
    }
    return QV_OK;
}

int QV_mirrorBitmapY(Bitmap* bitmap) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    return change_pixels(*bitmap, [](Bitmap& plain) -> int {
        const BitmapMethodTable& methods = *plain.methods;
        if (!methods.getPixel || !methods.setPixel) return QV_FunctionNotSupported;
        for (int y = 0; y < plain.height; ++y) {
            for (int left = 0, right = plain.width - 1; left < right; ++left, --right) {
                const std::uint32_t was_left = methods.getPixel(&plain, left, y);
                methods.setPixel(&plain, left, y, methods.getPixel(&plain, right, y));
                methods.setPixel(&plain, right, y, was_left);
            }
        }
        return QV_OK;
    });
}
