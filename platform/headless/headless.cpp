#include "platform/headless/headless.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "platform/back_end.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/headless/sound_output.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr Desktop kDesktop = {1920, 1080, 32};

std::uint32_t now = 0;
std::deque<Event> events;
std::function<void()> event_source;
std::function<DialogAnswer(std::string_view, std::string_view, DialogButtons)> dialog_responder;
std::set<Key> keys_down;
int mode_width = 0;
int mode_height = 0;
int pointer_x = 0;
int pointer_y = 0;
int cursor = 0;
int frames_presented = 0;
std::vector<std::uint16_t> last_frame;

// Lives until the program ends.
struct TemporaryFolder {
    std::string path = std::filesystem::temp_directory_path() / "orvo-XXXXXX";

    TemporaryFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

void centre_pointer() {
    pointer_x = mode_width / 2;
    pointer_y = mode_height / 2;
    events.push_back({.kind = EventKind::MouseMove, .x = pointer_x, .y = pointer_y});
}

void track(const Event& event) {
    if (event.kind == EventKind::KeyDown) keys_down.insert(event.key);
    if (event.kind == EventKind::KeyUp) keys_down.erase(event.key);
    if (event.kind == EventKind::MouseMove || event.kind == EventKind::ButtonDown ||
        event.kind == EventKind::ButtonUp) {
        pointer_x = event.x;
        pointer_y = event.y;
    }
}

}  // namespace

namespace headless {

void advance_clock(int milliseconds) {
    now += milliseconds;
    mix_elapsed_sound(milliseconds);
}

void post_event(const Event& event) { events.push_back(event); }

void set_event_source(std::function<void()> source) { event_source = std::move(source); }

void set_dialog_responder(std::function<DialogAnswer(std::string_view, std::string_view, DialogButtons)> responder) {
    dialog_responder = std::move(responder);
}

void reset_input() {
    events.clear();
    keys_down.clear();
    centre_pointer();
}

int presented_frames() { return frames_presented; }

std::span<const std::uint16_t> last_presented_frame() { return last_frame; }

int shown_cursor() { return cursor; }

}  // namespace headless

std::string default_home() {
    static const TemporaryFolder folder;
    return folder.path;
}

std::uint32_t clock_ms() { return now; }

void sleep_ms(int milliseconds) { headless::advance_clock(milliseconds); }

std::optional<Event> poll_event() {
    if (events.empty()) return std::nullopt;
    const Event event = events.front();
    events.pop_front();
    track(event);
    return event;
}

void wait_for_event(int) {
    headless::advance_clock(headless::kFrameMs);
    if (event_source) event_source();
}

bool input_can_arrive() { return event_source != nullptr; }

bool key_is_down(Key key) { return keys_down.contains(key); }

PointerEdges pointer_edges() {
    return {pointer_x <= 0, pointer_x >= mode_width - 1, pointer_y <= 0, pointer_y >= mode_height - 1};
}

bool open_window(std::string_view) { return true; }

std::string window_failure() { return {}; }

void close_window() {}
void raise_window() {}
void minimise_window() {}
void centre_window() {}
void set_window_icon(const RgbaImage&) {}
void define_cursor(int, const RgbaImage&) {}

void show_cursor(int number) { cursor = number; }

Desktop desktop() { return kDesktop; }

bool set_display_mode(int width, int height, bool) {
    mode_width = width;
    mode_height = height;
    centre_pointer();
    return true;
}

void release_display() {}

bool display_is_lost() { return false; }

void present(const std::uint16_t* pixels) {
    last_frame.assign(pixels, pixels + mode_width * mode_height);
    ++frames_presented;
}

DialogAnswer show_dialog(std::string_view title, std::string_view text, DialogButtons buttons) {
    return dialog_responder ? dialog_responder(title, text, buttons) : answer_of_closing(buttons);
}

bool open_document(std::string_view path) { return find_file(path).has_value(); }

bool claim_single_instance() { return true; }

void release_single_instance() {}

}  // namespace platform
