#pragma once

#include <algorithm>

#include "media/base/pointers.h"
#include "media/base/run_length.h"
#include "media/rastel/bitmap/formats.h"

namespace qv {

// Neighbouring pixels of one row, where they are stored.
struct Run {
    int offset;  // from the left edge of the window that is walked
    int count;
    const std::uint8_t* pixels;
    int first;      // the run begins with this pixel of `pixels`
    bool repeated;  // and that one stands for all

    std::uint32_t value(std::uint32_t format, int i) const {
        return read_pixel(pixels, format, repeated ? first : first + i);
    }
    bool repeats_zero(std::uint32_t format) const { return repeated && value(format, 0) == 0; }
};

// Visits `width` pixels of row y, from column x on, without unpacking them. A plain row is a single run.
template <class Visit>
void for_each_run(const Bitmap& bitmap, int x, int y, int width, Visit visit) {
    if (width < 1) return;
    if (!is_packed(bitmap)) return visit(Run{0, width, row_of(bitmap, y), x, false});

    const int bytes = whole_bytes_per_pixel(bitmap.format);
    const std::uint8_t* stream = bitmap.pixels + bitmap.rowOffsets[y];
    for (int start = -x; start < width && bytes > 0;) {
        const int header = static_cast<std::int8_t>(*stream++);
        if (header == kNoOperation) continue;
        const bool repeated = header < 0;
        const int length = repeated ? 1 - header : header + 1;
        const int begin = std::max(start, 0), end = std::min(start + length, width);
        if (begin < end) visit(Run{begin, end - begin, stream, repeated ? 0 : begin - start, repeated});
        stream += repeated ? bytes : length * bytes;
        start += length;
    }
}

inline bool lacks_row_offsets(const Bitmap& bitmap) { return is_packed(bitmap) && is_bad_write_ptr(bitmap.rowOffsets); }

}  // namespace qv
