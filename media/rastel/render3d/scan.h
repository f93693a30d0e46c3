#pragma once

#include <array>
#include <cstdint>

#include "media/rastel/render3d/numbers.h"

// Cuts a triangle into the spans of its rows.
namespace qv {

constexpr int kFractionBits = 16;

// A shade counts in steps of a 5-bit channel, with this many bits of fraction for blue, green and red.
constexpr std::array<int, kShadeChannels> kShadeFractionBits{16, 21, 26};

// What is interpolated over a triangle, in fixed point.
struct ScanValues {
    std::int64_t x, u, v;
    std::array<std::int64_t, kShadeChannels> shade;

    void advance(const ScanValues& step, std::int64_t times = 1) {
        x += step.x * times;
        u += step.u * times;
        v += step.v * times;
        for (int channel = 0; channel < kShadeChannels; ++channel) shade[channel] += step.shade[channel] * times;
    }
};

// The way is divided by the number of rows or pixels on it, both ends counted, so a walk stops just short of `to`.
inline ScanValues step_between(const ScanValues& from, const ScanValues& to, int count) {
    const auto share = [count](std::int64_t a, std::int64_t b) { return (b - a) / count; };
    return {share(from.x, to.x),
            share(from.u, to.u),
            share(from.v, to.v),
            {share(from.shade[kBlue], to.shade[kBlue]), share(from.shade[kGreen], to.shade[kGreen]),
             share(from.shade[kRed], to.shade[kRed])}};
}

struct ScanVertex {
    int y;
    ScanValues values;
};

using ScanTriangle = std::array<ScanVertex, 3>;

// Orders the vertices from the top down, and those of a flat top from the left. False when there is nothing to draw.
inline bool sort_triangle_vertices(ScanTriangle& vertices, bool& flatTop) {
    int top = vertices[0].y > vertices[1].y ? 1 : 0;
    if (vertices[top].y > vertices[2].y) top = 2;
    std::rotate(vertices.begin(), vertices.begin() + top, vertices.end());
    auto& [first, second, third] = vertices;
    if (second.y > third.y) std::swap(second, third);
    flatTop = first.y == second.y;
    if (!flatTop) return true;
    if (first.values.x > second.values.x) std::swap(first, second);
    return third.y != first.y && first.values.x != second.values.x;
}

class ScanEdge {
public:
    ScanEdge(const ScanVertex& from, const ScanVertex& to)
        : top_(from.y), start_(from.values), step_(step_between(from.values, to.values, to.y - from.y + 1)) {}

    std::int64_t slope() const { return step_.x; }

    ScanValues at(int y) const {
        ScanValues values = start_;
        values.advance(step_, y - top_);
        return values;
    }

private:
    int top_;
    ScanValues start_, step_;
};

struct Span {
    ScanValues left, right;

    static Span between(const ScanValues& a, const ScanValues& b, bool a_is_left) {
        return a_is_left ? Span{a, b} : Span{b, a};
    }

    bool is_reversed() const { return right.x < left.x; }
    bool holds(const Span& other) const { return left.x <= other.left.x && other.right.x <= right.x; }
};

// Calls `fill(y, span)` for the rows `first` to `last` of a sorted triangle.
template <class Fill>
void scan_triangle(const ScanTriangle& vertices, bool flatTop, int first, int last, Fill fill) {
    const auto& [top, middle, bottom] = vertices;
    const ScanEdge longest(top, bottom), lower(middle, bottom);
    if (flatTop) {
        for (int y = first; y <= last; ++y) fill(y, Span{longest.at(y), lower.at(y)});
        return;
    }
    const ScanEdge upper(top, middle);
    const bool bends_left = upper.slope() <= longest.slope();
    for (int y = first; y <= std::min(middle.y, last); ++y)
        fill(y, Span::between(upper.at(y), longest.at(y), bends_left));

    // The lower edge takes over one row below its vertex, while a neighbour that shares it may walk it from the
    // vertex's own row. Where that would leave a crack between the two, the span follows the neighbour's edge.
    const bool middle_is_left =
        (middle.values.x - top.values.x) * (bottom.y - top.y) < (bottom.values.x - top.values.x) * (middle.y - top.y);
    for (int y = std::max(middle.y + 1, first); y <= last; ++y) {
        const ScanValues opposite = longest.at(y);
        const Span own = Span::between(lower.at(y - 1), opposite, bends_left);
        const Span shared = Span::between(lower.at(y), opposite, middle_is_left);
        fill(y, shared.is_reversed() || own.holds(shared) ? own : shared);
    }
}

}  // namespace qv
