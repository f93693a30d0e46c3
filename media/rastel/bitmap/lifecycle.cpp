#include <algorithm>
#include <array>

#include "media/base/heap.h"
#include "media/base/lock_count.h"
#include "media/base/run_length.h"
#include "media/rastel/bitmap/access.h"

using namespace qv;

namespace {

constexpr int kOneByte = 0x10000;

struct Storage {
    void* block;
    std::uint32_t borrowed_flag;
    int status_when_bad;
};

// Null for whatever is borrowed.
std::array<Storage, 6> owned_storage(const Bitmap& bitmap) {
    std::array<Storage, 6> all{{
        {bitmap.pixels, QV_BORROWED_PIXELS, QV_BitmapDestroyed},
        {bitmap.rowOffsets, QV_BORROWED_ROW_OFFSETS, QV_BitmapDestroyed},
        {bitmap.palette, QV_BORROWED_PALETTE, QV_PaletteDestroyed},
        {bitmap.cache15, QV_BORROWED_CACHE15, QV_PaletteDestroyed},
        {bitmap.cache16, QV_BORROWED_CACHE16, QV_PaletteDestroyed},
        {bitmap.cacheGrey, QV_BORROWED_CACHE_GREY, QV_PaletteDestroyed},
    }};
    for (Storage& storage : all) {
        if (bitmap.borrowedFlags & storage.borrowed_flag) storage.block = nullptr;
    }
    return all;
}

// A bitmap under construction, which frees itself whatever its table says.
using Draft = std::unique_ptr<Bitmap, decltype([](Bitmap* bitmap) { QV_deleteBitmap(bitmap); })>;

Draft new_record(const BitmapMethodTable* methods, const Bitmap& like) {
    Draft bitmap(allocate_record<Bitmap>().release());
    if (!bitmap) return bitmap;
    bitmap->methods = methods;
    bitmap->version = QV_VERSION;
    bitmap->width = like.width;
    bitmap->height = like.height;
    bitmap->format = like.format;
    bitmap->pitch = like.pitch;
    bitmap->userWord1 = like.userWord1;
    bitmap->userWord2 = like.userWord2;
    return bitmap;
}

bool has_known_packing(std::uint32_t format) { return (format & QV_PACKING_MASK) <= QV_PACKED; }

constexpr std::int64_t rounded_to_words(std::int64_t bytes) { return (bytes + 3) / 4 * 4; }

// Negative when it cannot be worked out in 32 bits.
std::int64_t plain_pitch(int width, std::uint32_t format) {
    const std::int64_t fixed_point = std::int64_t{QV_getBytesPerPixel(format)} * width + kOneByte - 1;
    return fixed_point > INT32_MAX ? -1 : rounded_to_words(fixed_point >> 16);
}

// With the spare row that follows the picture.
std::int64_t storage_size(std::int64_t pitch, int height) { return pitch * (std::int64_t{height} + 1); }

int make_plain_rows(Bitmap& bitmap) {
    const std::int64_t pitch = plain_pitch(bitmap.width, bitmap.format);
    if (pitch < 0 || storage_size(pitch, bitmap.height) > INT32_MAX) return QV_IllegalParameter;
    bitmap.pitch = static_cast<std::int32_t>(pitch);
    bitmap.pixels = allocate<std::uint8_t>(storage_size(pitch, bitmap.height)).release();
    return bitmap.pixels ? QV_OK : QV_OutOfMemory;
}

// Rows of zeros, a fixed stride apart.
int make_packed_rows(Bitmap& bitmap) {
    const int packet_bytes = whole_bytes_per_pixel(bitmap.format) + 1;
    if (packet_bytes == 1) return QV_PackerTypeNotSupported;
    const std::int64_t packets = (std::int64_t{bitmap.width} + kLongestPacket - 1) / kLongestPacket;
    const std::int64_t stride = rounded_to_words((packets + 1) * packet_bytes);
    if (storage_size(stride, bitmap.height) > INT32_MAX) return QV_IllegalParameter;
    bitmap.rowOffsets = allocate<std::uint32_t>(bitmap.height).release();
    bitmap.pixels = allocate_zeroed<std::uint8_t>(storage_size(stride, bitmap.height)).release();
    if (!bitmap.rowOffsets || !bitmap.pixels) return QV_OutOfMemory;
    for (int y = 0; y < bitmap.height; ++y) {
        bitmap.rowOffsets[y] = static_cast<std::uint32_t>(y * stride);
        for (std::int64_t packet = 0; packet < packets; ++packet) {
            const std::int64_t run = std::min<std::int64_t>(bitmap.width - packet * kLongestPacket, kLongestPacket);
            bitmap.pixels[y * stride + packet * packet_bytes] = static_cast<std::uint8_t>(1 - run);
        }
    }
    return QV_OK;
}

bool give_palette_if_needed(Bitmap& bitmap) {
    if (pixel_format(bitmap) != QV_FORMAT_PALETTED || bitmap.palette) return true;
    bitmap.palette = allocate_zeroed<std::uint8_t>(QV_PALETTE_BYTES).release();
    return bitmap.palette != nullptr;
}

// The rows may lie in any order, so the data ends with the row that begins last.
int measure_packed(const Bitmap& bitmap, std::int32_t& size) {
    if (any_bad(bitmap.pixels, bitmap.rowOffsets)) return QV_BitmapDestroyed;
    const auto row = allocate<std::uint8_t>(std::int64_t{bitmap.width} * whole_bytes_per_pixel(bitmap.format));
    if (!row || bitmap.height <= 0) return QV_OutOfMemory;
    const auto last = std::max_element(bitmap.rowOffsets, bitmap.rowOffsets + bitmap.height) - bitmap.rowOffsets;
    size = static_cast<std::int32_t>(unpack_row(bitmap, static_cast<int>(last), row.get()));
    return QV_OK;
}

int copy_rows(Bitmap& clone, const Bitmap& source) {
    if (!is_packed(source)) {
        clone.pixels = allocate<std::uint8_t>(storage_size(source.pitch, source.height)).release();
        if (!clone.pixels) return QV_OutOfMemory;
        std::copy_n(source.pixels, std::int64_t{source.pitch} * source.height, clone.pixels);
        return QV_OK;
    }
    std::int32_t size = 0;
    if (const int status = measure_packed(source, size)) return status;
    clone.rowOffsets = allocate_copy(source.rowOffsets, source.height).release();
    clone.pixels = allocate_copy(source.pixels, size).release();
    return clone.rowOffsets && clone.pixels ? QV_OK : QV_OutOfMemory;
}

}  // namespace

