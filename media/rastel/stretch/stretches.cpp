// The frame of the scaled blits.

#include "media/rastel/bitmap/access.h"
#include "media/rastel/bitmap/runs.h"
#include "media/rastel/blit/blit.h"

using namespace qv;

namespace {

int check_stretch(const Blit& blit) {
    if (blit.has_bad_pointer()) return QV_IllegalParameter;
    if (blit.to.empty() || blit.from.empty() || !covers(*blit.dst, blit.to) || !covers(*blit.src, blit.from))
        return QV_CoordinateOutOfRange;
    if (blit.blends() && blit.has_bad_constant_z()) return QV_ZValueOutOfRange;
    if (blit.has_bad_alpha()) return QV_AlphaValueOutOfRange;
    if (is_unfit_map(blit.z_buffer) || is_unfit_map(blit.z_map)) return QV_IllegalZBufferFormat;
    if (is_unfit_map(blit.alpha_map)) return QV_IllegalAlphamapFormat;
    if (blit.blends() && pixel_format(*blit.dst) == QV_FORMAT_PALETTED) return QV_ColorFormatNotSupported;
    return blit.buffers_cover_rectangles() ? QV_OK : QV_CoordinateOutOfRange;
}

BlitRules rules_of_stretch(const Blit& blit) {
    const bool matches_colours = blit.z_buffer && pixel_format(*blit.dst) == QV_FORMAT_PALETTED;
    return {.path = matches_colours ? BlitPath::Mixed : path_between(*blit.src, *blit.dst),
            .conversion = blit.transparent ? Conversion::Bare : Conversion::Filled,
            .blend = blit.blends() ? BlendForm::Table : BlendForm::None,
            .key_stores_depth = false,
            .reads_as_drawn = true};
}

int stretch(const Blit& blit) {
    if (const int status = check_stretch(blit)) return status;
    return change_pixels(*blit.dst, [&](Bitmap& plain) -> int {
        if (&plain != blit.dst) return stretch(blit.onto(plain));
        // A packed source's row offsets are tested as soon as it is locked, before the maps are.
        BitmapLocks locks;
        if (const int status = locks.lock({blit.z_buffer.value_or(nullptr), blit.src})) return status;
        if (lacks_row_offsets(*blit.src)) return QV_BitmapDestroyed;
        if (const int status = locks.lock({blit.z_map.value_or(nullptr), blit.alpha_map.value_or(nullptr)}))
            return status;
        if (const int status = locks.pixels_status()) return status;
        return transfer(blit, rules_of_stretch(blit));
    });
}

}  // namespace

int QV_bltStretch(Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, int sh) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}});
}

int QV_bltStretchZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy,
                         int sw, int sh, int z) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.at_depth(zBuffer, z));
}

int QV_bltStretchZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw,
                      int sh, Bitmap* zMap, int zOffset) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.at_depths(zBuffer, zMap, zOffset));
}

int QV_bltStretchTransparent(Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, int sh) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.keyed());
}

int QV_bltStretchTransparentZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx,
                                    int sy, int sw, int sh, int z) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.keyed().at_depth(zBuffer, z));
}

int QV_bltStretchTransparentZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx,
                                 int sy, int sw, int sh, Bitmap* zMap, int zOffset) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.keyed().at_depths(zBuffer, zMap, zOffset));
}

int QV_bltStretchTransparentAlpha(Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw,
                                  int sh, int alpha) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.keyed().blended(alpha));
}

int QV_bltStretchTransparentAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src,
                                         int sx, int sy, int sw, int sh, int alpha, int z) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.keyed().blended(alpha).at_depth(zBuffer, z));
}

int QV_bltStretchTransparentAlphaZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx,
                                      int sy, int sw, int sh, int alpha, Bitmap* zMap, int zOffset) {
    return stretch(
        Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.keyed().blended(alpha).at_depths(zBuffer, zMap, zOffset));
}

int QV_bltStretchAlpha(Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, int sh,
                       int alpha) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.blended(alpha));
}

int QV_bltStretchAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy,
                              int sw, int sh, int alpha, int z) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.blended(alpha).at_depth(zBuffer, z));
}

int QV_bltStretchAlphaZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy,
                           int sw, int sh, int alpha, Bitmap* zMap, int zOffset) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.blended(alpha).at_depths(zBuffer, zMap, zOffset));
}

int QV_bltStretchAlphamap(Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, int sh,
                          Bitmap* alphaMap) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.weighted_by(alphaMap));
}

int QV_bltStretchAlphamapZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx,
                                 int sy, int sw, int sh, Bitmap* alphaMap, int z) {
    return stretch(Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.weighted_by(alphaMap).at_depth(zBuffer, z));
}

int QV_bltStretchAlphamapZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy,
                              int sw, int sh, Bitmap* alphaMap, Bitmap* zMap, int zOffset) {
    return stretch(
        Blit{dst, {dx, dy, dw, dh}, src, {sx, sy, sw, sh}}.weighted_by(alphaMap).at_depths(zBuffer, zMap, zOffset));
}
