#include "tools/drive/gestures.h"

#include <algorithm>
#include <string>

#include "game/shell/base/string_utils.h"
#include "platform/code_page.h"
#include "platform/headless/headless.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using platform::Event;
using platform::EventKind;
using platform::Key;
using platform::MouseButton;

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Space", Key::Space},   {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
    {"Enter", Key::Enter},   {"Return", Key::Enter},        {"Escape", Key::Escape},
    {"Insert", Key::Insert}, {"Delete", Key::Delete},       {"Home", Key::Home},
    {"End", Key::End},       {"PageUp", Key::PageUp},       {"PageDown", Key::PageDown},
    {"Left", Key::Left},     {"Right", Key::Right},         {"Up", Key::Up},
    {"Down", Key::Down},     {"Shift", Key::Shift},         {"Ctrl", Key::Control},
    {"Alt", Key::Alt},
};
constexpr int kFunctionKeys = 12;

// One frame, which takes these events first.
void frame_with(std::vector<Event> events) {
    steps.push_back([events = std::move(events)] { std::ranges::for_each(events, platform::headless::post_event); });
}

void mouse_frame(EventKind kind, orvo::Point at, MouseButton button = MouseButton::Left) {
    frame_with({{.kind = kind, .x = at.x, .y = at.y, .button = button}});
}

Key key_named(std::string_view name) {
    if (name.size() == 1) return platform::character_key(name[0]);
    const int function = name.starts_with('F') ? orvo::parse_int(name.substr(1)) : 0;
    if (function >= 1 && function <= kFunctionKeys) return static_cast<Key>(static_cast<int>(Key::F1) + function - 1);
    for (const NamedKey& named : kNamedKeys) {
        if (orvo::equal_ignoring_case(named.name, name)) return named.key;
    }
    throw ScriptError("no such key: " + std::string(name));
}

Event character_event(char character) {
    return {.kind = EventKind::Character, .character = static_cast<unsigned char>(character)};
}

}  // namespace

void wait_frames(int count) {
    for (int i = 0; i < count; ++i) frame_with({});
}

void move_mouse(orvo::Point to) { mouse_frame(EventKind::MouseMove, to); }

void click(orvo::Point at, MouseButton button) {
    move_mouse(at);
    mouse_frame(EventKind::ButtonDown, at, button);
    mouse_frame(EventKind::ButtonUp, at, button);
    wait_frames(2);
}

void drag(orvo::Point from, orvo::Point to) {
    move_mouse(from);
    mouse_frame(EventKind::ButtonDown, from);
    move_mouse({(from.x + to.x) / 2, (from.y + to.y) / 2});
    move_mouse(to);
    mouse_frame(EventKind::ButtonUp, to);
    wait_frames(2);
}

void press(orvo::Point at) {
    move_mouse(at);
    mouse_frame(EventKind::ButtonDown, at);
}

void release(orvo::Point at) {
    mouse_frame(EventKind::ButtonUp, at);
    wait_frames(2);
}

void turn_wheel(int notches) {
    frame_with({{.kind = EventKind::Wheel, .notches = notches}});
    wait_frames(1);
}

void press_key(std::string_view name) {
    std::vector<Key> keys;
    for (std::size_t plus; (plus = name.find('+', 1)) != name.npos; name.remove_prefix(plus + 1)) {
        keys.push_back(key_named(name.substr(0, plus)));
    }
    keys.push_back(key_named(name));
    const bool alt = std::ranges::count(keys, Key::Alt) > 0;
    const bool shortcut = alt || std::ranges::count(keys, Key::Control) > 0;

    std::vector<Event> presses;
    std::vector<Event> releases;
    for (const Key key : keys) {
        presses.push_back({.kind = EventKind::KeyDown, .key = key, .alt = alt});
        releases.push_back({.kind = EventKind::KeyUp, .key = key});
    }
    if (!shortcut && name.size() == 1) presses.push_back(character_event(name[0]));
    if (!shortcut && name.size() > 1 && keys.back() == Key::Space) presses.push_back(character_event(' '));
    frame_with(presses);
    frame_with(releases);
}

// A script is UTF-8, as a keyboard's text is; what is not is typed byte by byte.
void type_text(std::string_view text) {
    for (const char character : platform::from_utf8(text).value_or(std::string(text))) {
        frame_with({character_event(character)});
    }
    wait_frames(1);
}

}  // namespace drive
