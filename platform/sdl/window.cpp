#include "platform/window.h"

#include <map>

#include "platform/code_page.h"
#include "platform/display.h"
#include "platform/sdl/sdl_state.h"

namespace platform {
namespace {

using Surface = sdl::Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kFirstWidth = 800;
constexpr int kFirstHeight = 600;
constexpr int kNoCursor = -1;

sdl::Owned<SDL_Window, SDL_DestroyWindow> main_window;
std::map<int, sdl::Owned<SDL_Cursor, SDL_FreeCursor>> cursors;
int shown_cursor = kNoCursor;
std::string failure;

// The surface borrows the image's pixels.
Surface surface_of(const RgbaImage& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

// SDL falls back on drivers that show nothing. Unless one was asked for, that is no place to play.
bool has_visible_driver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
    failure = "only the video driver \"" + std::string(driver) + "\" was found, which shows nothing";
    return false;
}

bool fail_with_system_error() {
    const std::string_view reason = SDL_GetError();
    failure = reason.empty() ? "no reason was given" : reason;
    return false;
}

}  // namespace

SDL_Window* sdl::window() { return main_window.get(); }

bool open_window(std::string_view title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    failure.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail_with_system_error();
    if (!has_visible_driver()) return false;
    main_window.reset(SDL_CreateWindow(to_utf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       kFirstWidth, kFirstHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (!main_window) return fail_with_system_error();
    SDL_StartTextInput();
    return true;
}

std::string window_failure() { return failure; }

void close_window() {
    release_display();
    cursors.clear();
    shown_cursor = kNoCursor;
    main_window.reset();
    SDL_Quit();
}

void raise_window() {
    if (!main_window) return;
    SDL_RestoreWindow(main_window.get());
    SDL_RaiseWindow(main_window.get());
}

void minimise_window() {
    if (main_window) SDL_MinimizeWindow(main_window.get());
}

void centre_window() {
    const SDL_Point size = sdl::picture_size();
    const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(main_window.get()));
    SDL_SetWindowSize(main_window.get(), size.x, size.y);
    SDL_SetWindowPosition(main_window.get(), centre, centre);
}

void set_window_icon(const RgbaImage& icon) {
    if (const Surface surface = surface_of(icon)) SDL_SetWindowIcon(main_window.get(), surface.get());
}

void define_cursor(int number, const RgbaImage& image) {
    const Surface surface = surface_of(image);
    if (surface) cursors[number].reset(SDL_CreateColorCursor(surface.get(), image.hot_x, image.hot_y));
    shown_cursor = kNoCursor;
}

void show_cursor(int number) {
    if (number == shown_cursor) return;
    shown_cursor = number;
    SDL_Cursor* cursor = cursors[number].get();
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

}  // namespace platform
