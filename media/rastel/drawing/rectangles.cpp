#include <algorithm>
#include <optional>

#include "media/rastel/bitmap/access.h"
#include "media/rastel/blit/spans.h"

using namespace qv;

namespace {

struct Fill {
    Rect area;
    std::uint32_t colour;
    std::optional<int> alpha = {};
    std::optional<DepthTest> depth = {};
};

int check_fill(const Bitmap* dst, const Fill& fill) {
    const auto& [area, colour, alpha, depth] = fill;
    if (is_bad_write_ptr(dst) || (depth && is_bad_write_ptr(depth->buffer))) return QV_IllegalParameter;
    if (area.empty() || !covers(*dst, area)) return QV_CoordinateOutOfRange;
    if (is_bad_write_ptr(dst->methods) || (depth && is_bad_write_ptr(depth->buffer->methods)))
        return QV_MethodTableDestroyed;
    if (alpha && !is_byte(*alpha)) return QV_AlphaValueOutOfRange;
    if (!depth) return QV_OK;
    if (!is_byte(depth->z)) return QV_ZValueOutOfRange;
    if (!is_plain_grey(*depth->buffer)) return QV_IllegalZBufferFormat;
    return covers(*depth->buffer, area) ? QV_OK : QV_CoordinateOutOfRange;
}

void fill_in_spans(Bitmap& dst, const Fill& fill) {
    const std::uint32_t format = pixel_format(dst);
    SpanPixels fresh;
    SpanBytes shown;
    fill_pixels(fresh, span_format(format), 0, kLongestSpan, fill.colour);
    const int right = fill.area.x + fill.area.width;
    for (int y = fill.area.y; y < fill.area.y + fill.area.height; ++y) {
        for (int x = fill.area.x; x < right; x += kLongestSpan) {
            Span span{row_of(dst, y), x, std::min(kLongestSpan, right - x), fresh};
            span.alpha = fill.alpha.value_or(0);
            if (fill.depth) {
                std::fill_n(shown, span.count, true);
                test_depths(row_of(*fill.depth->buffer, y) + x, span.count, nullptr, fill.depth->z, shown);
                span.shown = shown;
            }
            draw_span(format, fill.alpha ? BlendForm::Table : BlendForm::None, span);
        }
    }
}

// A one-bit pixel takes only the colour's lowest bit, as a single pixel does, so that no pixel outside the rectangle
// changes whatever the colour. The pixels are written as the depth test lets them.
void fill_bits(Bitmap& dst, const Fill& fill) {
    for (int y = fill.area.y; y < fill.area.y + fill.area.height; ++y) {
        std::uint8_t* row = row_of(dst, y);
        std::uint8_t* depths = fill.depth ? row_of(*fill.depth->buffer, y) : nullptr;
        for (int x = fill.area.x; x < fill.area.x + fill.area.width; ++x) {
            if (depths) {
                if (fill.depth->z > depths[x]) continue;
                depths[x] = static_cast<std::uint8_t>(fill.depth->z);
            }
            write_pixel(row, QV_FORMAT_1BIT, x, fill.colour);
        }
    }
}

int fill_plain(Bitmap& dst, const Fill& fill) {
    const std::uint32_t format = pixel_format(dst);
    if (fill.alpha && format == QV_FORMAT_PALETTED) return QV_ColorFormatNotSupported;
    if (format == QV_FORMAT_1BIT) {
        if (fill.alpha.value_or(0) < kHalfAlpha) fill_bits(dst, fill);
        return QV_OK;
    }
    if (whole_bytes_per_pixel(format) == 0) return QV_OK;
    if (fill.alpha || fill.depth) {
        fill_in_spans(dst, fill);
        return QV_OK;
    }
    for (int y = fill.area.y; y < fill.area.y + fill.area.height; ++y)
        fill_pixels(row_of(dst, y), format, fill.area.x, fill.area.width, fill.colour);
    return QV_OK;
}

int fill_rect(Bitmap* dst, const Fill& fill) {
    if (const int status = check_fill(dst, fill)) return status;
    if (fill.alpha == kKeepsOld) return QV_OK;
    BitmapLock depth_lock;
    if (const int status = fill.depth ? depth_lock.acquire(*fill.depth->buffer) : QV_OK) return status;
    return change_pixels(*dst, [&](Bitmap& plain) { return fill_plain(plain, fill); });
}

}  // namespace

int QV_fillRect(Bitmap* dst, int x, int y, int w, int h, uint32_t colour) {
    return fill_rect(dst, {{x, y, w, h}, colour});
}

int QV_fillRectAlpha(Bitmap* dst, int x, int y, int w, int h, uint32_t colour, int alpha) {
    return fill_rect(dst, {{x, y, w, h}, colour, alpha});
}

int QV_fillRectZBuffer(Bitmap* dst, Bitmap* zBuffer, int x, int y, int w, int h, uint32_t colour, int z) {
    return fill_rect(dst, {{x, y, w, h}, colour, {}, DepthTest{zBuffer, z}});
}

int QV_fillRectAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int x, int y, int w, int h, uint32_t colour, int alpha,
                            int z) {
    return fill_rect(dst, {{x, y, w, h}, colour, alpha, DepthTest{zBuffer, z}});
}
