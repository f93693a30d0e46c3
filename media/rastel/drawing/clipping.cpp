#include <algorithm>
#include <cstdint>

#include "rastel.h"

namespace {

using Wide = std::int64_t;

// One side of a transfer along one axis, with the inclusive limits that it is cut to.
struct Extent {
    Wide start, size;
    Wide low, high;
    Wide entry_size = size;

    void store(int* start_out, int* size_out) const {
        *start_out = static_cast<int>(start);
        *size_out = static_cast<int>(size);
    }
};

// Cuts one side to its limits and takes as much from the other, in the proportion of their sizes on entry.
bool cut(Extent& side, Extent& other) {
    const Wide before = std::max(side.low - side.start, Wide{0});
    const Wide after = std::max(side.start + side.size - 1 - side.high, Wide{0});
    if (before + after >= side.size) return false;
    const auto scaled = [&](Wide amount) { return amount * other.entry_size / side.entry_size; };
    side.start += before;
    side.size -= before + after;
    other.start += scaled(before);
    other.size -= scaled(before) + scaled(after);
    return other.size >= 1;
}

bool clip_axis(Extent& source, Extent& destination) {
    return source.size >= 1 && destination.size >= 1 && cut(source, destination) && cut(destination, source);
}

// An end of a line, as its coordinates along and across the axis that is being cut.
struct End {
    Wide& along;
    Wide& across;
};

bool clip_ends(End a, End b, Wide low, Wide high, Wide run, Wide rise) {
    if (std::min(a.along, b.along) > high || std::max(a.along, b.along) < low || high < low) return false;
    for (End end : {a, b}) {
        const Wide inside = std::clamp(end.along, low, high);
        if (inside == end.along) continue;
        // The product of two differences of 32-bit values can pass 63 bits.
        end.across += static_cast<Wide>(__extension__ static_cast<__int128>(inside - end.along) * rise / run);
        end.along = inside;
    }
    return true;
}

}  // namespace

bool QV_clipStretchRect(int dstLeft, int dstTop, int dstRight, int dstBottom, int* dx, int* dy, int* dw, int* dh,
                        int srcLeft, int srcTop, int srcRight, int srcBottom, int* sx, int* sy, int* sw, int* sh) {
    Extent from_x{*sx, *sw, srcLeft, srcRight}, to_x{*dx, *dw, dstLeft, dstRight};
    Extent from_y{*sy, *sh, srcTop, srcBottom}, to_y{*dy, *dh, dstTop, dstBottom};
    if (!clip_axis(from_x, to_x) || !clip_axis(from_y, to_y)) return false;
    from_x.store(sx, sw);
    from_y.store(sy, sh);
    to_x.store(dx, dw);
    to_y.store(dy, dh);
    return true;
}

bool QV_clipTwoRects(int dstLeft, int dstTop, int dstRight, int dstBottom, int* dx, int* dy, int* width, int* height,
                     int srcLeft, int srcTop, int srcRight, int srcBottom, int* sx, int* sy) {
    return QV_clipStretchRect(dstLeft, dstTop, dstRight, dstBottom, dx, dy, width, height, srcLeft, srcTop, srcRight,
                              srcBottom, sx, sy, width, height);
}

bool QV_clipLine(int left, int top, int right, int bottom, int* x0, int* y0, int* x1, int* y1) {
    Wide ax = *x0, ay = *y0, bx = *x1, by = *y1;
    const Wide run = bx - ax, rise = by - ay;
    if (!clip_ends({ax, ay}, {bx, by}, left, right, run, rise)) return false;
    if (!clip_ends({ay, ax}, {by, bx}, top, bottom, rise, run)) return false;
    // Rounding in the second pass can push an end out again.
    *x0 = static_cast<int>(std::clamp<Wide>(ax, left, right));
    *x1 = static_cast<int>(std::clamp<Wide>(bx, left, right));
    *y0 = static_cast<int>(ay);
    *y1 = static_cast<int>(by);
    return true;
}
