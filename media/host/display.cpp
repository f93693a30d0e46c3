#include "media/host/display.h"

#include <SDL.h>

#include "media/base/array.h"

// The built-in display. Desktops have 32 bits a pixel, which screens don't know, so it offers each of the desktop's
// modes at 24 and at 16 bits and converts when it presents.
namespace qv {
namespace {

constexpr int kDepths[] = {24, 16};
constexpr int kDepthCount = std::size(kDepths);

const QV_Display* callers_display = nullptr;
SDL_Window* switched_window = nullptr;
int current_depth = kDepths[0];

Array<QV_Window*>& open_windows() {
    static Array<QV_Window*> windows(4);
    return windows;
}

SDL_Window* sdl(QV_Window* window) { return reinterpret_cast<SDL_Window*>(window); }

bool video_ready() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

bool get_mode(int number, QV_DisplayMode* mode) {
    SDL_DisplayMode found;
    if (!video_ready() || SDL_GetDisplayMode(0, number / kDepthCount, &found) != 0) return false;
    *mode = {found.w, found.h, found.refresh_rate, kDepths[number % kDepthCount], 0};
    return true;
}

bool get_current_mode(QV_DisplayMode* mode) {
    SDL_DisplayMode found;
    if (!video_ready() || SDL_GetCurrentDisplayMode(0, &found) != 0) return false;
    *mode = {found.w, found.h, found.refresh_rate, current_depth, 0};
    return true;
}

// SDL changes the mode for as long as a window fills the screen.
bool change_mode(const QV_DisplayMode* mode, QV_Window* window) {
    if (switched_window) SDL_SetWindowFullscreen(switched_window, 0);
    switched_window = nullptr;
    if (window) {
        const SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, mode->width, mode->height, mode->frequency, nullptr};
        if (SDL_SetWindowDisplayMode(sdl(window), &wanted) != 0) return false;
        if (SDL_SetWindowFullscreen(sdl(window), SDL_WINDOW_FULLSCREEN) != 0) return false;
        switched_window = sdl(window);
    }
    current_depth = mode->bitsPerPixel;
    return true;
}

bool is_window(QV_Window* window) { return open_windows().indexOf(0, window) >= 0; }

bool get_window_size(QV_Window* window, int* width, int* height) {
    if (!is_window(window)) return false;
    SDL_GetWindowSize(sdl(window), width, height);
    return true;
}

void present(QV_Window* window, const Bitmap* bitmap) {
    if (!is_window(window)) return;
    const uint32_t format = bitmap->format & QV_FORMAT_MASK;
    const Uint32 layout = format == QV_FORMAT_555   ? SDL_PIXELFORMAT_RGB555
                          : format == QV_FORMAT_565 ? SDL_PIXELFORMAT_RGB565
                                                    : SDL_PIXELFORMAT_BGR24;
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap->pixels, bitmap->width, bitmap->height, 0, bitmap->pitch, layout);
    SDL_Surface* shown = SDL_GetWindowSurface(sdl(window));
    if (picture && shown && SDL_BlitSurface(picture, nullptr, shown, nullptr) == 0)
        SDL_UpdateWindowSurface(sdl(window));
    SDL_FreeSurface(picture);
}

constexpr QV_Display kSdlDisplay{get_mode, get_current_mode, change_mode, is_window, get_window_size, present};

}  // namespace

const QV_Display& display() { return callers_display ? *callers_display : kSdlDisplay; }

}  // namespace qv

using namespace qv;

void QV_setDisplay(const QV_Display* display) { callers_display = display; }

QV_Window* QV_openWindow(const char* title, int width, int height) {
    if (!video_ready()) return nullptr;
    auto* window = reinterpret_cast<QV_Window*>(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0));
    if (!window || open_windows().append(window)) return window;
    SDL_DestroyWindow(sdl(window));
    return nullptr;
}

void QV_closeWindow(QV_Window* window) {
    if (!is_window(window)) return;
    open_windows().remove(open_windows().indexOf(0, window));
    if (switched_window == sdl(window)) switched_window = nullptr;
    SDL_DestroyWindow(sdl(window));
}

bool QV_pollWindows() {
    bool stay_open = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
            stay_open = false;
    }
    return stay_open;
}
