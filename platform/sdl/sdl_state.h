#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

// What the files of the SDL back end share.
namespace platform::sdl {

template <auto destroy>
struct Destroy {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroy<destroy>>;

SDL_Window* window();  // null while there is none

// The size of the game's picture, whatever the window's is.
SDL_Point picture_size();
bool is_full_screen();

// The next picture is shown even if it equals the last.
void invalidate_picture();
void mark_display_lost();

// Whether a second copy of the program has started since the last call.
bool second_copy_knocked();

}  // namespace platform::sdl
