#pragma once

namespace platform {

// A key of the keyboard. A letter or digit key has the code of its capital or digit: see `character_key`.
enum class Key : int {
    None = 0,
    Space = ' ',
    Backspace = 256,
    Tab,
    Enter,
    Escape,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

constexpr Key character_key(char c) { return static_cast<Key>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// Whether the key is down at this moment.
bool key_is_down(Key key);

}  // namespace platform
