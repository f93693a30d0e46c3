#include "game/render/draw/canvas.h"

#include <algorithm>

namespace orvo {

namespace {

ClipRect clip;

// Calls visit(x, y, index in the block) for each pixel of the area that both the screen and the block have.
template <class Visit>
void for_each_block_pixel(Rect area, std::size_t block_size, Visit visit) {
    std::size_t index = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width && index < block_size; ++x, ++index) {
            if (is_on_screen(x, y)) visit(x, y, index);
        }
    }
}

Span clip_span(int start, int length, int low, int high) {
    const int first = std::max(start, low);
    return {first, std::max(std::min(start + length, high) - first, 0)};
}

}  // namespace

const ClipRect& clip_rect() { return clip; }

void set_clip_rect(ClipRect rect) {
    clip.left = std::clamp(rect.left, 0, screen_width);
    clip.top = std::clamp(rect.top, 0, screen_height);
    clip.right = std::clamp(rect.right, clip.left, screen_width);
    clip.bottom = std::clamp(rect.bottom, clip.top, screen_height);
}

void reset_clip_rect() { clip = {0, 0, screen_width, screen_height}; }

bool point_in_clip_rect(int x, int y) { return x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom; }

Span clip_span_x(int start, int length) { return clip_span(start, length, clip.left, clip.right); }

Span clip_span_y(int start, int length) { return clip_span(start, length, clip.top, clip.bottom); }

void put_pixel(int x, int y, Pixel colour) {
    if (is_on_screen(x, y)) *pixel_address(x, y) = colour;
}

void and_pixel(int x, int y, Pixel mask) {
    if (is_on_screen(x, y)) *pixel_address(x, y) &= mask;
}

void or_pixel(int x, int y, Pixel bits) {
    if (is_on_screen(x, y)) *pixel_address(x, y) |= bits;
}

Pixel get_pixel_masked(int x, int y, Pixel mask) { return is_on_screen(x, y) ? *pixel_address(x, y) & mask : kBlack; }

void get_screen_block(Rect area, std::span<Pixel> block) {
    for_each_block_pixel(area, block.size(), [&](int x, int y, std::size_t i) { block[i] = *pixel_address(x, y); });
}

void put_screen_block(Rect area, std::span<const Pixel> block) {
    for_each_block_pixel(area, block.size(), [&](int x, int y, std::size_t i) { *pixel_address(x, y) = block[i]; });
}

}  // namespace orvo
