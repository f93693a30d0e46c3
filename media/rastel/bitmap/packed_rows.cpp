#include "media/base/heap.h"
#include "media/base/run_length.h"
#include "media/rastel/bitmap/access.h"

namespace qv {
namespace {

template <class T>
void replace_storage(Bitmap& bitmap, T*& storage, std::uint32_t borrowed_flag, Owned<T[]> fresh) {
    if (!(bitmap.borrowedFlags & borrowed_flag)) heap_delete(storage);
    bitmap.borrowedFlags &= ~borrowed_flag;
    storage = fresh.release();
}

}  // namespace

std::uint32_t unpack_row(const Bitmap& packed, int y, std::uint8_t* row) {
    std::uint32_t position = packed.rowOffsets[y];
    decode_runs(row, packed.pixels, QV_NO_SOURCE_LIMIT, whole_bytes_per_pixel(packed.format), packed.width, position);
    return position;
}

int unpack_packed_bitmap(OwnedBitmap& out, const Bitmap* packed) {
    if (is_bad_write_ptr(packed)) return QV_IllegalParameter;
    if (any_bad(packed->pixels, packed->rowOffsets)) return QV_BitmapDestroyed;
    Bitmap* made = nullptr;
    if (const int status = QV_createBitmap(&made, packed->width, packed->height, pixel_format(*packed),
                                           packed->userWord1, packed->userWord2, &builtinBitmapMethods)) {
        return status;
    }
    OwnedBitmap plain(made);
    if (const int status = plain->methods->lock(made)) return status;
    for (int y = 0; y < plain->height; ++y) unpack_row(*packed, y, row_of(*plain, y));
    if (plain->palette && packed->palette) std::memcpy(plain->palette, packed->palette, QV_PALETTE_BYTES);
    out = std::move(plain);
    return QV_OK;
}

int pack_bitmap_rows(Bitmap* packed, OwnedBitmap temporary) {
    if (any_bad(packed, temporary.get())) return QV_IllegalParameter;
    const int bytes = whole_bytes_per_pixel(packed->format);
    const auto work = allocate<std::uint8_t>(std::int64_t{packed->width} * (bytes + 1) * packed->height);
    auto offsets = allocate<std::uint32_t>(packed->height);
    if (!work || !offsets) return QV_OutOfMemory;

    std::uint32_t size = 0;
    for (int y = 0; y < packed->height; ++y) {
        offsets[y] = size;
        size += encode_runs(&work[size], row_of(*temporary, y), packed->width, bytes);
    }
    auto pixels = allocate<std::uint8_t>(std::int64_t{size} + 1);
    if (!pixels) return QV_OutOfMemory;
    std::memcpy(pixels.get(), work.get(), size);

    Bitmap* plain = temporary.release();
    plain->methods->unlock(plain);
    if (const int status = plain->methods->deleteBitmap(plain)) return status;
    replace_storage(*packed, packed->pixels, QV_BORROWED_PIXELS, std::move(pixels));
    if (packed->borrowedFlags & QV_BORROWED_ROW_OFFSETS) {
        replace_storage(*packed, packed->rowOffsets, QV_BORROWED_ROW_OFFSETS, std::move(offsets));
    } else {
        std::memcpy(packed->rowOffsets, offsets.get(), packed->height * sizeof offsets[0]);
    }
    return QV_OK;
}

}  // namespace qv
