// Textured triangles: affine, unfiltered, Gouraud shaded, and without a depth test.

#include <optional>

#include "media/rastel/bitmap/access.h"
#include "media/rastel/bitmap/blending.h"
#include "media/rastel/render3d/channels.h"
#include "media/rastel/render3d/scan.h"
#include "media/rastel/render3d/target.h"

using namespace qv;

static_assert(sizeof(TriangleVertex) == 24);

namespace {

constexpr std::uint16_t kNeverTransparent = 1;  // set in every pixel, so that none is 0

// Of a locked texture's first level.
struct Texels {
    const std::uint8_t* pixels;
    int row_shift;
    std::int64_t last_column, last_row;

    std::uint16_t at(std::int64_t u, std::int64_t v) const {
        return load_pixel<kHighColourBytes>(pixels + (v >> kFractionBits << row_shift), u >> kFractionBits);
    }

    std::uint16_t nearest_to(std::int64_t u, std::int64_t v) const {
        return at(std::clamp<std::int64_t>(u, 0, last_column << kFractionBits),
                  std::clamp<std::int64_t>(v, 0, last_row << kFractionBits));
    }

    bool holds(const ScanValues& values) const {
        return values.u >= 0 && values.v >= 0 && values.u >> kFractionBits <= last_column &&
               values.v >> kFractionBits <= last_row;
    }
};

// The pixels of a span that lie between the clip columns.
struct SpanCursor {
    std::uint8_t* destination;
    int count;
    ScanValues values, step;
};

// Texels are fetched one by one and then shaded together, in batches of this many.
constexpr int kBatch = 32;
using Batch = std::array<std::uint16_t, kBatch>;

template <std::uint32_t Format, bool Blends>
void shade_batch(Batch& pixels, const Batch& old, const SpanCursor& cursor, std::uint16_t alpha) {
    // Unsigned, since the sums run on past the end of a span.
    std::uint32_t blue = cursor.values.shade[kBlue], green = cursor.values.shade[kGreen],
                  red = cursor.values.shade[kRed];
    const auto levels = [](std::uint32_t shade, ShadeChannel channel) {
        return static_cast<std::int16_t>(static_cast<std::int32_t>(shade) >> kShadeFractionBits[channel]);
    };
    for (int i = 0; i < kBatch; ++i) {
        std::uint16_t pixel = shaded<Format>(pixels[i], levels(blue, kBlue), levels(green, kGreen), levels(red, kRed));
        if constexpr (Blends) pixel = blend<Format, BlendForm::Shift, true>(pixel, old[i], alpha);
        pixels[i] = pixel | kNeverTransparent;
        blue += static_cast<std::uint32_t>(cursor.step.shade[kBlue]);
        green += static_cast<std::uint32_t>(cursor.step.shade[kGreen]);
        red += static_cast<std::uint32_t>(cursor.step.shade[kRed]);
    }
}

template <std::uint32_t Format, bool Blends>
void fill_span(SpanCursor cursor, const Texels& texels, bool inside_texture, std::uint16_t alpha) {
    Batch pixels{}, old{};
    for (; cursor.count > 0; cursor.count -= kBatch) {
        const int count = std::min(cursor.count, kBatch), bytes = count * kHighColourBytes;
        std::int64_t u = cursor.values.u, v = cursor.values.v;
        for (int i = 0; i < count; ++i, u += cursor.step.u, v += cursor.step.v)
            pixels[i] = inside_texture ? texels.at(u, v) : texels.nearest_to(u, v);
        if constexpr (Blends) std::memcpy(old.data(), cursor.destination, bytes);
        shade_batch<Format, Blends>(pixels, old, cursor, alpha);
        std::memcpy(cursor.destination, pixels.data(), bytes);
        cursor.destination += bytes;
        cursor.values.advance(cursor.step, count);
    }
}

struct Job {
    ScanTriangle vertices;
    bool flat_top;
    int first_row, last_row, first_column, last_column;
    Bitmap* target;
    Texels texels;
    std::uint16_t alpha;
};

template <std::uint32_t Format, bool Blends>
void draw_textured_gouraud_spans(const Job& job) {
    const bool inside_texture = std::all_of(job.vertices.begin(), job.vertices.end(),
                                            [&](const ScanVertex& vertex) { return job.texels.holds(vertex.values); });
    scan_triangle(job.vertices, job.flat_top, job.first_row, job.last_row, [&](int y, const Span& span) {
        const int start = static_cast<int>(span.left.x >> kFractionBits);
        const int count = static_cast<int>((span.right.x - span.left.x) >> kFractionBits) + 1;
        const int first = std::max(start, job.first_column), last = std::min(start + count - 1, job.last_column);
        if (first > last) return;
        SpanCursor cursor{row_of(*job.target, y) + first * kHighColourBytes, last - first + 1, span.left,
                          step_between(span.left, span.right, count)};
        cursor.values.advance(cursor.step, first - start);
        fill_span<Format, Blends>(cursor, job.texels, inside_texture, job.alpha);
    });
}

// Nothing for a vertex too far away for 16.16 numbers.
std::optional<ScanVertex> to_fixed_point(const TriangleVertex& vertex, bool integers) {
    const auto number = [=](QV_Coordinate coordinate) { return integers ? coordinate.i : double{coordinate.f}; };
    const auto is_near = [](double position) { return position > INT16_MIN - 1 && position < INT16_MAX + 1; };
    if (!is_near(number(vertex.x)) || !is_near(number(vertex.y))) return {};
    const auto fixed = [&](QV_Coordinate coordinate) {
        return std::int64_t{truncated(number(coordinate))} << kFractionBits;
    };
    ScanVertex result{truncated(number(vertex.y)), {fixed(vertex.x), fixed(vertex.u), fixed(vertex.v), {}}};
    for (int channel = 0; channel < kShadeChannels; ++channel) {
        const int levels = shade_channel(vertex.shade, channel) >> kShadeToLevelShift;
        result.values.shade[channel] = std::int64_t{levels} << kShadeFractionBits[channel];
    }
    return result;
}

// False when nothing is to be drawn. The clip rectangle is not trusted: a screen's buffers change with its mode.
bool plan(Job& job, const Device3D& device, const TriangleVertex* vertices, bool integers) {
    for (ScanVertex& converted : job.vertices) {
        const std::optional<ScanVertex> vertex = to_fixed_point(*vertices++, integers);
        if (!vertex) return false;
        converted = *vertex;
    }
    if (!sort_triangle_vertices(job.vertices, job.flat_top)) return false;
    job.first_row = std::max(job.vertices.front().y, device.clipTop);
    job.last_row = std::min({job.vertices.back().y, device.clipBottom, job.target->height - 1});
    job.first_column = device.clipLeft;
    job.last_column = std::min(device.clipRight, job.target->width - 1);
    return job.first_row <= job.last_row;
}

template <bool Blends>
int draw_triangle(Device3D* device, Texture* texture, int alpha, const TriangleVertex* vertices, bool integers) {
    if (any_bad(device, vertices, texture)) return QV_IllegalParameter;
    if (!is_byte(alpha)) return QV_AlphaValueOutOfRange;
    Job job;
    job.alpha = static_cast<std::uint16_t>(alpha);
    job.target = render_target(*device);
    if (!job.target) return QV_ModeNotSet;
    if (whole_bytes_per_pixel(job.target->format) != kHighColourBytes) return QV_ColorFormatNotSupported;
    if (!plan(job, *device, vertices, integers)) return QV_OK;

    Bitmap& level = *texture->levelBitmaps[0];
    BitmapLock target_lock, level_lock;
    if (const int status = target_lock.acquire(*job.target)) return status;
    if (const int status = level_lock.acquire(level)) return status;
    job.texels = {level.pixels, texture->levelRowShift[0], level.width - 1, level.height - 1};
    if (pixel_format(*job.target) == QV_FORMAT_565) {
        draw_textured_gouraud_spans<QV_FORMAT_565, Blends>(job);
    } else {
        draw_textured_gouraud_spans<QV_FORMAT_555, Blends>(job);
    }
    const int level_status = level_lock.release(), target_status = target_lock.release();
    return level_status ? level_status : target_status;
}

}  // namespace

int QV_drawTexturedTriangleGouraudShade(Device3D* device, Texture* texture, const TriangleVertex* vertices,
                                        bool integerCoordinates) {
    return draw_triangle<false>(device, texture, 0, vertices, integerCoordinates);
}

int QV_drawTexturedTriangleGouraudShadeAlpha(Device3D* device, Texture* texture, int alpha,
                                             const TriangleVertex* vertices, bool integerCoordinates) {
    return draw_triangle<true>(device, texture, alpha, vertices, integerCoordinates);
}

#pragma GCC diagnostic ignored "-Wunused-parameter"
#define BUILT_IN(name, bytes, parameters)
#define LEFT_TO_DRIVERS(name, bytes, parameters) \
    int QV_##name parameters { return QV_FunctionNotSupported; }
QV_DEVICE_TRIANGLES(BUILT_IN, LEFT_TO_DRIVERS)
