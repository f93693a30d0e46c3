#include <algorithm>
#include <cstdlib>

#include "media/base/stack.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/colour/rgb.h"

using namespace qv;

namespace {

struct Seed {
    int x, y;
};

class FloodFill {
public:
    FloodFill(Bitmap& bitmap, Seed start, int tolerance, std::uint32_t colour)
        : bitmap_(bitmap),
          format_(pixel_format(bitmap)),
          start_(start),
          tolerance_(tolerance),
          colour_(colour & value_mask(format_)),
          wanted_(pixel(start.x, start.y)),
          wanted_components_(components_of(format_, wanted_)) {}

    int run() {
        bool has_memory = fill_run(start_);
        while (has_memory && !pending_.empty()) {
            const Seed seed = pending_.pop();
            if (is_open(seed.x, seed.y)) has_memory = fill_run(seed);
        }
        return has_memory ? QV_OK : QV_OutOfMemory;
    }

private:
    std::uint32_t pixel(int x, int y) const { return read_pixel(row_of(bitmap_, y), format_, x); }

    bool matches(int x, int y) const {
        if (tolerance_ == 0) return pixel(x, y) == wanted_;
        const Rgb a = components_of(format_, pixel(x, y)), b = wanted_components_;
        return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)}) <=
               tolerance_;
    }

    // A pixel that has the fill colour may lie inside a run, but no run is entered through it.
    bool is_open(int x, int y) const { return pixel(x, y) != colour_ && matches(x, y); }

    bool fill_run(Seed seed) {
        int left = seed.x, right = seed.x;
        while (left > 0 && matches(left - 1, seed.y)) --left;
        while (right + 1 < bitmap_.width && matches(right + 1, seed.y)) ++right;
        fill_pixels(row_of(bitmap_, seed.y), format_, left, right - left + 1, colour_);
        return note_runs(left, right, seed.y - 1) && note_runs(left, right, seed.y + 1);
    }

    bool note_runs(int left, int right, int y) {
        if (y < 0 || y >= bitmap_.height) return true;
        bool in_run = false;
        for (int x = left; x <= right; ++x) {
            const bool was_in_run = std::exchange(in_run, is_open(x, y));
            if (in_run && !was_in_run && !pending_.push({x, y})) return false;
        }
        return true;
    }

    Bitmap& bitmap_;
    std::uint32_t format_;
    Seed start_;
    int tolerance_;
    std::uint32_t colour_;
    std::uint32_t wanted_;
    Rgb wanted_components_;
    Stack<Seed> pending_;
};

}  // namespace

int QV_floodFill(Bitmap* bitmap, int x, int y, int tolerance, uint32_t colour) {
    if (is_bad_write_ptr(bitmap)) return QV_IllegalParameter;
    if (!covers(*bitmap, x, y, 1, 1)) return QV_CoordinateOutOfRange;
    if (!is_byte(tolerance)) return QV_IllegalParameter;
    return change_pixels(*bitmap, [&](Bitmap& plain) -> int {
        if (whole_bytes_per_pixel(plain.format) == 0) return QV_OK;
        return FloodFill(plain, {x, y}, tolerance, colour).run();
    });
}
