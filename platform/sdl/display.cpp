#include "platform/display.h"

#include <algorithm>
#include <vector>

#include "platform/sdl/sdl_state.h"
#include "platform/window.h"

namespace platform {
namespace {

sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture;
SDL_Point picture = {0, 0};
bool full_screen_mode = false;
bool lost = false;

// A picture that is already on the screen is not sent again, so that a resting game costs next to nothing.
std::vector<std::uint16_t> shown_pixels;

// Where no window manager grants full screen, a window of the display's size is as good.
void cover_display(SDL_Window* window) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
}

bool arrange_window() {
    SDL_Window* window = sdl::window();
    if (full_screen_mode) cover_display(window);
    if (SDL_SetWindowFullscreen(window, full_screen_mode ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (!full_screen_mode) centre_window();
    SDL_ShowWindow(window);
    // With a second monitor the pointer would slip past the edge at which the view scrolls.
    SDL_SetWindowMouseGrab(window, full_screen_mode ? SDL_TRUE : SDL_FALSE);
    return true;
}

}  // namespace

SDL_Point sdl::picture_size() { return picture; }

bool sdl::is_full_screen() { return full_screen_mode; }

void sdl::invalidate_picture() { shown_pixels.clear(); }

void sdl::mark_display_lost() { lost = true; }

Desktop desktop() {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(sdl::window())), &mode);
    return {mode.w, mode.h, static_cast<int>(SDL_BYTESPERPIXEL(mode.format) * 8)};
}

bool set_display_mode(int width, int height, bool full_screen) {
    if (lost) release_display();
    picture = {width, height};
    full_screen_mode = full_screen;
    sdl::invalidate_picture();
    // Creating a renderer may create the window anew, so it comes before the window is placed.
    if (!renderer) renderer.reset(SDL_CreateRenderer(sdl::window(), -1, 0));
    if (!renderer || !arrange_window()) return false;
    texture.reset(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height));
    return texture && SDL_RenderSetLogicalSize(renderer.get(), width, height) == 0;
}

void release_display() {
    texture.reset();
    renderer.reset();
    lost = false;
}

bool display_is_lost() { return lost; }

void present(const std::uint16_t* pixels) {
    const std::uint16_t* end = pixels + picture.x * picture.y;
    if (!texture || std::equal(pixels, end, shown_pixels.begin(), shown_pixels.end())) return;
    shown_pixels.assign(pixels, end);
    SDL_UpdateTexture(texture.get(), nullptr, pixels, picture.x * sizeof *pixels);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

}  // namespace platform
