#pragma once

#include <memory>
#include <utility>

#include "media/base/pointers.h"
#include "media/rastel/bitmap/formats.h"

// How every operation reaches a bitmap's pixels: through the bitmap's own method table, and unpacked.
namespace qv {

// The table of the bitmaps that the library makes for itself.
extern BitmapMethodTable builtinBitmapMethods;

struct BitmapDelete {
    void operator()(Bitmap* bitmap) const { bitmap->methods->deleteBitmap(bitmap); }
};
using OwnedBitmap = std::unique_ptr<Bitmap, BitmapDelete>;

// Holds a bitmap locked, with good pixels, until it is released or destroyed.
class BitmapLock {
public:
    BitmapLock() = default;
    BitmapLock(const BitmapLock&) = delete;
    ~BitmapLock() { release(); }

    [[nodiscard]] int acquire(Bitmap& bitmap) {
        if (const int status = bitmap.methods->lock(&bitmap)) return status;
        locked_ = &bitmap;
        return is_bad_write_ptr(bitmap.pixels) ? QV_BitmapDestroyed : QV_OK;
    }

    int release() {
        Bitmap* bitmap = std::exchange(locked_, nullptr);
        return bitmap ? bitmap->methods->unlock(bitmap) : QV_OK;
    }

private:
    Bitmap* locked_ = nullptr;
};

// Decodes one packed row into room for `width` pixels. Returns where its runs end in the bitmap's pixels.
std::uint32_t unpack_row(const Bitmap& packed, int y, std::uint8_t* row);

// Gives a plain copy, locked once.
int unpack_packed_bitmap(OwnedBitmap& out, const Bitmap* packed);

// Replaces the packed bitmap's rows with the temporary's, and deletes that. A failure leaves the bitmap as it was.
int pack_bitmap_rows(Bitmap* packed, OwnedBitmap temporary);

// Runs `change(Bitmap&)`, which returns a status, on a plain copy of a locked, packed bitmap and packs the result back.
template <class Change>
int change_unpacked(Bitmap& packed, Change change) {
    OwnedBitmap plain;
    if (const int status = unpack_packed_bitmap(plain, &packed)) return status;
    if (const int status = change(*plain)) return status;
    return pack_bitmap_rows(&packed, std::move(plain));
}

// Locks a bitmap and runs `change` on it, or on its plain copy when it is packed.
template <class Change>
int change_pixels(Bitmap& bitmap, Change change) {
    BitmapLock lock;
    if (const int status = lock.acquire(bitmap)) return status;
    return is_packed(bitmap) ? change_unpacked(bitmap, change) : change(bitmap);
}

}  // namespace qv
