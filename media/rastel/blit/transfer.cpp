// The routine that all blits share. It finds the source pixels of each destination row, by runs or by sampling, and
// passes them through the key, the depth test and the conversion to the loops that write them.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

#include "media/base/heap.h"
#include "media/rastel/bitmap/access.h"
#include "media/rastel/bitmap/runs.h"
#include "media/rastel/blit/blit.h"
#include "media/rastel/blit/sampling.h"
#include "media/rastel/blit/spans.h"

namespace qv {
namespace {

constexpr int kLargestPixelBytes = 3;

// Source pixels for a stretch of a destination row, in span_format of the source, with their bytes of the two maps.
struct Samples {
    int x, y, count;  // x and y count from the corner of the destination rectangle
    const std::uint8_t* pixels;
    const std::uint8_t* weights;
    const std::uint8_t* depths;
};

const std::uint8_t* map_at(const std::optional<Bitmap*>& map, int x, int y) {
    return map ? row_of(**map, y) + x : nullptr;
}

class Transfer {
public:
    Transfer(const Blit& blit, const BlitRules& rules)
        : blit_(blit),
          rules_(rules),
          from_format_(pixel_format(*blit.src)),
          to_format_(pixel_format(*blit.dst)),
          from_bytes_(whole_bytes_per_pixel(span_format(from_format_))) {}

    int run() {
        if (const int status = prepare()) return status;
        const bool drawable = to_format_ == QV_FORMAT_1BIT || whole_bytes_per_pixel(to_format_) > 0;
        if (blit_.to.empty() || !drawable) return QV_OK;
        if (blit_.to.width != blit_.from.width || blit_.to.height != blit_.from.height) return draw_scaled();
        if (is_plain_copy() && !is_packed(*blit_.src)) return copy_rows();
        if (draws_as_one_block()) {
            draw({0, 0, blit_.to.width * blit_.to.height, row_of(*blit_.src, blit_.from.y),
                  map_at(blit_.alpha_map, 0, blit_.from.y), nullptr});
            return QV_OK;
        }
        for (int y = 0; y < blit_.to.height; ++y) {
            for_each_run(*blit_.src, blit_.from.x, blit_.from.y + y, blit_.from.width,
                         [&](const Run& run) { draw_run(y, run); });
        }
        return QV_OK;
    }

private:
    int prepare() {
        if (lacks_row_offsets(*blit_.src)) return QV_BitmapDestroyed;
        if (rules_.path == BlitPath::Paletted) return palette_in_format(*blit_.src, to_format_, colours_);
        const bool lacks_any = lacks_palette(*blit_.src) || lacks_palette(*blit_.dst);
        return rules_.path == BlitPath::Mixed && lacks_any ? QV_PaletteDestroyed : QV_OK;
    }

    // Whether source pixels go to the writing loops untouched, and so in spans of any length.
    bool is_direct() const { return rules_.path == BlitPath::SameFormat && !blit_.z_buffer; }

    bool is_plain_copy() const { return is_direct() && !blit_.transparent && !blit_.blends(); }

    // Whether whole rows lie end to end in the source, the destination and the alpha map, apart from each other, so
    // that the rectangle can be drawn as one span, without the cost of starting each row.
    bool draws_as_one_block() const {
        const Bitmap &from = *blit_.src, &to = *blit_.dst;
        if (!is_direct() || is_packed(from) || from_format_ == QV_FORMAT_1BIT || to_format_ == QV_FORMAT_1BIT)
            return false;
        const std::int64_t row_bytes = std::int64_t{blit_.to.width} * from_bytes_;
        const bool end_to_end = from.pitch == row_bytes && to.pitch == row_bytes &&
                                (!blit_.alpha_map || (*blit_.alpha_map)->pitch == blit_.to.width);
        if (!end_to_end || rectangles_overlap()) return false;
        return !blit_.alpha_map || (!bitmaps_share_rows(**blit_.alpha_map, blit_.from, to, blit_.to));
    }

