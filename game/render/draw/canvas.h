#pragma once

// The back buffer, its clip rectangle and single pixels.

#include <cstdint>
#include <span>

#include "game/shell/base/geometry.h"

namespace orvo {

// 5-6-5: red in bits 15..11, green in 10..5, blue in 4..0.
using Pixel = std::uint16_t;

constexpr Pixel kBlack = 0x0000;
constexpr Pixel kWhite = 0xFFFF;
constexpr Pixel kRed = 0xF800;
constexpr Pixel kFrameGrey = 0x8410;

// Transparent in an uncompressed image.
constexpr Pixel kColourKey = 0xF81F;

// In a run-length image with the shadow flag, darkens what lies below it.
constexpr Pixel kShadowMarker = kRed;

constexpr Pixel pixel_from_rgb(int red, int green, int blue) {
    return static_cast<Pixel>((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
}

// The surface that everything is drawn into, its rows one after another. It is empty while there is no display.
struct BackBuffer {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;

    Pixel* at(int x, int y) const { return pixels + y * width + x; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

extern BackBuffer back_buffer;

// For the display, whenever it makes or loses its surface. Opens the clip rectangle to the whole of it.
void set_back_buffer(Pixel* pixels, int width, int height);

// Images are drawn in columns left..right - 1 and rows top..bottom - 1.
struct ClipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

const ClipRect& clip_rect();

// The rectangle is cut to the back buffer.
void set_clip_rect(ClipRect rect);
void reset_clip_rect();

// Unlike the clipping of images, this includes the right and the bottom edge.
bool point_in_clip_rect(int x, int y);

// Sets the clip rectangle for a scope.
class ScopedClip {
public:
    explicit ScopedClip(ClipRect rect) : previous_(clip_rect()) { set_clip_rect(rect); }
    ~ScopedClip() { set_clip_rect(previous_); }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

private:
    ClipRect previous_;
};

// A pixel off the screen is not written, and reads as black.
void put_pixel(int x, int y, Pixel colour);
void and_pixel(int x, int y, Pixel mask);
void or_pixel(int x, int y, Pixel bits);
Pixel get_pixel_masked(int x, int y, Pixel mask);

// Copy an area of the screen to and from a block of area.width x area.height pixels.
void get_screen_block(Rect area, std::span<Pixel> block);
void put_screen_block(Rect area, std::span<const Pixel> block);

}  // namespace orvo
