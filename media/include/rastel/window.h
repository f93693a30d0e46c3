/* Windows for screens to present in, and the display beneath them. */
#ifndef RASTEL_WINDOW_H
#define RASTEL_WINDOW_H

#include "bitmap.h"

typedef struct QV_Window QV_Window;

/* Null when there is no display. */
QV_API QV_Window* QV_openWindow(const char* title, int width, int height);
QV_API void QV_closeWindow(QV_Window* window);

/* Handles waiting events. False once the user has asked to close a window. */
QV_API bool QV_pollWindows(void);

typedef struct QV_DisplayMode {
    int32_t width;
    int32_t height;
    int32_t frequency;
    int32_t bitsPerPixel;
    uint32_t flags; /* modes with any flag, such as interlaced ones, are never chosen */
} QV_DisplayMode;

/* What screens need of the display. A program that has windows of its own can supply it. */
typedef struct QV_Display {
    bool (*getMode)(int number, QV_DisplayMode* mode); /* false past the last */
    bool (*getCurrentMode)(QV_DisplayMode* mode);
    bool (*changeMode)(const QV_DisplayMode* mode, QV_Window* window); /* the window is null when changing back */
    bool (*isWindow)(QV_Window* window);
    bool (*getWindowSize)(QV_Window* window, int* width, int* height);
    void (*present)(QV_Window* window, const Bitmap* bitmap); /* at 1:1, in the top left corner */
} QV_Display;

/* Null brings back the built-in display, which uses SDL. */
QV_API void QV_setDisplay(const QV_Display* display);

#endif