    // Row by row, as the spans would, or as one block where the rows lie end to end in both bitmaps and apart.
    int copy_rows() {
        const Bitmap &from = *blit_.src, &to = *blit_.dst;
        const std::ptrdiff_t row_bytes = std::ptrdiff_t{blit_.to.width} * from_bytes_;
        const std::uint8_t* in = row_of(from, blit_.from.y) + std::ptrdiff_t{blit_.from.x} * from_bytes_;
        std::uint8_t* out = row_of(to, blit_.to.y) + std::ptrdiff_t{blit_.to.x} * from_bytes_;
        const std::ptrdiff_t block = row_bytes * blit_.to.height;
        const auto start_in = reinterpret_cast<std::uintptr_t>(in), start_out = reinterpret_cast<std::uintptr_t>(out);
        const bool apart = start_in + block <= start_out || start_out + block <= start_in;
        if (from.pitch == row_bytes && to.pitch == row_bytes && apart) {
            std::memcpy(out, in, block);
            return QV_OK;
        }
        // Only rows that share memory can draw over what they still have to read.
        const bool smears = rules_.reads_as_drawn && !apart;
        for (int y = 0; y < blit_.to.height; ++y, in += from.pitch, out += to.pitch) {
            const std::uintptr_t ahead = reinterpret_cast<std::uintptr_t>(out) - reinterpret_cast<std::uintptr_t>(in);
            if (smears && ahead > 0 && ahead < static_cast<std::uintptr_t>(row_bytes))
                copy_forward(out, in, row_bytes, static_cast<std::ptrdiff_t>(ahead));
            else
                std::memmove(out, in, row_bytes);
        }
        return QV_OK;
    }

    // A row drawn a little to the right of the row it reads, from the left: each pixel reads the ones before it as
    // this copy has drawn them, so that the first pixels repeat.
    void copy_forward(std::uint8_t* out, const std::uint8_t* in, std::ptrdiff_t row_bytes, std::ptrdiff_t ahead) const {
        if (ahead >= from_bytes_) {
            // A piece no longer than the distance never overlaps the bytes it is read from.
            for (std::ptrdiff_t done = 0; done < row_bytes; done += ahead)
                std::memcpy(out + done, in + done, std::min(ahead, row_bytes - done));
            return;
        }
        for (std::ptrdiff_t done = 0; done < row_bytes; done += from_bytes_) {
            std::uint8_t pixel[kLargestPixelBytes];
            std::memcpy(pixel, in + done, from_bytes_);
            std::memcpy(out + done, pixel, from_bytes_);
        }
    }

    void draw_run(int y, const Run& run) {
        if (blit_.transparent && rules_.path != BlitPath::Mixed && run.repeats_zero(from_format_)) return;
        const bool in_place = !run.repeated && from_format_ != QV_FORMAT_1BIT;
        const int longest = draws_over_its_source(y, blit_.from.y + y) ? 1
                            : in_place && is_direct()                  ? run.count
                                                                       : kLongestSpan;
        for (int done = 0; done < run.count; done += longest) {
            const int x = run.offset + done, count = std::min(longest, run.count - done);
            if (run.repeated)
                fill_pixels(pixels_, from_format_, 0, count, run.value(from_format_, 0));
            else if (!in_place)
                sample(pixels_, run.pixels, from_format_, fixed(run.first + done), fixed(1), count);
            const int from_x = blit_.from.x + x, from_y = blit_.from.y + y;
            draw({x, y, count, in_place ? run.pixels + std::ptrdiff_t{run.first + done} * from_bytes_ : pixels_,
                  map_at(blit_.alpha_map, from_x, from_y), map_at(blit_.z_map, from_x, from_y)});
        }
    }

