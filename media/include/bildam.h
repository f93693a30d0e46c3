/* Bildam: reads and writes image files. Functions return a status of qv_status.h unless they say otherwise.
   Every block that is handed out is the caller's, to free with memba_free; after a failure none is.
   The library keeps no state, so any thread may call it. */
#ifndef BILDAM_H
#define BILDAM_H

#include "memba.h"

/* The version word of image headers and format tables. */
#define QV_BILDAM_VERSION 0x18000u

/* Pixel formats. All but the last have the same codes in Rastel. */
enum {
    QV_IMAGE_PALETTED = 4,
    QV_IMAGE_555 = 5,
    QV_IMAGE_565 = 6,
    QV_IMAGE_24BIT = 7, /* bytes blue, green, red */
    QV_IMAGE_32BIT = 8, /* bytes blue, green, red, alpha */
};

/* How a file stores its pixels. A pixel block is never packed. */
enum { QV_PACKER_NONE = 0, QV_PACKER_RUN_LENGTH = 1, QV_PACKER_LZW = 2 };

/* A palette's entries are three bytes each: blue, green, red. */
enum { QV_IMAGE_PALETTE_ENTRIES = 256, QV_IMAGE_PALETTE_BYTES = 3 * QV_IMAGE_PALETTE_ENTRIES };

/* Describes a pixel block: `height` rows of `bytesPerRow` bytes in the file's own order. Nothing is flipped on reading
   or writing, so the rows for a BMP file must be bottom-up and those for a GIF file top-down. A reader gives the rows
   of a BMP file as the file stores them, padding included, and those of GIF and TGA files with their pixels alone. The
   BMP writer pads each row in the file to a multiple of 4 bytes, whatever the length of the caller's rows; the GIF and
   TGA writers store the pixels of each row alone. Every writer refuses a `bytesPerRow` above 0 that is shorter than
   a row's pixels (QV_IllegalParameter). */
typedef struct ImageHeader {
    uint32_t version;
    uint32_t reserved0;
    int32_t width;
    int32_t height;
    int32_t originX; /* TGA only */
    int32_t originY;
    int32_t bytesPerRow; /* for a writer, 0 stands for the format's own row length */
    uint8_t bottomUp;
    uint8_t rightToLeft;
    uint8_t reserved1[18];
    float frameDelay;         /* seconds; GIF only */
    int32_t transparentIndex; /* GIF only */
    uint8_t pixelFormat;
    uint8_t packerType;
    uint8_t widerThanTall; /* set by the GIF and TGA readers */
    uint8_t reserved2[1029];
} ImageHeader;

/* The entry points of a format. Each row X(prefix, name, bytes, parameters) is both the export prefix_name and the
   entry `name` of the table. Other libraries may export further formats under prefixes of their own.

   `file` is a file descriptor that can seek. The image begins at its position, which a call that succeeds leaves where
   it was. Whatever a file that is cut off does not deliver reads as zeros. A list is one block of `count` strings, each
   ended by a 0. `pixels` and `palette` may be null when they are not wanted; an image without a palette gives null.
   Image `index` of a GIF file is its screen after the images up to that one were drawn. */
/* clang-format off */
#define QV_IMAGE_FORMAT_METHODS(X, prefix) \
    X(prefix, getFileExtensionList, 8, (char** list, int32_t* count)) \
    X(prefix, getFileDescriptionList, 8, (char** list, int32_t* count)) \
    X(prefix, getSupportedFormats, 16, (uint8_t** formats, int32_t* formatCount, uint8_t** packers, \
        int32_t* packerCount)) \
    X(prefix, readImageCount, 8, (int file, int32_t* count)) \
    X(prefix, readImageHeader, 12, (int file, ImageHeader* header, int index)) \
    X(prefix, readImageData, 20, (int file, const ImageHeader* header, uint8_t** pixels, uint8_t** palette, \
        int index)) \
    X(prefix, writeImage, 16, (int file, const ImageHeader* header, const uint8_t* pixels, const uint8_t* palette))

#define QV_IMAGE_FORMAT_ENTRY(prefix, name, bytes, parameters) int (*name) parameters;
#define QV_IMAGE_FORMAT_EXPORT(prefix, name, bytes, parameters) QV_API int prefix##_##name parameters;

typedef struct BildamMethodTable {
    uint32_t version;
    QV_IMAGE_FORMAT_METHODS(QV_IMAGE_FORMAT_ENTRY, )
} BildamMethodTable;

QV_IMAGE_FORMAT_METHODS(QV_IMAGE_FORMAT_EXPORT, BMP)
QV_IMAGE_FORMAT_METHODS(QV_IMAGE_FORMAT_EXPORT, GIF)
QV_IMAGE_FORMAT_METHODS(QV_IMAGE_FORMAT_EXPORT, TGA)
/* clang-format on */

/* Fills a table with the exports `prefix`_name of a library, and returns 1 when that was loaded, otherwise 0. For the
   built-in formats, name "Bildam" and the prefix "BMP", "GIF" or "TGA". */
QV_API int QV_getBildamInterface(BildamMethodTable* table, const char* libraryName, const char* prefix);

/* In a file name, spaces at the ends are dropped and a backslash separates folders too. A name without an extension
   is given the format's, unless it ends in a dot, which is dropped. */

/* Reads the first image. Each of the three results may be null. The format's reader alone sets `pixels` and
   `palette`, to null when it fails; a name that cannot be opened leaves them as they were. */
QV_API int QV_readBildam(const BildamMethodTable* table, const char* fileName, ImageHeader* header, uint8_t** pixels,
                         uint8_t** palette);

/* Only a paletted image needs `palette`. The file is made before the format's writer judges the rows, and a file
   that it refused or left half written stays. */
QV_API int QV_writeBildam(const BildamMethodTable* table, const char* fileName, bool overwrite,
                          const ImageHeader* header, const uint8_t* pixels, const uint8_t* palette);

#endif
