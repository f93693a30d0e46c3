// Lines do no pixel arithmetic of their own: every point and every stamp goes through the destination's method table.

#include <optional>

#include "media/rastel/bitmap/access.h"
#include "media/rastel/drawing/line_walk.h"

using namespace qv;

namespace {

struct Line {
    Bitmap* dst;
    int x1, y1, x2, y2;
    int spacing = 1;
    std::optional<int> alpha = {};
    std::optional<DepthTest> depth = {};

    Bitmap* z_buffer() const { return depth ? depth->buffer : nullptr; }
    bool has_bad_pointer() const { return is_bad_write_ptr(dst) || (depth && is_bad_write_ptr(depth->buffer)); }
    bool has_bad_table() const {
        return is_bad_write_ptr(dst->methods) || (depth && is_bad_write_ptr(depth->buffer->methods));
    }
    bool is_inside() const { return covers(*dst, x1, y1, 1, 1) && covers(*dst, x2, y2, 1, 1); }
};

// The spacing counts visits.
template <class Visit>
int walk(const Line& line, Visit visit) {
    int visits = 0;
    return walk_line(line.x1, line.y1, line.x2, line.y2,
                     [&](int x, int y) { return visits++ % line.spacing == 0 ? visit(x, y) : QV_OK; });
}

int plot(const Line& line, Bitmap& dst, int x, int y, std::uint32_t colour) {
    const BitmapMethodTable& table = *dst.methods;
    if (!line.depth)
        return line.alpha ? call(table.setPixelAlpha, &dst, x, y, colour, *line.alpha)
                          : call(table.setPixel, &dst, x, y, colour);
    const auto [z_buffer, z] = *line.depth;
    return line.alpha ? call(table.setPixelAlphaZBuffer, &dst, z_buffer, x, y, colour, *line.alpha, z)
                      : call(table.setPixelZBuffer, &dst, z_buffer, x, y, colour, z);
}

int draw_dots(const Line& line, std::uint32_t colour) {
    if (line.has_bad_pointer()) return QV_IllegalParameter;
    if (!line.is_inside()) return QV_CoordinateOutOfRange;
    if (line.alpha && !is_byte(*line.alpha)) return QV_AlphaValueOutOfRange;
    if (line.depth && !is_byte(line.depth->z)) return QV_ZValueOutOfRange;
    if (line.spacing < 1) return QV_IllegalParameter;
    if (line.has_bad_table()) return QV_MethodTableDestroyed;

    BitmapLocks locks;
    if (const int status = locks.acquire({line.dst})) return status;
    if (line.depth && !is_plain_grey(*line.z_buffer())) return QV_IllegalZBufferFormat;
    if (const int status = locks.acquire({line.z_buffer()})) return status;
    return change_locked(*line.dst, [&](Bitmap& plain) {
        return walk(line, [&](int x, int y) { return plot(line, plain, x, y, colour); });
    });
}

enum class Stamp { Opaque, Transparent };

// The pattern is centred on the point.
int stamp(const Line& line, Bitmap& dst, int x, int y, Bitmap* pattern, Stamp kind) {
    int w = pattern->width, h = pattern->height, u = 0, v = 0;
    x -= w / 2;
    y -= h / 2;
    if (!QV_clipTwoRects(0, 0, dst.width - 1, dst.height - 1, &x, &y, &w, &h, 0, 0, w - 1, h - 1, &u, &v)) return QV_OK;

    const BitmapMethodTable& table = *dst.methods;
    const auto either = [&](auto opaque, auto transparent) { return kind == Stamp::Opaque ? opaque : transparent; };
    if (!line.depth) {
        if (!line.alpha) return call(either(table.bltCopy, table.bltCopyTransparent), &dst, x, y, pattern, u, v, w, h);
        return call(either(table.bltCopyAlpha, table.bltCopyTransparentAlpha), &dst, x, y, pattern, u, v, w, h,
                    *line.alpha);
    }
    const auto [z_buffer, z] = *line.depth;
    if (!line.alpha)
        return call(either(table.bltCopyZBuffer, table.bltCopyTransparentZBuffer), &dst, z_buffer, x, y, pattern, u, v,
                    w, h, z);
    return call(either(table.bltCopyAlphaZBuffer, table.bltCopyTransparentAlphaZBuffer), &dst, z_buffer, x, y, pattern,
                u, v, w, h, *line.alpha, z);
}

int draw_stamps(const Line& line, Bitmap* pattern, Stamp kind) {
    if (line.has_bad_pointer() || is_bad_write_ptr(pattern)) return QV_IllegalParameter;
    if (!line.is_inside()) return QV_CoordinateOutOfRange;
    if (line.spacing < 1) return QV_IllegalParameter;
    if (line.depth && !is_byte(line.depth->z)) return QV_ZValueOutOfRange;
    if (line.alpha && !is_byte(*line.alpha)) return QV_AlphaValueOutOfRange;
    if (line.depth && !is_plain_grey(*line.z_buffer())) return QV_IllegalZBufferFormat;
    if (line.has_bad_table() || is_bad_write_ptr(pattern->methods)) return QV_MethodTableDestroyed;

    BitmapLocks locks;
    if (const int status = locks.acquire({line.dst, line.z_buffer(), pattern})) return status;
    return change_locked(*line.dst, [&](Bitmap& plain) {
        return walk(line, [&](int x, int y) { return stamp(line, plain, x, y, pattern, kind); });
    });
}

}  // namespace

