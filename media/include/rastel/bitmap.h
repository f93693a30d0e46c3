#ifndef RASTEL_BITMAP_H
#define RASTEL_BITMAP_H

#include "../qv_status.h"

/* A format word is a pixel format, plus QV_PACKED for run-length coded rows. */
enum {
    QV_FORMAT_1BIT = 0, /* the leftmost pixel is a byte's highest bit */
    QV_FORMAT_GREY = 3,
    QV_FORMAT_PALETTED = 4,
    QV_FORMAT_555 = 5,
    QV_FORMAT_565 = 6,
    QV_FORMAT_24BIT = 7, /* bytes blue, green, red; as a colour 0x00RRGGBB */
    QV_FORMAT_MASK = 0x0F,

    QV_PACKED = 0x10,
    QV_PACKING_MASK = 0x30,

    QV_FULL_SCREEN_BITMAP = 0x40,
    QV_SCREEN_BITMAP = 0x80,
};

/* Storage that belongs to someone else, which the library never frees. */
enum {
    QV_BORROWED_PIXELS = 0x01,
    QV_BORROWED_ROW_OFFSETS = 0x02,
    QV_BORROWED_PALETTE = 0x04,
    QV_BORROWED_CACHE15 = 0x08,
    QV_BORROWED_CACHE16 = 0x10,
    QV_BORROWED_CACHE_GREY = 0x20,
};

/* A palette's entries are three bytes each: blue, green, red. */
enum { QV_PALETTE_ENTRIES = 256, QV_PALETTE_BYTES = 3 * QV_PALETTE_ENTRIES };

typedef struct BitmapMethodTable BitmapMethodTable;

typedef struct Bitmap {
    const BitmapMethodTable* methods;
    uint32_t version;
    uint32_t lockCount;
    int32_t width;
    int32_t height;
    uint32_t reserved0;
    uint32_t format;
    uint32_t borrowedFlags;
    uint32_t reserved1;
    int32_t pitch; /* bytes from one plain row to the next */
    uint8_t* pixels;
    uint32_t* rowOffsets; /* where each packed row begins in `pixels` */
    uint8_t* palette;
    uint16_t* cache15; /* the palette in other formats, built when first needed */
    uint16_t* cache16;
    uint8_t* cacheGrey;
    uint32_t reserved2;
    uint32_t reserved3;
    uint32_t userWord1; /* the caller's own; carried to every bitmap derived from this one */
    uint32_t userWord2;
    uint32_t reserved4;
    uint32_t reserved5;
} Bitmap;

/* As 16.16 fixed point; 0 for an unknown format. */
QV_API int QV_getBytesPerPixel(uint32_t format);

/* A palette as 256 pixels of a grey, 5-5-5 or 5-6-5 format. The caller frees it with memba_free. */
QV_API int QV_createCachedPalette(void** out, const uint8_t* palette, uint32_t target);

#endif
