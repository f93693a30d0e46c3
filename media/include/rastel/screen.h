/* A screen owns one to three bitmaps and presents them in a window. All screens share state, so callers serialise. */
#ifndef RASTEL_SCREEN_H
#define RASTEL_SCREEN_H

#include "methods.h"
#include "window.h"

typedef struct VideoMode {
    int32_t width;
    int32_t height;
    int32_t refreshRate; /* in a request, 0 is any */
    int32_t format;      /* QV_FORMAT_555 stands for every 16-bit mode */
} VideoMode;

/* The flags of QV_setMode: a kind, and a buffer count other than one. */
enum {
    QV_MODE_WINDOWED = 1,
    QV_MODE_FULL_SCREEN = 2,
    QV_MODE_KIND_MASK = 0x07,
    QV_MODE_TWO_BUFFERS = 0x08,
    QV_MODE_THREE_BUFFERS = 0x10,
    QV_MODE_BUFFERS_MASK = 0x18,
};

typedef struct ScreenMethodTable ScreenMethodTable;

typedef struct Screen {
    const ScreenMethodTable* methods;
    uint32_t version;
    uint32_t reserved;
    int32_t modeWidth;
    int32_t modeHeight;
    int32_t modeRefresh;
    int32_t modeFormat;
    uint8_t modeFlags;
    uint8_t restored;
    int32_t frameIndex;
    int32_t bufferCount;
    uint32_t reserved1;
    QV_Window* presentWindow;
    QV_Window* createWindow;
    Bitmap** spareCell;    /* holds the third buffer */
    Bitmap* displayBuffer; /* shown by the last flip */
    Bitmap* drawBuffer;    /* draw here, then flip */
} Screen;

/* Rows as in methods.h, with the result's type first. The list of video modes is the caller's, to free with memba_free.
 */
/* clang-format off */
#define QV_SCREEN_METHODS(X) \
    X(int, getDriverTechnology, 0, (void)) \
    X(int, createScreen, 16, (Screen** out, QV_Window* window, uint32_t ignored, const ScreenMethodTable* methods)) \
    X(int, deleteScreen, 4, (Screen* screen)) \
    X(int, getVideoModeList, 12, (Screen* screen, VideoMode** list, int32_t* count)) \
    X(int, setMode, 16, (Screen* screen, QV_Window* window, uint32_t flags, const VideoMode* mode)) \
    X(int, restoreMode, 4, (Screen* screen)) \
    X(int, flip, 8, (Screen* screen, uint32_t ignored)) \
    X(bool, isVerticalBlank, 4, (Screen* screen)) \
    X(int, waitForVerticalBlankStart, 4, (Screen* screen)) \
    X(int, waitForVerticalBlankEnd, 4, (Screen* screen))

#define QV_SCREEN_ENTRY(result, name, bytes, parameters) result (*name) parameters;
#define QV_SCREEN_EXPORT(result, name, bytes, parameters) QV_API result QV_##name parameters;

struct ScreenMethodTable {
    uint32_t version;
    QV_SCREEN_METHODS(QV_SCREEN_ENTRY)
};

QV_SCREEN_METHODS(QV_SCREEN_EXPORT)
/* clang-format on */

/* Fills a table from a driver library alone, and says whether that was loaded. For Rastel's own entries, name
   "libRastel.so" and the prefix "QV". */
QV_API bool QV_getScreenInterface(ScreenMethodTable* table, const char* libraryName, const char* prefix);

#endif
