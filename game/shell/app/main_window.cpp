#include "game/shell/app/main_window.h"

#include "game/shell/app/display_mode.h"
#include "game/shell/app/hot_keys.h"
#include "game/shell/base/display.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/window_events.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/log.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"
#include "game/ui/side_panel/side_panel.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace orvo {
namespace {

using platform::Event;
using platform::EventKind;

constexpr int kWindowTitleText = 9;

bool minimised = false;
bool in_background = false;  // the display is not set up while another window has the foreground
bool display_paused = false;
bool focus_lost = false;

// The releases of whatever is held now will go to another window.
void let_go_of_inputs() {
    stop_all_sound();
    keyboard = {};
    pointer_input.left = pointer_input.right = false;
}

void pause_display() {
    log_line("OK :Paused.  ");
    display_paused = true;
    request_redraw();
}

void show_again() {
    present_frame(true);
    request_redraw();
    present_now = true;
}

void unpause_display() {
    log_line("OK :UnPaused.  ");
    if (!in_background) display_paused = false;
}

void on_mouse(const Event& event) {
    pointer_input.position = {event.x, event.y};
    if (event.kind == EventKind::MouseMove) return;
    bool& button = event.button == platform::MouseButton::Left ? pointer_input.left : pointer_input.right;
    button = event.kind == EventKind::ButtonDown;
}

void on_wheel(int notches) {
    if (wheel.screen != current_screen) wheel = {0, current_screen};
    wheel.delta += notches * kWheelNotch;
    if (current_screen != ScreenId::City) return;
    cycle_overseer(-(wheel.delta / kWheelNotch));
    wheel.delta = 0;
}

void track_modifier(Key key, bool down) {
    if (key == Key::Shift) keyboard.shift_held = down;
    if (key == Key::Control) keyboard.ctrl_held = down;
}

}  // namespace

bool create_main_window() {
    minimised = in_background = display_paused = focus_lost = false;
    if (!platform::open_window(text_get(TextGroup::Defaults, kWindowTitleText))) return false;
    load_cursors_and_icon();
    create_video_player();
    if (!enter_display_mode()) return false;
    mouse = {};
    mouse.x = screen_width / 2;
    mouse.y = screen_height / 2;
    pointer_input = {mouse.position()};
    return true;
}

void destroy_main_window() {
    platform::close_window();
    platform::release_single_instance();
}

bool is_display_paused() { return minimised || in_background; }

bool is_focus_lost() { return focus_lost; }

void note_focus_lost() { focus_lost = true; }

void main_window_proc(const Event& event) {
    if (video_is_playing()) return video_window_proc(event);
    const bool takes_keys = current_screen != ScreenId::ModalBox;
    switch (event.kind) {
        case EventKind::CloseRequested: quit_requested = true; break;
        case EventKind::Minimised:
            log_line("OK :Activate.  ");
            minimised = true;
            let_go_of_inputs();
            pause_display();
            break;
        case EventKind::FocusLost:
            log_line("OK :Not active.  ");
            log_line("OK :Activate.  ");
            log_line("OK :Kill Focus.  ");
            in_background = focus_lost = true;
            let_go_of_inputs();
            break;
        case EventKind::Restored:
            minimised = false;
            unpause_display();
            show_again();
            break;
        case EventKind::FocusGained:
            log_line("OK :Active.  ");
            minimised = in_background = false;
            if (display_paused) {
                restore_surfaces();
                unpause_display();
            }
            show_again();
            log_line("OK :Activate.  ");
            if (settings.full_screen) focus_lost = false;
            break;
        case EventKind::Exposed: show_again(); break;
        case EventKind::KeyDown:
            track_modifier(event.key, true);
            if (takes_keys) event.alt ? on_alt_key(event.key) : on_key(event.key);
            break;
        case EventKind::KeyUp: track_modifier(event.key, false); break;
        case EventKind::Character:
            if (takes_keys) on_character(event.character);
            break;
        case EventKind::Wheel:
            if (takes_keys) on_wheel(event.notches);
            break;
        case EventKind::MouseMove:
        case EventKind::ButtonDown:
        case EventKind::ButtonUp: on_mouse(event); break;
    }
}

}  // namespace orvo
