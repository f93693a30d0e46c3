// The frame of the unscaled blits.

#include "media/rastel/bitmap/access.h"
#include "media/rastel/blit/blit.h"

using namespace qv;

namespace {

int check_copy(const Blit& blit) {
    if (blit.has_bad_pointer()) return QV_IllegalParameter;
    if (!covers(*blit.src, blit.from) || !covers(*blit.dst, blit.to)) return QV_CoordinateOutOfRange;
    if (blit.transparent && blit.has_bad_alpha()) return QV_AlphaValueOutOfRange;
    if (blit.has_bad_constant_z()) return QV_ZValueOutOfRange;
    if (blit.has_bad_alpha()) return QV_AlphaValueOutOfRange;
    if (blit.blends() && pixel_format(*blit.dst) == QV_FORMAT_PALETTED) return QV_FunctionNotSupported;
    if (is_unfit_map(blit.z_buffer)) return QV_IllegalZBufferFormat;
    if (is_unfit_map(blit.alpha_map)) return QV_IllegalAlphamapFormat;
    if (is_unfit_map(blit.z_map)) return QV_IllegalZBufferFormat;
    return blit.buffers_cover_rectangles() ? QV_OK : QV_CoordinateOutOfRange;
}

BlitRules rules_of_copy(const Blit& blit) {
    const BlitPath path = path_between(*blit.src, *blit.dst);
    BlitRules rules{path, Conversion::Filled, BlendForm::None, path == BlitPath::Mixed};
    if (blit.transparent)
        rules.conversion = Conversion::Bare;
    else if (!blit.blends() && !blit.z_buffer)
        rules.conversion = Conversion::KeepsKey;
    if (blit.blends() && pixel_format(*blit.dst) != QV_FORMAT_1BIT)
        rules.blend = blit.z_buffer || path == BlitPath::Mixed ? BlendForm::Table : BlendForm::Shift;
    return rules;
}

int copy(const Blit& blit) {
    if (const int status = check_copy(blit)) return status;
    BitmapLocks locks;
    if (const int status = locks.acquire({blit.dst, blit.src, blit.z_buffer.value_or(nullptr),
                                          blit.alpha_map.value_or(nullptr), blit.z_map.value_or(nullptr)})) {
        return status;
    }
    // An empty rectangle is drawn straight onto a packed destination: nothing is drawn, so its storage stays as it is.
    if (!is_packed(*blit.dst) || blit.to.empty()) return transfer(blit, rules_of_copy(blit));
    return change_locked(*blit.dst, [&](Bitmap& plain) { return copy(blit.onto(plain)); });
}

}  // namespace

int QV_bltCopy(Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}});
}

int QV_bltCopyZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, int z) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.at_depth(zBuffer, z));
}

int QV_bltCopyZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h,
                   Bitmap* zMap, int zOffset) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.at_depths(zBuffer, zMap, zOffset));
}

int QV_bltCopyTransparent(Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.keyed());
}

int QV_bltCopyTransparentZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w,
                                 int h, int z) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.keyed().at_depth(zBuffer, z));
}

int QV_bltCopyTransparentZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h,
                              Bitmap* zMap, int zOffset) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.keyed().at_depths(zBuffer, zMap, zOffset));
}

int QV_bltCopyTransparentAlpha(Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, int alpha) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.keyed().blended(alpha));
}

int QV_bltCopyTransparentAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w,
                                      int h, int alpha, int z) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.keyed().blended(alpha).at_depth(zBuffer, z));
}

int QV_bltCopyTransparentAlphaZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w,
                                   int h, int alpha, Bitmap* zMap, int zOffset) {
    return copy(
        Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.keyed().blended(alpha).at_depths(zBuffer, zMap, zOffset));
}

int QV_bltCopyAlpha(Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, int alpha) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.blended(alpha));
}

int QV_bltCopyAlphaZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h,
                           int alpha, int z) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.blended(alpha).at_depth(zBuffer, z));
}

int QV_bltCopyAlphaZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h,
                        int alpha, Bitmap* zMap, int zOffset) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.blended(alpha).at_depths(zBuffer, zMap, zOffset));
}

int QV_bltCopyAlphamap(Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, Bitmap* alphaMap) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.weighted_by(alphaMap));
}

int QV_bltCopyAlphamapZBuffer(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h,
                              Bitmap* alphaMap, int z) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.weighted_by(alphaMap).at_depth(zBuffer, z));
}

int QV_bltCopyAlphamapZMap(Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h,
                           Bitmap* alphaMap, Bitmap* zMap, int zOffset) {
    return copy(Blit{dst, {dx, dy, w, h}, src, {sx, sy, w, h}}.weighted_by(alphaMap).at_depths(zBuffer, zMap, zOffset));
}
