/* Draws a sunrise with Rastel and shows it in a window.

       cc sunrise.c $(pkg-config --cflags --libs Rastel) -o sunrise && ./sunrise [frames] */
#include <rastel.h>
#include <stdio.h>
#include <stdlib.h>
#include <threads.h>

enum { WIDTH = 320, HEIGHT = 200, HORIZON = 140, SUN = 48 };

static void check(int status) {
    if (status == QV_OK) return;
    fprintf(stderr, "sunrise: status 0x%04X\n", status);
    exit(EXIT_FAILURE);
}

/* A disc on the value 0, which the Transparent blits leave out. */
static Bitmap* make_sun(const BitmapMethodTable* methods) {
    Bitmap* sun;
    check(QV_createBitmap(&sun, SUN, SUN, QV_FORMAT_24BIT, 0, 0, methods));
    for (int y = 0; y < SUN; ++y) {
        for (int x = 0; x < SUN; ++x) {
            const int dx = 2 * x + 1 - SUN, dy = 2 * y + 1 - SUN;
            check(QV_setPixel(sun, x, y, dx * dx + dy * dy < SUN * SUN ? 0xFFD040 : 0));
        }
    }
    return sun;
}

static void draw(Bitmap* frame, Bitmap* sun, int risen) {
    for (int y = 0; y < HORIZON; ++y)
        check(QV_drawLine(frame, 0, y, WIDTH - 1, y, QV_toRGB(frame->format, 60 + y, 110 + y / 3, 220 - y)));
    check(QV_bltCopyTransparent(frame, (WIDTH - SUN) / 2, HORIZON - risen, sun, 0, 0, SUN, SUN));
    check(QV_fillRect(frame, 0, HORIZON, WIDTH, HEIGHT - HORIZON, QV_toRGB(frame->format, 20, 70, 130)));
    check(QV_bltStretchTransparentAlpha(frame, WIDTH / 2 - SUN, HORIZON + 4, 2 * SUN, 12, sun, 0, 0, SUN, SUN, 180));
}

int main(int argc, char** argv) {
    const int frames = argc > 1 ? atoi(argv[1]) : 600;
    BitmapMethodTable bitmaps;
    ScreenMethodTable screens;
    QV_Window* window = QV_openWindow("Sunrise", WIDTH, HEIGHT);
    if (!window || !QV_getBitmapInterface(&bitmaps, NULL, NULL, false) ||
        !QV_getScreenInterface(&screens, "libRastel.so", "QV"))
        check(QV_FunctionFailed);

    Screen* screen;
    const VideoMode mode = {WIDTH, HEIGHT, 0, QV_FORMAT_555};
    check(screens.createScreen(&screen, window, 0, &screens));
    check(screens.setMode(screen, window, QV_MODE_WINDOWED | QV_MODE_TWO_BUFFERS, &mode));
    Bitmap* sun = make_sun(&bitmaps);

    for (int frame = 1; frame <= frames && QV_pollWindows(); ++frame) {
        draw(screen->drawBuffer, sun, 100 * frame / frames);
        check(screens.flip(screen, 0));
        thrd_sleep(&(struct timespec){.tv_nsec = 16000000}, NULL);
    }

    check(QV_deleteBitmap(sun));
    check(screens.deleteScreen(screen));
    QV_closeWindow(window);
    return EXIT_SUCCESS;
}
