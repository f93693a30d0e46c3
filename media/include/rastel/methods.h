/* The operations on a bitmap. Each row X(name, bytes, parameters) is both the export QV_name and the entry `name` of
   the method table; `bytes` ends the name under which the entry is looked up in a driver library. */
#ifndef RASTEL_METHODS_H
#define RASTEL_METHODS_H

#include "bitmap.h"

/* clang-format off */
/* Making, copying and freeing. A table must outlive the bitmaps made with it. With `borrow` the storage that the
   descriptor names stays the caller's; without, it must come from memba_alloc and the bitmap frees it. */
#define QV_BITMAP_LIFECYCLE(X) \
    X(getDriverTechnology, 0, (void)) \
    X(createBitmap, 28, (Bitmap** out, int width, int height, uint32_t format, uint32_t userWord1, \
        uint32_t userWord2, const BitmapMethodTable* methods)) \
    X(createFromData, 16, (Bitmap** out, const Bitmap* descriptor, bool borrow, const BitmapMethodTable* methods)) \
    X(cloneBitmap, 12, (Bitmap** out, Bitmap* src, const BitmapMethodTable* methods)) \
    X(deleteBitmap, 4, (Bitmap* bitmap)) \
    X(setPalette, 8, (Bitmap* bitmap, const uint8_t* palette)) \
    X(setPaletteReference, 20, (Bitmap* bitmap, uint8_t* palette, uint16_t* cache15, uint16_t* cache16, \
        uint8_t* cacheGrey)) \
    X(getBitmapSize, 8, (Bitmap* bitmap, int32_t* size))

/* The built-in lock only counts. */
#define QV_BITMAP_LOCKS(X) \
    X(lock, 4, (Bitmap* bitmap)) \
    X(unlock, 4, (Bitmap* bitmap))

/* Copies at 1:1. Transparent skips source pixels of value 0. Alpha, 0 to 255, is the weight of what is already
   there. A pixel is drawn where its depth is at most the z-buffer's. Alpha maps and z maps lie over the source. */
#define QV_BITMAP_COPIES(X) \
    X(bltCopy, 32, (Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h)) \
    X(bltCopyZBuffer, 40, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, \
        int z)) \
    X(bltCopyZMap, 44, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, \
        Bitmap* zMap, int zOffset)) \
    X(bltCopyTransparent, 32, (Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h)) \
    X(bltCopyTransparentZBuffer, 40, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, \
        int w, int h, int z)) \
    X(bltCopyTransparentZMap, 44, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, \
        int w, int h, Bitmap* zMap, int zOffset)) \
    X(bltCopyTransparentAlpha, 36, (Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, \
        int alpha)) \
    X(bltCopyTransparentAlphaZBuffer, 44, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, \
        int sy, int w, int h, int alpha, int z)) \
    X(bltCopyTransparentAlphaZMap, 48, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, \
        int w, int h, int alpha, Bitmap* zMap, int zOffset)) \
    X(bltCopyAlpha, 36, (Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, int alpha)) \
    X(bltCopyAlphaZBuffer, 44, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, \
        int h, int alpha, int z)) \
    X(bltCopyAlphaZMap, 48, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, \
        int h, int alpha, Bitmap* zMap, int zOffset)) \
    X(bltCopyAlphamap, 36, (Bitmap* dst, int dx, int dy, Bitmap* src, int sx, int sy, int w, int h, \
        Bitmap* alphaMap)) \
    X(bltCopyAlphamapZBuffer, 44, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, \
        int w, int h, Bitmap* alphaMap, int z)) \
    X(bltCopyAlphamapZMap, 48, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, Bitmap* src, int sx, int sy, int w, \
        int h, Bitmap* alphaMap, Bitmap* zMap, int zOffset)) \
    X(moveRect, 28, (Bitmap* bitmap, int dx, int dy, int sx, int sy, int w, int h))

