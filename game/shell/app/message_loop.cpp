#include "game/shell/app/message_loop.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "game/shell/app/display_mode.h"
#include "game/shell/app/frame.h"
#include "game/shell/app/hot_keys.h"
#include "game/shell/app/main_window.h"
#include "game/shell/app/screens.h"
#include "game/shell/base/display.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/window_events.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/text_store.h"
#include "game/ui/construction/construction_cursor.h"
#include "game/ui/kit/modal_box.h"

namespace orvo {

std::function<std::optional<ModalAnswer>(std::string_view title, ModalButtons buttons)> modal_box_responder;

namespace {

// Countdowns and held buttons count frames, so frames must not come as fast as the machine could draw them.
constexpr int kFrameMs = 16;
constexpr int kPausedFrameMs = 200;

std::deque<Key> posted_keys;

// True when it stopped at a change of a mouse button, which needs a frame of its own or a quick click would be lost.
bool dispatch_events() {
    while (!posted_keys.empty()) {
        const Key key = posted_keys.front();
        posted_keys.pop_front();
        on_key(key);
    }
    while (const auto event = platform::poll_event()) {
        main_window_proc(*event);
        if (event->kind == platform::EventKind::ButtonDown || event->kind == platform::EventKind::ButtonUp) return true;
    }
    return false;
}

// Sleeps out the rest of a frame that began at `start`, and takes the events of that time.
void finish_frame(std::uint32_t start, int frame_ms) {
    if (is_display_paused()) frame_ms = kPausedFrameMs;
    do {
        platform::wait_for_event(frame_ms - elapsed_since(start));
    } while (!dispatch_events() && !quit_requested && !is_display_paused() && elapsed_since(start) < frame_ms);
}

std::optional<ModalAnswer> run_modal_box_frame(std::string_view title, std::string_view body, ModalButtons buttons) {
    restore_surfaces();
    update_mouse_state();
    redraw_screen();  // the box has none of its own: it is painted over the picture it came up on
    const auto answer = draw_modal_message_box(title, body, buttons);
    handle_screen_input();
    present_frame();
    clear_mouse_clicks();
    set_cursor_kind(CursorKind::Arrow);
    return answer;
}

}  // namespace

void post_key(Key key) { posted_keys.push_back(key); }

void run_loop_pass() {
    const std::uint32_t start = clock_ms();
    if (!is_display_paused()) {
        restore_surfaces();
        run_frame();
    }
    finish_frame(start, std::min(kFrameMs, elapsed_since(start) + time_to_next_tick().value_or(kFrameMs)));
}

void run_message_loop() {
    while (!quit_requested) run_loop_pass();
}

ModalAnswer run_modal_message_box(std::string_view title, std::string_view body, ModalButtons buttons) {
    // The box takes the mouse, so a drag under way ends here: its button comes up over the box, and a drag left
    // open would hold the city still until the next click.
    clear_construction_drag();
    std::optional<ModalAnswer> answer = modal_box_responder ? modal_box_responder(title, buttons) : std::nullopt;
    const ScreenId covered = current_screen;
    // The box is drawn over the last frame. What it covers comes back when it closes, so that a box which follows at
    // once is not drawn over the remains of this one.
    const std::size_t pixels = back_buffer ? static_cast<std::size_t>(screen_width) * screen_height : 0;
    const std::vector<std::uint16_t> covered_pixels(back_buffer, back_buffer + pixels);
    open_modal_box();
    while (!answer && !quit_requested && platform::input_can_arrive()) {
        const std::uint32_t start = clock_ms();
        if (!is_display_paused()) answer = run_modal_box_frame(title, body, buttons);
        if (!answer) finish_frame(start, kFrameMs);
    }
    if (back_buffer && static_cast<std::size_t>(screen_width) * screen_height == pixels) {
        std::ranges::copy(covered_pixels, back_buffer);
    }
    open_screen(covered);
    return answer.value_or(declining_answer(buttons));
}

ModalAnswer run_modal_message_box(int text_id, ModalButtons buttons) {
    return run_modal_message_box(text_fetch(TextGroup::MessageBoxes, text_id),
                                 text_fetch_second(TextGroup::MessageBoxes, text_id + 1), buttons);
}

}  // namespace orvo
