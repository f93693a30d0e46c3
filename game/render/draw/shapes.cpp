#include "game/render/draw/shapes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace orvo {
namespace {

constexpr int kDashLength = 4;
constexpr int kCallsPerDashStep = 20;
constexpr int kDashFreeBottomRows = 32;

Pixel dash_base_colour = kBlack;
int dash_base_counter = 0;

struct EdgeColours {
    Pixel top;
    Pixel right;
    Pixel bottom;
    Pixel left;
};

// Moves the rectangle's corner onto the screen, and then cuts what sticks out. None when nothing is left.
std::optional<Rect> fit_on_screen(int x, int y, int width, int height) {
    x = std::max(x, 0);
    y = std::max(y, 0);
    width = std::min(width, screen_width - x);
    height = std::min(height, screen_height - y);
    if (width <= 0 || height <= 0) return std::nullopt;
    return Rect{x, y, width, height};
}

// A frame that starts off the screen's left or top is moved onto it and keeps its size, so its far side may then lie
// off the screen; one that starts on the screen is cut at the far edge.
void fit_frame_side(int& start, int& length, int screen_length) {
    if (start <= 0) {
        start = 0;
    } else if (start + length >= screen_length) {
        length = screen_length - start;
    }
}

void draw_edges(Rect rect, EdgeColours colours) {
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    draw_line(rect.x, rect.y, right, rect.y, colours.top);
    draw_line(right, rect.y, right, bottom, colours.right);
    draw_line(rect.x, bottom, right, bottom, colours.bottom);
    draw_line(rect.x, rect.y, rect.x, bottom, colours.left);
}

void draw_frame(int x, int y, int width, int height, EdgeColours colours) {
    fit_frame_side(x, width, screen_width);
    fit_frame_side(y, height, screen_height);
    if (width > 0 && height > 0) draw_edges({x, y, width, height}, colours);
}

template <class Visit>
void for_each_row(int x, int y, int width, int height, Visit visit) {
    const auto rect = fit_on_screen(x, y, width, height);
    if (!rect) return;
    for (int row = 0; row < rect->height; ++row) visit(std::span(pixel_address(rect->x, rect->y + row), rect->width));
}

Pixel next_dash_colour(Pixel colour) {
    if (colour == kRed) return kBlack;
    return colour == kBlack ? kWhite : kRed;
}

// Counts the points that are clipped away too, so that the pattern stays in place.
class DashPen {
public:
    void put_dash_pixel(int x, int y) {
        if (point_in_clip_rect(x, y) && y < screen_height - kDashFreeBottomRows) put_pixel(x, y, colour_);
        if (++drawn_ < kDashLength) return;
        drawn_ = 0;
        colour_ = next_dash_colour(colour_);
    }

private:
    Pixel colour_ = dash_base_colour;
    int drawn_ = 0;
};

}  // namespace

void draw_line(int x0, int y0, int x1, int y1, Pixel colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int step_x = x0 < x1 ? 1 : -1;
    const int step_y = y0 < y1 ? 1 : -1;
    for (int error = dx + dy;;) {
        put_pixel(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += step_y;
        }
    }
}

void draw_rect_outline(int x, int y, int width, int height, Pixel colour) {
    if (const auto rect = fit_on_screen(x, y, width, height)) draw_edges(*rect, {colour, colour, colour, colour});
}

void draw_rect_sunken(int x, int y, int width, int height) {
    draw_frame(x, y, width, height, {kFrameGrey, kWhite, kWhite, kFrameGrey});
}

void draw_rect_raised(int x, int y, int width, int height) {
    draw_frame(x, y, width, height, {kWhite, kFrameGrey, kFrameGrey, kWhite});
}

void fill_rect(int x, int y, int width, int height, Pixel colour) {
    for_each_row(x, y, width, height, [=](std::span<Pixel> row) { std::fill(row.begin(), row.end(), colour); });
}

void fill_rect_and_mask(int x, int y, int width, int height, Pixel mask) {
    for_each_row(x, y, width, height, [=](std::span<Pixel> row) {
        for (Pixel& pixel : row) pixel &= mask;
    });
}

void grey_rect(int x, int y, int width, int height, int shift) {
    const Span columns = clip_span_x(x, width);
    const Span rows = clip_span_y(y, height);
    for_each_row(columns.start, rows.start, columns.length, rows.length, [=](std::span<Pixel> row) {
        for (Pixel& pixel : row) {
            const int level = grey_level(pixel) >> shift;
            pixel = pixel_from_channels(level, level, level);
        }
    });
}

void draw_marching_outline(int x, int y, int width, int height) {
    DashPen pen;
    for (const int row : {y, y + height - 1}) {
        for (int i = 0; i < width; ++i) pen.put_dash_pixel(x + i, row);
    }
    for (const int column : {x, x + width - 1}) {
        for (int i = 0; i < height; ++i) pen.put_dash_pixel(column, y + i);
    }
}

void step_marching_colour() {
    if (++dash_base_counter < kCallsPerDashStep) return;
    dash_base_counter = 0;
    dash_base_colour = next_dash_colour(dash_base_colour);
}

}  // namespace orvo