    int draw_scaled() {
        const Bitmap& src = *blit_.src;
        Owned<std::uint8_t[]> unpacked;
        if (is_packed(src)) {
            unpacked = allocate_zeroed<std::uint8_t>(std::int64_t{src.width} * std::max(from_bytes_, 1));
            if (!unpacked) return QV_OutOfMemory;
        }
        const bool plain_copy = is_plain_copy();
        overlapping_ = !unpacked && rectangles_overlap();
        const RowSampler sampler(from_format_, fixed(blit_.from.x), step_x(), plain_copy ? blit_.to.width : 0,
                                 src.width);
        const std::int64_t step_y = fixed(blit_.from.height) / blit_.to.height;
        const auto source_row = [&](int y) { return blit_.from.y + static_cast<int>(y * step_y >> kFractionBits); };
        // A copy apart from its source whose shuffles all take the same order samples every row in one loop.
        if (plain_copy && !unpacked && !overlapping_ &&
            sampler.sample_rows({row_of(*blit_.dst, blit_.to.y) + std::ptrdiff_t{blit_.to.x} * from_bytes_,
                                 blit_.dst->pitch, row_of(src, blit_.from.y), src.pitch, step_y, blit_.to.height}))
            return QV_OK;
        for (int y = 0, previous = -1; y < blit_.to.height; ++y) {
            const int from_y = source_row(y);
            // A row that the one above was drawn from may since have been drawn over.
            const bool same_again = std::exchange(previous, from_y) == from_y && !overlapping_;
            if (unpacked && !same_again) unpack_row(src, from_y, unpacked.get());
            const std::uint8_t* row = unpacked ? unpacked.get() : row_of(src, from_y);
            if (!plain_copy) {
                draw_scaled_row(y, row, from_y);
                continue;
            }
            // A sampled row whose samples the next row repeats writes them there too.
            const bool twice = !same_again && !overlapping_ && y + 1 < blit_.to.height && source_row(y + 1) == from_y;
            copy_scaled_row(y, row, same_again, twice, sampler);
            y += twice;
        }
        return QV_OK;
    }

    std::int64_t step_x() const { return fixed(blit_.from.width) / blit_.to.width; }

    // Whether the rows of the two rectangles share memory, as in a blit within one bitmap.
    bool rectangles_overlap() const { return bitmaps_share_rows(*blit_.src, blit_.from, *blit_.dst, blit_.to); }

    static bool bitmaps_share_rows(const Bitmap& a, const Rect& in_a, const Bitmap& b, const Rect& in_b) {
        const auto rows = [](const Bitmap& bitmap, const Rect& area) {
            const std::uint8_t *first = row_of(bitmap, area.y), *last = row_of(bitmap, area.y + area.height - 1);
            return std::pair{std::min(first, last), std::max(first, last) + std::abs(bitmap.pitch)};
        };
        const auto [a_start, a_end] = rows(a, in_a);
        const auto [b_start, b_end] = rows(b, in_b);
        return std::less<>{}(a_start, b_end) && std::less<>{}(b_start, a_end);
    }

    // With `twice`, the row below takes the same samples.
    void copy_scaled_row(int y, const std::uint8_t* row, bool same_as_above, bool twice, const RowSampler& sampler) {
        const auto row_out = [&](int at) {
            return row_of(*blit_.dst, blit_.to.y + at) + std::ptrdiff_t{blit_.to.x} * from_bytes_;
        };
        std::uint8_t* out = row_out(y);
        if (same_as_above)
            std::memmove(out, out - blit_.dst->pitch, std::ptrdiff_t{blit_.to.width} * from_bytes_);
        else
            sampler.sample(out, row, twice ? row_out(y + 1) : nullptr);
    }

    // Whether a row of the destination lies over the source row that it takes its pixels from.
    bool draws_over_its_source(int y, int from_y) const {
        const Bitmap &from = *blit_.src, &to = *blit_.dst;
        if (!rules_.reads_as_drawn || is_packed(from)) return false;
        const auto read = reinterpret_cast<std::uintptr_t>(row_of(from, from_y));
        const auto drawn = reinterpret_cast<std::uintptr_t>(row_of(to, blit_.to.y + y));
        return read < drawn + std::abs(to.pitch) && drawn < read + std::abs(from.pitch);
    }