int QV_getBytesPerPixel(uint32_t format) {
    return pixel_format(format) == QV_FORMAT_1BIT ? kOneByte / 8 : whole_bytes_per_pixel(format) * kOneByte;
}

int QV_createBitmap(Bitmap** out, int width, int height, uint32_t format, uint32_t userWord1, uint32_t userWord2,
                    const BitmapMethodTable* methods) {
    if (any_bad(methods, out) || width <= 0 || height <= 0) return QV_IllegalParameter;
    if (methods->version > QV_VERSION) return QV_UnsupportedMethodsVersion;
    if (!has_known_packing(format)) return QV_PackerTypeNotSupported;
    Bitmap wanted{};
    wanted.width = width;
    wanted.height = height;
    wanted.format = format;
    wanted.userWord1 = userWord1;
    wanted.userWord2 = userWord2;
    Draft bitmap = new_record(methods, wanted);
    if (!bitmap) return QV_OutOfMemory;
    if (const int status = is_packed(*bitmap) ? make_packed_rows(*bitmap) : make_plain_rows(*bitmap)) return status;
    if (!give_palette_if_needed(*bitmap)) return QV_OutOfMemory;
    *out = bitmap.release();
    return QV_OK;
}

int QV_createFromData(Bitmap** out, const Bitmap* descriptor, bool borrow, const BitmapMethodTable* methods) {
    if (any_bad(methods, out, descriptor)) return QV_IllegalParameter;
    if (methods->version > QV_VERSION) return QV_UnsupportedMethodsVersion;
    if (!has_known_packing(descriptor->format)) return QV_PackerTypeNotSupported;
    Draft bitmap = new_record(methods, *descriptor);
    if (!bitmap) return QV_OutOfMemory;
    if (bitmap->pitch == 0) {
        const std::int64_t pitch = plain_pitch(bitmap->width, bitmap->format);
        if (pitch < 0) return QV_IllegalParameter;
        bitmap->pitch = static_cast<std::int32_t>(pitch);
    }
    // The caller's storage is taken last, so that a failure never frees it.
    if (!descriptor->palette && !give_palette_if_needed(*bitmap)) return QV_OutOfMemory;
    if (descriptor->palette) bitmap->palette = descriptor->palette;
    bitmap->pixels = descriptor->pixels;
    bitmap->rowOffsets = descriptor->rowOffsets;
    bitmap->reserved4 = descriptor->reserved4;
    bitmap->reserved5 = descriptor->reserved5;
    if (borrow) {
        bitmap->borrowedFlags = QV_BORROWED_PIXELS | (descriptor->rowOffsets ? QV_BORROWED_ROW_OFFSETS : 0) |
                                (descriptor->palette ? QV_BORROWED_PALETTE : 0);
    }
    *out = bitmap.release();
    return QV_OK;
}

int QV_cloneBitmap(Bitmap** out, Bitmap* src, const BitmapMethodTable* methods) {
    if (any_bad(methods, out, src)) return QV_IllegalParameter;
    if (methods->version > QV_VERSION) return QV_UnsupportedMethodsVersion;
    Draft clone = new_record(methods, *src);
    if (!clone) return QV_OutOfMemory;
    BitmapLock lock;
    if (const int status = lock.acquire(*src)) return status;
    if (const int status = copy_rows(*clone, *src)) return status;
    if (!give_palette_if_needed(*clone)) return QV_OutOfMemory;
    if (clone->palette) {
        if (is_bad_write_ptr(src->palette)) return QV_PaletteDestroyed;
        std::memcpy(clone->palette, src->palette, QV_PALETTE_BYTES);
    }
    *out = clone.release();
    return QV_OK;
}

int QV_deleteBitmap(Bitmap* bitmap) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    const auto owned = owned_storage(*bitmap);
    for (const Storage& storage : owned) {
        if (storage.block && is_bad_write_ptr(storage.block)) return storage.status_when_bad;
    }
    for (const Storage& storage : owned) heap_delete(storage.block);
    heap_delete(bitmap);
    return QV_OK;
}

int QV_lock(Bitmap* bitmap) { return lock_counted(bitmap, &Bitmap::pixels, QV_BitmapDestroyed); }

int QV_unlock(Bitmap* bitmap) { return unlock_counted(bitmap); }

int QV_getBitmapSize(Bitmap* bitmap, int32_t* size) {
    if (any_bad(bitmap, size)) return QV_IllegalParameter;
    if (is_packed(*bitmap)) return measure_packed(*bitmap, *size);
    *size = static_cast<std::int32_t>(std::int64_t{bitmap->pitch} * bitmap->height);
    return QV_OK;
}
