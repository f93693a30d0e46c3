#include "media/rastel/bitmap/palettes.h"

#include "media/base/heap.h"
#include "media/base/pointers.h"

using namespace qv;

namespace {

bool has_cache_form(std::uint32_t target) {
    const std::uint32_t format = pixel_format(target);
    return format == QV_FORMAT_GREY || format == QV_FORMAT_555 || format == QV_FORMAT_565;
}

int cache_bytes(std::uint32_t target) { return QV_PALETTE_ENTRIES * whole_bytes_per_pixel(target); }

void fill_cache(void* cache, const std::uint8_t* palette, std::uint32_t format) {
    for (int i = 0; i < QV_PALETTE_ENTRIES; ++i) {
        const int blue = palette[3 * i], green = palette[3 * i + 1], red = palette[3 * i + 2];
        const std::uint32_t pixel = format == QV_FORMAT_GREY  ? grey_of(red, green, blue)
                                    : format == QV_FORMAT_555 ? to_555(red, green, blue)
                                                              : to_565(red, green, blue);
        write_pixel(static_cast<std::uint8_t*>(cache), format, i, pixel);
    }
}

int check_paletted(const Bitmap& bitmap) {
    if (pixel_format(bitmap) != QV_FORMAT_PALETTED) return QV_ColorFormatNotSupported;
    return is_bad_write_ptr(bitmap.palette) ? QV_PaletteDestroyed : QV_OK;
}

// A cache that exists, owned or borrowed, is refilled where it is.
template <class Pixel>
int build_cache(Bitmap& bitmap, Pixel*& cache, std::uint32_t borrowed_flag, std::uint32_t format) {
    if (!cache) {
        bitmap.borrowedFlags &= ~borrowed_flag;
        cache = allocate<Pixel>(QV_PALETTE_ENTRIES).release();
        if (!cache) return QV_OutOfMemory;
    }
    fill_cache(cache, bitmap.palette, format);
    return QV_OK;
}

// A block that the bitmap already has stays as it is, owned or not.
template <class T>
void borrow(Bitmap& bitmap, T*& storage, std::uint32_t borrowed_flag, T* lent) {
    if (lent == storage) return;
    if (!(bitmap.borrowedFlags & borrowed_flag)) heap_delete(storage);
    storage = lent;
    if (lent) bitmap.borrowedFlags |= borrowed_flag;
}

}  // namespace

int qv::build_palette_cache(Bitmap* bitmap, std::uint32_t target) {
    if (is_bad_write_ptr(bitmap) || !has_cache_form(target)) return QV_IllegalParameter;
    if (const int status = check_paletted(*bitmap)) return status;
    switch (const std::uint32_t format = pixel_format(target)) {
        case QV_FORMAT_555: return build_cache(*bitmap, bitmap->cache15, QV_BORROWED_CACHE15, format);
        case QV_FORMAT_565: return build_cache(*bitmap, bitmap->cache16, QV_BORROWED_CACHE16, format);
        default: return build_cache(*bitmap, bitmap->cacheGrey, QV_BORROWED_CACHE_GREY, format);
    }
}

int qv::palette_in_format(Bitmap& bitmap, std::uint32_t format, const std::uint8_t*& colours) {
    if (lacks_palette(bitmap) || any_given_but_bad(bitmap.cacheGrey, bitmap.cache15, bitmap.cache16))
        return QV_PaletteDestroyed;
    const auto table = [&]() -> const void* {
        switch (format) {
            case QV_FORMAT_GREY: return bitmap.cacheGrey;
            case QV_FORMAT_555: return bitmap.cache15;
            case QV_FORMAT_565: return bitmap.cache16;
            default: return bitmap.palette;
        }
    };
    const int status = table() ? QV_OK : build_palette_cache(&bitmap, format);
    colours = static_cast<const std::uint8_t*>(table());
    return status;
}

int QV_setPalette(Bitmap* bitmap, const uint8_t* palette) {
    if (is_bad_write_ptr(bitmap) || is_bad_read_ptr(palette)) return QV_IllegalParameter;
    if (const int status = check_paletted(*bitmap)) return status;
    std::memmove(bitmap->palette, palette, QV_PALETTE_BYTES);
    if (bitmap->cache15) fill_cache(bitmap->cache15, bitmap->palette, QV_FORMAT_555);
    if (bitmap->cache16) fill_cache(bitmap->cache16, bitmap->palette, QV_FORMAT_565);
    if (bitmap->cacheGrey) fill_cache(bitmap->cacheGrey, bitmap->palette, QV_FORMAT_GREY);
    return QV_OK;
}

int QV_setPaletteReference(Bitmap* bitmap, uint8_t* palette, uint16_t* cache15, uint16_t* cache16, uint8_t* cacheGrey) {
    if (any_bad(bitmap, palette) || any_given_but_bad(cache15, cache16, cacheGrey)) return QV_IllegalParameter;
    if (const int status = check_paletted(*bitmap)) return status;
    borrow(*bitmap, bitmap->palette, QV_BORROWED_PALETTE, palette);
    borrow(*bitmap, bitmap->cache15, QV_BORROWED_CACHE15, cache15);
    borrow(*bitmap, bitmap->cache16, QV_BORROWED_CACHE16, cache16);
    borrow(*bitmap, bitmap->cacheGrey, QV_BORROWED_CACHE_GREY, cacheGrey);
    return QV_OK;
}

int QV_createCachedPalette(void** out, const uint8_t* palette, uint32_t target) {
    if (any_bad(out, palette) || !has_cache_form(target)) return QV_IllegalParameter;
    void* cache = heap_new(cache_bytes(target));
    if (!cache) return QV_OutOfMemory;
    fill_cache(cache, palette, pixel_format(target));
    *out = cache;
    return QV_OK;
}