int QV_drawLine(Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour) {
    return draw_dots({dst, x1, y1, x2, y2}, colour);
}

int QV_drawLineAlpha(Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour, int alpha) {
    return draw_dots({dst, x1, y1, x2, y2, 1, alpha}, colour);
}

int QV_drawLineZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, uint32_t colour, int z) {
    return draw_dots({dst, x1, y1, x2, y2, 1, {}, DepthTest{zBuffer, z}}, colour);
}

int QV_drawLineAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, uint32_t colour, int alpha,
                            int z) {
    return draw_dots({dst, x1, y1, x2, y2, 1, alpha, DepthTest{zBuffer, z}}, colour);
}

int QV_drawDottedLine(Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour, int spacing) {
    return draw_dots({dst, x1, y1, x2, y2, spacing}, colour);
}

int QV_drawDottedLineAlpha(Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour, int spacing, int alpha) {
    return draw_dots({dst, x1, y1, x2, y2, spacing, alpha}, colour);
}

int QV_drawDottedLineZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, uint32_t colour, int spacing,
                             int z) {
    return draw_dots({dst, x1, y1, x2, y2, spacing, {}, DepthTest{zBuffer, z}}, colour);
}

int QV_drawDottedLineAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, uint32_t colour,
                                  int spacing, int alpha, int z) {
    return draw_dots({dst, x1, y1, x2, y2, spacing, alpha, DepthTest{zBuffer, z}}, colour);
}

int QV_drawPatternLine(Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, Bitmap* pattern) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing}, pattern, Stamp::Opaque);
}

int QV_drawPatternLineAlpha(Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, Bitmap* pattern, int alpha) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing, alpha}, pattern, Stamp::Opaque);
}

int QV_drawPatternLineZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, int spacing,
                              Bitmap* pattern, int z) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing, {}, DepthTest{zBuffer, z}}, pattern, Stamp::Opaque);
}

int QV_drawPatternLineAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, int spacing,
                                   Bitmap* pattern, int alpha, int z) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing, alpha, DepthTest{zBuffer, z}}, pattern, Stamp::Opaque);
}

int QV_drawPatternLineTransparent(Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, Bitmap* pattern) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing}, pattern, Stamp::Transparent);
}

int QV_drawPatternLineTransparentZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, int spacing,
                                         Bitmap* pattern, int z) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing, {}, DepthTest{zBuffer, z}}, pattern, Stamp::Transparent);
}

int QV_drawPatternLineTransparentAlpha(Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, Bitmap* pattern,
                                       int alpha) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing, alpha}, pattern, Stamp::Transparent);
}

int QV_drawPatternLineTransparentAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, int spacing,
                                              Bitmap* pattern, int alpha, int z) {
    return draw_stamps({dst, x1, y1, x2, y2, spacing, alpha, DepthTest{zBuffer, z}}, pattern, Stamp::Transparent);
}
