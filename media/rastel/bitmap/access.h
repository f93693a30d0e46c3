#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "media/base/pointers.h"
#include "media/rastel/bitmap/formats.h"

// How every operation reaches a bitmap's pixels: through the bitmap's own method table, and unpacked.
namespace qv {

// The table of the bitmaps that the library makes for itself.
extern BitmapMethodTable builtinBitmapMethods;

// A driver's table may lack an entry.
template <class Entry, class... Arguments>
int call(Entry* entry, Arguments... arguments) {
    return entry ? entry(arguments...) : QV_FunctionNotSupported;
}

// One depth for all that is drawn, and the z-buffer that it is tested against.
struct DepthTest {
    Bitmap* buffer;
    int z;
};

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
        if (const int status = lock(bitmap)) return status;
        return pixels_status();
    }

    // Only locks; the pixels are looked at apart.
    [[nodiscard]] int lock(Bitmap& bitmap) {
        if (is_bad_write_ptr(bitmap.methods)) return QV_MethodTableDestroyed;
        if (const int status = bitmap.methods->lock(&bitmap)) return status;
        locked_ = &bitmap;
        return QV_OK;
    }

    int pixels_status() const { return locked_ && is_bad_write_ptr(locked_->pixels) ? QV_BitmapDestroyed : QV_OK; }

    int release() {
        Bitmap* bitmap = std::exchange(locked_, nullptr);
        return bitmap ? bitmap->methods->unlock(bitmap) : QV_OK;
    }

private:
    Bitmap* locked_ = nullptr;
};

// Holds several bitmaps locked, and unlocks them in the order in which they were locked.
class BitmapLocks {
public:
    ~BitmapLocks() {
        for (BitmapLock& lock : locks_) lock.release();
    }

    // Passes over null pointers, and stops at the first failure.
    [[nodiscard]] int acquire(std::initializer_list<Bitmap*> bitmaps) {
        for (Bitmap* bitmap : bitmaps) {
            if (const int status = bitmap ? locks_[used_++].acquire(*bitmap) : QV_OK) return status;
        }
        return QV_OK;
    }

    // Locks them all first, and only then looks at their pixels.
    [[nodiscard]] int acquire_before_testing(std::initializer_list<Bitmap*> bitmaps) {
        if (const int status = lock(bitmaps)) return status;
        return pixels_status();
    }

    // Locks each, passing over null pointers, without looking at its pixels yet. Stops at the first failure.
    [[nodiscard]] int lock(std::initializer_list<Bitmap*> bitmaps) {
        for (Bitmap* bitmap : bitmaps) {
            if (const int status = bitmap ? locks_[used_++].lock(*bitmap) : QV_OK) return status;
        }
        return QV_OK;
    }

    // Tests the pixels of every bitmap locked so far, in the order of locking.
    [[nodiscard]] int pixels_status() const {
        for (int i = 0; i < used_; ++i) {
            if (const int status = locks_[i].pixels_status()) return status;
        }
        return QV_OK;
    }

private:
    static constexpr int kMostBitmaps = 5;
    BitmapLock locks_[kMostBitmaps];
    int used_ = 0;
};

// Decodes one packed row into room for `width` pixels. Returns where its runs end in the bitmap's pixels.
std::uint32_t unpack_row(const Bitmap& packed, int y, std::uint8_t* row);

// Gives a plain copy, locked once.
int unpack_packed_bitmap(OwnedBitmap& out, const Bitmap* packed);

// Replaces the packed bitmap's rows with the temporary's, and deletes that. A failure leaves the bitmap as it was.
int pack_bitmap_rows(Bitmap* packed, OwnedBitmap temporary);

// Runs `change(Bitmap&)`, which returns a status, on a locked bitmap. A packed one is changed through a plain copy,
// which is packed back on success.
template <class Change>
int change_locked(Bitmap& bitmap, Change change) {
    if (!is_packed(bitmap)) return change(bitmap);
    OwnedBitmap plain;
    if (const int status = unpack_packed_bitmap(plain, &bitmap)) return status;
    if (const int status = change(*plain)) return status;
    return pack_bitmap_rows(&bitmap, std::move(plain));
}

// Locks a bitmap and runs `look(Bitmap&)` on it, or on a plain copy when it is packed.
template <class Look>
int read_pixels(Bitmap& bitmap, Look look) {
    BitmapLock lock;
    if (const int status = lock.acquire(bitmap)) return status;
    if (!is_packed(bitmap)) return look(bitmap);
    OwnedBitmap plain;
    const int status = unpack_packed_bitmap(plain, &bitmap);
    return status ? status : look(*plain);
}

// Locks a bitmap and runs `change` on it, or on its plain copy when it is packed.
template <class Change>
int change_pixels(Bitmap& bitmap, Change change) {
    BitmapLock lock;
    if (const int status = lock.acquire(bitmap)) return status;
    return change_locked(bitmap, change);
}

}  // namespace qv
