#pragma once

// Pixels of the back buffer, and the clip rectangle.

#include <cstdint>
#include <span>

#include "game/shell/base/display.h"
#include "game/shell/base/geometry.h"
#include "game/shell/base/screen.h"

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

// These two take each channel as five bits.
constexpr Pixel pixel_from_channels(int red, int green, int blue) {
    return static_cast<Pixel>(red << 11 | green << 6 | blue);
}

constexpr int grey_level(Pixel pixel) { return ((pixel >> 11) + (pixel >> 6 & 0x1F) + (pixel & 0x1F)) / 3; }

inline bool is_on_screen(int x, int y) { return x >= 0 && y >= 0 && x < screen_width && y < screen_height; }

// Unchecked.
inline Pixel* pixel_address(int x, int y) { return back_buffer + y * screen_width + x; }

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

// A stretch of columns or of rows.
struct Span {
    int start = 0;
    int length = 0;
};

// The part that lies inside the clip rectangle; without length when there is none.
Span clip_span_x(int start, int length);
Span clip_span_y(int start, int length);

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
