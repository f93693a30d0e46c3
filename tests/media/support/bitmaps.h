#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rastel.h"

inline const BitmapMethodTable* builtin_methods() {
    static const BitmapMethodTable table = [] {
        BitmapMethodTable filled;
        QV_getBitmapInterface(&filled, nullptr, nullptr, false);
        return filled;
    }();
    return &table;
}

struct TestBitmapDelete {
    void operator()(Bitmap* bitmap) const {
        EXPECT_EQ(bitmap->lockCount, 0u);
        EXPECT_EQ(QV_deleteBitmap(bitmap), QV_OK);
    }
};
using TestBitmap = std::unique_ptr<Bitmap, TestBitmapDelete>;

// Filled row by row with `pixels`, and then with zeros.
inline TestBitmap make_bitmap(int width, int height, uint32_t format, const std::vector<uint32_t>& pixels = {}) {
    Bitmap* made = nullptr;
    EXPECT_EQ(QV_createBitmap(&made, width, height, format, 0, 0, builtin_methods()), QV_OK);
    if (!(format & QV_PACKED)) std::fill_n(made->pixels, made->pitch * height, 0);
    for (int i = 0; uint32_t pixel : pixels) {
        QV_setPixel(made, i % width, i / width, pixel);
        ++i;
    }
    return TestBitmap(made);
}

inline TestBitmap converted(Bitmap* bitmap, uint32_t format, decltype(QV_convertBitmap)* convert = QV_convertBitmap) {
    Bitmap* made = nullptr;
    EXPECT_EQ(convert(&made, bitmap, format), QV_OK);
    return TestBitmap(made);
}

inline std::vector<uint32_t> pixels_of(Bitmap* bitmap) {
    std::vector<uint32_t> pixels;
    for (int i = 0; i < bitmap->width * bitmap->height; ++i)
        pixels.push_back(QV_getPixel(bitmap, i % bitmap->width, i / bitmap->width));
    return pixels;
}

// Not null, but it fails the libraries' pointer checks.
template <class T>
T* destroyed_pointer() {
    return reinterpret_cast<T*>(0x100);
}
