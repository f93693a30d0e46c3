#include "platform/events.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/sdl/sdl_state.h"
#include "platform/window.h"

namespace platform {
namespace {

struct KeyName {
    SDL_Keycode code;
    Key key;
};

constexpr KeyName kKeys[] = {
    {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape},
    {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete},       {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_LSHIFT, Key::Shift},        {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},       {SDLK_LALT, Key::Alt},
};

Key key_of(SDL_Scancode place) {
    // The digit row is known by its place, because some layouts put the digits on Shift.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return character_key('1' + place - SDL_SCANCODE_1);
    if (place == SDL_SCANCODE_0) return character_key('0');
    const SDL_Keycode code = SDL_GetKeyFromScancode(place);
    if (code >= SDLK_a && code <= SDLK_z) return character_key(code);
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    for (const KeyName& name : kKeys) {
        if (name.code == code) return name.key;
    }
    return Key::None;
}

std::optional<Event> key_event(const SDL_KeyboardEvent& source) {
    const Key key = key_of(source.keysym.scancode);
    // Only the keys that edit or scroll repeat while they are held.
    const bool repeats = key == Key::Backspace || (key >= Key::Delete && key <= Key::Down);
    if (key == Key::None || (source.repeat && !repeats)) return std::nullopt;
    return Event{.kind = source.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp,
                 .key = key,
                 .alt = (source.keysym.mod & KMOD_LALT) != 0};
}

// SDL's own idea of the modifiers runs ahead of the queue, so they are taken from the key that typed the text.
bool shortcut_held = false;

std::optional<Event> character_event(const SDL_TextInputEvent& source) {
    const int character = first_game_character(source.text);
    if (character == 0 || shortcut_held) return std::nullopt;
    return Event{.kind = EventKind::Character, .character = character};
}

// The renderer has already scaled the position; over the bars it lies outside the picture.
Event mouse_event(EventKind kind, int x, int y) {
    const SDL_Point size = sdl::picture_size();
    return {.kind = kind, .x = std::max(0, std::min(x, size.x - 1)), .y = std::max(0, std::min(y, size.y - 1))};
}

std::optional<Event> button_event(const SDL_MouseButtonEvent& source) {
    if (source.button != SDL_BUTTON_LEFT && source.button != SDL_BUTTON_RIGHT) return std::nullopt;
    Event event =
        mouse_event(source.state == SDL_PRESSED ? EventKind::ButtonDown : EventKind::ButtonUp, source.x, source.y);
    event.button = source.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    return event;
}

std::optional<Event> window_event(const SDL_WindowEvent& source) {
    sdl::invalidate_picture();
    switch (source.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return Event{EventKind::Minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Event{EventKind::Restored};
        case SDL_WINDOWEVENT_FOCUS_LOST: return Event{EventKind::FocusLost};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Event{EventKind::FocusGained};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Event{EventKind::Exposed};
        default: return std::nullopt;
    }
}

std::optional<Event> translate(const SDL_Event& source) {
    switch (source.type) {
        case SDL_QUIT: return Event{EventKind::CloseRequested};
        case SDL_WINDOWEVENT: return window_event(source.window);
        case SDL_DISPLAYEVENT: return Event{EventKind::Exposed};
        case SDL_KEYDOWN: shortcut_held = source.key.keysym.mod & (KMOD_CTRL | KMOD_LALT); return key_event(source.key);
        case SDL_KEYUP: return key_event(source.key);
        case SDL_TEXTINPUT: return character_event(source.text);
        case SDL_MOUSEMOTION: return mouse_event(EventKind::MouseMove, source.motion.x, source.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return button_event(source.button);
        case SDL_MOUSEWHEEL: return Event{.kind = EventKind::Wheel, .notches = source.wheel.y};
        case SDL_RENDER_DEVICE_RESET: sdl::mark_display_lost(); return std::nullopt;
        default: return std::nullopt;
    }
}

// The part of the window that the picture fills.
SDL_Rect picture_area() {
    SDL_Point window;
    SDL_GetWindowSize(sdl::window(), &window.x, &window.y);
    const SDL_Point picture = sdl::picture_size();
    const int width = std::min(window.x, window.y * picture.x / picture.y);
    const int height = std::min(window.y, window.x * picture.y / picture.x);
    return {(window.x - width) / 2, (window.y - height) / 2, width, height};
}

}  // namespace

std::uint32_t clock_ms() { return SDL_GetTicks(); }

void sleep_ms(int milliseconds) { SDL_Delay(milliseconds); }

std::optional<Event> poll_event() {
    for (SDL_Event source; SDL_PollEvent(&source);) {
        if (const auto event = translate(source)) return event;
    }
    if (sdl::second_copy_knocked()) raise_window();
    return std::nullopt;
}

void wait_for_event(int timeout_ms) {
    if (timeout_ms > 0) SDL_WaitEventTimeout(nullptr, timeout_ms);
}

bool input_can_arrive() { return sdl::window() != nullptr; }

bool key_is_down(Key key) {
    int count = 0;
    const Uint8* down = SDL_GetKeyboardState(&count);
    for (int place = 0; place < count; ++place) {
        if (down[place] && key_of(static_cast<SDL_Scancode>(place)) == key) return true;
    }
    return false;
}

PointerEdges pointer_edges() {
    SDL_Point pointer;
    SDL_Rect area{};
    if (sdl::is_full_screen()) {
        // Until the pointer has entered the window its place is unknown.
        if (SDL_GetMouseFocus() != sdl::window()) return {};
        SDL_GetMouseState(&pointer.x, &pointer.y);
        area = picture_area();
    } else {
        // Wayland tells no program where the pointer is on the desktop.
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return {};
        SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl::window()), &area);
        if (!SDL_PointInRect(&pointer, &area)) return {};
    }
    return {pointer.x <= area.x, pointer.x >= area.x + area.w - 1, pointer.y <= area.y,
            pointer.y >= area.y + area.h - 1};
}

}  // namespace platform