/* The same, scaled to another size by taking the nearest pixel. */
#define QV_BITMAP_STRETCHES(X) \
    X(bltStretch, 40, (Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, int sh)) \
    X(bltStretchZBuffer, 48, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, \
        int sy, int sw, int sh, int z)) \
    X(bltStretchZMap, 52, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, \
        int sy, int sw, int sh, Bitmap* zMap, int zOffset)) \
    X(bltStretchTransparent, 40, (Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, \
        int sh)) \
    X(bltStretchTransparentZBuffer, 48, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, \
        int sx, int sy, int sw, int sh, int z)) \
    X(bltStretchTransparentZMap, 52, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, \
        int sx, int sy, int sw, int sh, Bitmap* zMap, int zOffset)) \
    X(bltStretchTransparentAlpha, 44, (Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, \
        int sw, int sh, int alpha)) \
    X(bltStretchTransparentAlphaZBuffer, 52, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, \
        Bitmap* src, int sx, int sy, int sw, int sh, int alpha, int z)) \
    X(bltStretchTransparentAlphaZMap, 56, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, \
        Bitmap* src, int sx, int sy, int sw, int sh, int alpha, Bitmap* zMap, int zOffset)) \
    X(bltStretchAlpha, 44, (Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, \
        int sh, int alpha)) \
    X(bltStretchAlphaZBuffer, 52, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, \
        int sx, int sy, int sw, int sh, int alpha, int z)) \
    X(bltStretchAlphaZMap, 56, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, int sx, \
        int sy, int sw, int sh, int alpha, Bitmap* zMap, int zOffset)) \
    X(bltStretchAlphamap, 44, (Bitmap* dst, int dx, int dy, int dw, int dh, Bitmap* src, int sx, int sy, int sw, \
        int sh, Bitmap* alphaMap)) \
    X(bltStretchAlphamapZBuffer, 52, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, \
        int sx, int sy, int sw, int sh, Bitmap* alphaMap, int z)) \
    X(bltStretchAlphamapZMap, 56, (Bitmap* dst, Bitmap* zBuffer, int dx, int dy, int dw, int dh, Bitmap* src, \
        int sx, int sy, int sw, int sh, Bitmap* alphaMap, Bitmap* zMap, int zOffset))

/* Colours are in the bitmap's own format. Nothing is clipped: what lies outside gives QV_CoordinateOutOfRange.
   getPixel returns the pixel, or a status when it fails. */
#define QV_BITMAP_DRAWING(X) \
    X(getPixel, 12, (Bitmap* bitmap, int x, int y)) \
    X(setPixel, 16, (Bitmap* dst, int x, int y, uint32_t colour)) \
    X(setPixelAlpha, 20, (Bitmap* dst, int x, int y, uint32_t colour, int alpha)) \
    X(setPixelZBuffer, 24, (Bitmap* dst, Bitmap* zBuffer, int x, int y, uint32_t colour, int z)) \
    X(setPixelAlphaZBuffer, 28, (Bitmap* dst, Bitmap* zBuffer, int x, int y, uint32_t colour, int alpha, int z)) \
    X(drawLine, 24, (Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour)) \
    X(drawLineAlpha, 28, (Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour, int alpha)) \
    X(drawLineZBuffer, 32, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, uint32_t colour, int z)) \
    X(drawLineAlphaZBuffer, 36, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, uint32_t colour, \
        int alpha, int z)) \
    X(drawDottedLine, 28, (Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour, int spacing)) \
    X(drawDottedLineAlpha, 32, (Bitmap* dst, int x1, int y1, int x2, int y2, uint32_t colour, int spacing, \
        int alpha)) \
    X(drawDottedLineZBuffer, 36, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, uint32_t colour, \
        int spacing, int z)) \
    X(drawDottedLineAlphaZBuffer, 40, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, \
        uint32_t colour, int spacing, int alpha, int z)) \
    X(drawPatternLine, 28, (Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, Bitmap* pattern)) \
    X(drawPatternLineAlpha, 32, (Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, Bitmap* pattern, \
        int alpha)) \
    X(drawPatternLineZBuffer, 36, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, int spacing, \
        Bitmap* pattern, int z)) \
    X(drawPatternLineAlphaZBuffer, 40, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, int spacing, \
        Bitmap* pattern, int alpha, int z)) \
    X(drawPatternLineTransparent, 28, (Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, Bitmap* pattern)) \
    X(drawPatternLineTransparentZBuffer, 36, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, \
        int spacing, Bitmap* pattern, int z)) \
    X(drawPatternLineTransparentAlpha, 32, (Bitmap* dst, int x1, int y1, int x2, int y2, int spacing, \
        Bitmap* pattern, int alpha)) \
    X(drawPatternLineTransparentAlphaZBuffer, 40, (Bitmap* dst, Bitmap* zBuffer, int x1, int y1, int x2, int y2, \
        int spacing, Bitmap* pattern, int alpha, int z)) \
    X(fillRect, 24, (Bitmap* dst, int x, int y, int w, int h, uint32_t colour)) \
    X(fillRectAlpha, 28, (Bitmap* dst, int x, int y, int w, int h, uint32_t colour, int alpha)) \
    X(fillRectZBuffer, 32, (Bitmap* dst, Bitmap* zBuffer, int x, int y, int w, int h, uint32_t colour, int z)) \
    X(fillRectAlphaZBuffer, 36, (Bitmap* dst, Bitmap* zBuffer, int x, int y, int w, int h, uint32_t colour, \
        int alpha, int z)) \
    X(floodFill, 20, (Bitmap* bitmap, int x, int y, int tolerance, uint32_t colour))

