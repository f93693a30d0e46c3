#include "media/rastel/bitmap/palettes.h"

#include <algorithm>
#include <array>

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

// What a bitmap hands over to a caller's palette and caches. A block that the bitmap owns and is given again, for its
// own field or another one, is kept and stays the bitmap's: freeing it would leave the bitmap pointing at released
// memory. When one such block is given for several fields, the first of them owns it, so it is freed only once.
class PaletteHandover {
    static constexpr int kFields = 4;

public:
    PaletteHandover(Bitmap& bitmap, const std::array<const void*, kFields>& lent) : bitmap_(bitmap), lent_(lent) {}

    template <class T>
    void release(T* storage, std::uint32_t borrowed_flag) {
        if (!storage || (bitmap_.borrowedFlags & borrowed_flag)) return;
        if (is_lent(storage)) {
            kept_[kept_count_++] = storage;
            return;
        }
        heap_delete(storage);
    }

    // A cache passed as null leaves its borrowed bit as it was.
    template <class T>
    void adopt(T*& storage, std::uint32_t borrowed_flag, T* lent) {
        storage = lent;
        if (!lent) return;
        if (claim_kept(lent))
            bitmap_.borrowedFlags &= ~borrowed_flag;
        else
            bitmap_.borrowedFlags |= borrowed_flag;
    }

private:
    bool is_lent(const void* block) const { return std::find(lent_.begin(), lent_.end(), block) != lent_.end(); }

    bool claim_kept(const void* block) {
        const auto found = std::find(kept_, kept_ + kept_count_, block);
        if (found == kept_ + kept_count_) return false;
        *found = nullptr;
        return true;
    }

    Bitmap& bitmap_;
    std::array<const void*, kFields> lent_;
    const void* kept_[kFields] = {};
    int kept_count_ = 0;
};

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
    PaletteHandover handover(*bitmap, {palette, cache15, cache16, cacheGrey});
    handover.release(bitmap->palette, QV_BORROWED_PALETTE);
    handover.release(bitmap->cache15, QV_BORROWED_CACHE15);
    handover.release(bitmap->cache16, QV_BORROWED_CACHE16);
    handover.release(bitmap->cacheGrey, QV_BORROWED_CACHE_GREY);
    handover.adopt(bitmap->palette, QV_BORROWED_PALETTE, palette);
    handover.adopt(bitmap->cache15, QV_BORROWED_CACHE15, cache15);
    handover.adopt(bitmap->cache16, QV_BORROWED_CACHE16, cache16);
    handover.adopt(bitmap->cacheGrey, QV_BORROWED_CACHE_GREY, cacheGrey);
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
