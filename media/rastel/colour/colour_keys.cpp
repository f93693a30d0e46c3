#include <algorithm>
#include <climits>

#include "media/rastel/bitmap/access.h"
#include "media/rastel/colour/rgb.h"

using namespace qv;

namespace {

// Of the other entries, the first that is nearest to entry 0.
std::uint32_t stand_in_for_first_entry(const std::uint8_t* palette) {
    const Rgb wanted = Rgb::from_24bit(palette_colour(palette, 0));
    int nearest = 1;
    for (int i = 1, least = INT_MAX; i < QV_PALETTE_ENTRIES; ++i) {
        const int distance = colour_distance(wanted, Rgb::from_24bit(palette_colour(palette, i)));
        if (distance >= least) continue;
        least = distance;
        nearest = i;
    }
    return nearest;
}

// Pixels for which `hidden(x, y, value)` holds become 0, and other zeros 1.
template <class Hidden>
int key_through_methods(Bitmap& bitmap, Hidden hidden) {
    const BitmapMethodTable& methods = *bitmap.methods;
    if (!methods.getPixel || !methods.setPixel) return QV_FunctionNotSupported;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t value = methods.getPixel(&bitmap, x, y);
            if (const int status = methods.setPixel(&bitmap, x, y, hidden(x, y, value) ? 0 : std::max(value, 1u)))
                return status;
        }
    }
    return QV_OK;
}

}  // namespace

int QV_convertToTransparent(Bitmap* bitmap, const uint32_t* keys, int count) {
    if (any_bad(bitmap, keys) || count < 1) return QV_IllegalParameter;
    return change_pixels(*bitmap, [&](Bitmap& plain) -> int {
        const std::uint32_t format = pixel_format(plain);
        const int bytes = whole_bytes_per_pixel(format);
        const std::uint32_t compared = bytes == 2 ? UINT16_MAX : UINT32_MAX;
        const auto listed = [&](std::uint32_t value) {
            return std::any_of(keys, keys + count, [&](std::uint32_t key) { return (key & compared) == value; });
        };
        if (bytes == 0 || format == QV_FORMAT_GREY)
            return key_through_methods(plain, [&](int, int, std::uint32_t value) { return listed(value); });

        if (lacks_palette(plain)) return QV_PaletteDestroyed;
        const std::uint32_t stand_in = format == QV_FORMAT_PALETTED ? stand_in_for_first_entry(plain.palette) : 1;
        transform_pixels(plain, whole(plain), [&](std::uint32_t value) {
            if (listed(value)) return 0u;
            return value == 0 ? stand_in : value;
        });
        return QV_OK;
    });
}

int QV_convertAlphamapToTransparent(Bitmap* bitmap, Bitmap* alphaMap, int threshold) {
    if (any_bad(bitmap, alphaMap)) return QV_IllegalParameter;
    if (!is_byte(threshold)) return QV_AlphaValueOutOfRange;
    if (!is_plain_grey(*alphaMap) || !same_size(*alphaMap, *bitmap)) return QV_IllegalAlphamapFormat;
    BitmapLocks locks;
    if (const int status = locks.acquire({bitmap, alphaMap})) return status;
    return change_locked(*bitmap, [&](Bitmap& plain) {
        return key_through_methods(plain,
                                   [&](int x, int y, std::uint32_t) { return row_of(*alphaMap, y)[x] >= threshold; });
    });
}