/* Tone, format conversion and difference images. */
#define QV_BITMAP_ADJUSTMENTS(X) \
    X(grayScale, 4, (Bitmap* bitmap)) \
    X(changeBrightnessContrast, 16, (Bitmap* bitmap, int brightness, int contrast, int pivot)) \
    X(changeBrightnessContrastTransparent, 16, (Bitmap* bitmap, int brightness, int contrast, int pivot)) \
    X(convertBitmap, 12, (Bitmap** out, Bitmap* src, uint32_t format)) \
    X(convertTransparentBitmap, 12, (Bitmap** out, Bitmap* src, uint32_t format)) \
    X(bltBrightness, 24, (Bitmap* bitmap, int x, int y, int w, int h, int value)) \
    X(bltBrightnessMask, 36, (Bitmap* dst, int dx, int dy, Bitmap* mask, int mx, int my, int w, int h, int value)) \
    X(createDelta, 8, (Bitmap* bitmap, Bitmap* reference)) \
    X(createDeltaTransparent, 8, (Bitmap* bitmap, Bitmap* reference)) \
    X(bltCopyDeltaTransparent, 36, (Bitmap* dst, Bitmap* background, int dx, int dy, Bitmap* delta, int sx, int sy, \
        int w, int h)) \
    X(mixDelta, 8, (Bitmap* bitmap, Bitmap* delta))

#define QV_BITMAP_METHODS(X) \
    QV_BITMAP_LIFECYCLE(X) QV_BITMAP_LOCKS(X) QV_BITMAP_COPIES(X) QV_BITMAP_STRETCHES(X) QV_BITMAP_DRAWING(X) \
    QV_BITMAP_ADJUSTMENTS(X)

#define QV_TABLE_ENTRY(name, bytes, parameters) int (*name) parameters;
#define QV_EXPORT_OF(name, bytes, parameters) QV_API int QV_##name parameters;

struct BitmapMethodTable {
    uint32_t version;
    QV_BITMAP_METHODS(QV_TABLE_ENTRY)
};

QV_BITMAP_LIFECYCLE(QV_EXPORT_OF)
QV_BITMAP_COPIES(QV_EXPORT_OF)
QV_BITMAP_STRETCHES(QV_EXPORT_OF)
QV_BITMAP_DRAWING(QV_EXPORT_OF)
QV_BITMAP_ADJUSTMENTS(QV_EXPORT_OF)

/* Sonter exports these two names as well. A program that uses both libraries locks through the method tables. */
#ifndef QV_LOCKS_DECLARED
#define QV_LOCKS_DECLARED
QV_BITMAP_LOCKS(QV_EXPORT_OF)
#endif
/* clang-format on */

/* Fills a table with the exports `prefix`_name of a driver library, and the rest with Rastel's own unless
   `noFallback` is set. Without a library all are Rastel's own. False when the library cannot be loaded. */
QV_API bool QV_getBitmapInterface(BitmapMethodTable* table, const char* libraryName, const char* prefix,
                                  bool noFallback);

#endif
