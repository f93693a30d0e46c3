#pragma once

// The one blitter: a loop over an image's rows of runs, and a rule, chosen at compile time, for what a run does to the
// pixels under it.

#include <algorithm>
#include <cstring>

#include "game/render/draw/canvas.h"
#include "game/render/sprites/pixel_runs.h"

namespace orvo {

// The visible part of a run, in the order of the screen: a mirrored one reads its source backwards.
template <bool Mirrored>
struct RunView {
    Pixel* to;
    int length;
    RunKind kind;
    const PixelRuns& image;
    int first;

    int source(int i) const { return Mirrored ? first - i : first + i; }
    Pixel pixel(int i) const { return image.pixels[source(i)]; }
    unsigned weight(int i) const { return image.weights[source(i)]; }

    void copy() const {
        const Pixel* from = image.pixels.data() + first;
        if constexpr (Mirrored) {
            std::reverse_copy(from + 1 - length, from + 1, to);
        } else {
            std::memcpy(to, from, length * sizeof(Pixel));
        }
    }
};

// Paints the image as it is meant to look.
struct PaintRule {
    static constexpr Pixel kHalvedChannels = 0x7BEF;

    template <bool Mirrored>
    void operator()(RunView<Mirrored> run) const {
        if (run.kind == RunKind::Solid) {
            run.copy();
        } else if (run.kind == RunKind::Blended) {
            for (int i = 0; i < run.length; ++i) run.to[i] = blend_pixels(run.to[i], run.pixel(i), run.weight(i));
        } else if (run.kind == RunKind::Shadow) {
            for (int i = 0; i < run.length; ++i) run.to[i] = run.to[i] >> 1 & kHalvedChannels;
        }
    }
};

// Copies every pixel, the colour key too.
struct OpaqueRule {
    template <bool Mirrored>
    void operator()(RunView<Mirrored> run) const {
        run.copy();
    }
};

// Replaces each pixel under the image's shape by change(pixel below, image's pixel).
template <class Change>
struct ShapeRule {
    Change change;

    template <bool Mirrored>
    void operator()(RunView<Mirrored> run) const {
        if (run.kind == RunKind::Keyed) return;
        for (int i = 0; i < run.length; ++i) run.to[i] = static_cast<Pixel>(change(run.to[i], run.pixel(i)));
    }
};

template <class Change>
ShapeRule(Change) -> ShapeRule<Change>;

// The part of a rectangle that lies inside the clip rectangle; without width when there is none.
inline Rect clip_blit(Rect area) {
    const ClipRect& clip = clip_rect();
    const int left = std::max(area.x, clip.left);
    const int top = std::max(area.y, clip.top);
    const int width = std::min(area.x + area.width, clip.right) - left;
    const int height = std::min(area.y + area.height, clip.bottom) - top;
    return width > 0 && height > 0 ? Rect{left, top, width, height} : Rect{};
}

template <bool Mirrored, class Rule>
void blit_rows(const PixelRuns& image, Point at, Rect visible, Rule rule) {
    const int right = visible.x + visible.width;
    const int pitch = screen_width;
    Pixel* line = pixel_address(0, visible.y);
    for (int y = visible.y; y < visible.y + visible.height; ++y, line += pitch) {
        for (const Run& run : image.row(y - at.y)) {
            const int run_left = at.x + (Mirrored ? image.width - run.x - run.length : run.x);
            const int left = std::max(run_left, visible.x);
            const int length = std::min(run_left + run.length, right) - left;
            if (length <= 0) continue;
            const int hidden = left - run_left;
            const int first = static_cast<int>(run.first) + (Mirrored ? run.length - 1 - hidden : hidden);
            rule(RunView<Mirrored>{line + left, length, run.kind, image, first});
        }
    }
}

// Gives the number of columns that lie inside the clip rectangle.
template <class Rule>
int blit(const PixelRuns& image, Point at, bool mirrored, Rule rule) {
    const Rect visible = clip_blit({at.x, at.y, image.width, image.height});
    if (visible.width == 0) return 0;
    mirrored ? blit_rows<true>(image, at, visible, rule) : blit_rows<false>(image, at, visible, rule);
    return visible.width;
}

}  // namespace orvo