    void draw_scaled_row(int y, const std::uint8_t* row, int from_y) {
        const std::int64_t step = step_x();
        SpanBytes weights, depths;
        // Within one bitmap a pixel is read only after every pixel to its left has been drawn.
        const int longest = overlapping_ ? 1 : kLongestSpan;
        for (int x = 0; x < blit_.to.width; x += longest) {
            const int count = std::min(longest, blit_.to.width - x);
            const auto sampled = [&](std::uint8_t* out, const std::uint8_t* from, std::uint32_t format) {
                if (from) sample(out, from, format, fixed(blit_.from.x) + x * step, step, count);
                return from ? out : nullptr;
            };
            draw({x, y, count, sampled(pixels_, row, from_format_),
                  sampled(weights, map_at(blit_.alpha_map, 0, from_y), QV_FORMAT_GREY),
                  sampled(depths, map_at(blit_.z_map, 0, from_y), QV_FORMAT_GREY)});
        }
    }

    void draw(const Samples& samples) {
        Span span{row_of(*blit_.dst, blit_.to.y + samples.y), blit_.to.x + samples.x, samples.count, samples.pixels};
        span.weights = samples.weights;
        span.alpha = blit_.alpha.value_or(0);
        if (is_direct()) {
            span.skips_zero = blit_.transparent;
        } else {
            if (blit_.transparent || blit_.z_buffer) span.shown = find_shown(samples);
            span.fresh = converted(samples, span.shown);
        }
        draw_span(to_format_, rules_.blend, span);
    }

    Rgb colour_of(const Samples& samples, int i) const {
        return decode_pixel(from_format_, read_pixel(samples.pixels, span_format(from_format_), i), blit_.src->palette,
                            rules_.conversion);
    }

    const std::uint8_t* find_shown(const Samples& samples) {
        std::fill_n(shown_, samples.count, true);
        if (!rules_.key_stores_depth) hide_keys(samples);
        if (blit_.z_buffer) {
            std::uint8_t* stored = row_of(**blit_.z_buffer, blit_.to.y + samples.y) + blit_.to.x + samples.x;
            test_depths(stored, samples.count, samples.depths, blit_.z, shown_);
        }
        if (rules_.key_stores_depth) hide_keys(samples);
        return shown_;
    }

    void hide_keys(const Samples& samples) {
        if (!blit_.transparent) return;
        if (rules_.path == BlitPath::Mixed) {
            for (int i = 0; i < samples.count; ++i) shown_[i] = shown_[i] && !colour_of(samples, i).is_black();
            return;
        }
        with_pixel_size(from_format_, [&, in = samples.pixels, count = samples.count]<int Bytes>() {
            for (int i = 0; i < count; ++i) shown_[i] &= load_pixel<Bytes>(in, i) != 0;
        });
    }

    const std::uint8_t* converted(const Samples& samples, const std::uint8_t* shown) {
        if (rules_.path == BlitPath::SameFormat) return samples.pixels;
        if (rules_.path == BlitPath::Paletted) {
            with_pixel_size(to_format_,
                            [&, in = samples.pixels, count = samples.count, colours = colours_]<int Bytes>() {
                                for (int i = 0; i < count; ++i)
                                    store_pixel<Bytes>(fresh_, i, load_pixel<Bytes>(colours, in[i]));
                            });
            return fresh_;
        }
        for (int i = 0; i < samples.count; ++i) {
            const bool hidden = shown && !shown[i];
            write_pixel(
                fresh_, span_format(to_format_), i,
                hidden ? 0 : encode_pixel(to_format_, colour_of(samples, i), blit_.dst->palette, rules_.conversion));
        }
        return fresh_;
    }

    const Blit& blit_;
    const BlitRules& rules_;
    const std::uint32_t from_format_, to_format_;
    const int from_bytes_;
    const std::uint8_t* colours_ = nullptr;  // on the paletted path: the palette in the destination's format
    bool overlapping_ = false;               // of a scaled blit
    SpanPixels pixels_, fresh_;
    SpanBytes shown_;
};

}  // namespace

int transfer(const Blit& blit, const BlitRules& rules) { return Transfer(blit, rules).run(); }

}  // namespace qv
