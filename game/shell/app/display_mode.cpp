#include "game/shell/app/display_mode.h"

#include <algorithm>

#include "game/render/draw/canvas.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/app/main_window.h"
#include "game/shell/base/display.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/log.h"
#include "game/shell/base/scratch_buffer.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/ui/city/city_frame.h"
#include "platform/display.h"

namespace orvo {
namespace {

// The desktop depths that a window can show; any other forces full-screen mode.
constexpr int kWindowedDepths[] = {16, 24, 32};

struct DisplayMode {
    int screen_mode = SCREEN_800X600;
    bool full_screen = true;
};

DisplayMode last_good_mode;

void rebuild_after_mode_change() {
    set_side_panel_x();
    allocate_scratch_buffer();
    setup_viewport();
    compute_minimap_extent();
    layout_city_view();
    init_message_list_panel();
    layout_popup_messages();
}

void set_screen_mode(int mode) {
    settings.screen_mode = mode;
    set_screen_geometry(mode);
    reset_clip_rect();
}

// A fall-back mode of another size also lays the screen out again.
void set_window_client_size(int mode) {
    const int old_width = screen_width;
    set_screen_mode(mode);
    if (screen_width != old_width) rebuild_after_mode_change();
}

void leave_window_if_unfit() {
    const platform::Desktop desktop = platform::desktop();
    settings.color_depth = desktop.bits_per_pixel;
    const bool too_wide = screen_width >= desktop.width;
    const bool depth_shown = std::ranges::count(kWindowedDepths, settings.color_depth) > 0;
    if (settings.full_screen || (!too_wide && depth_shown)) return;
    settings.full_screen = 1;
    show_popup_message(ADVICE_WINDOW_UNAVAILABLE);
    log_line(too_wide ? "Window wider than display" : "OK :DD 256 cols switching to full screen.");
}

bool try_mode(int mode) {
    set_window_client_size(mode);
    leave_window_if_unfit();
    return platform::set_display_mode(screen_width, screen_height, settings.full_screen);
}

// A full screen that refuses the size falls back to the other large one, then to the smallest.
bool set_display_mode() {
    const int wanted = settings.screen_mode;
    const bool set = try_mode(wanted) ||
                     (settings.full_screen && (try_mode(wanted == SCREEN_800X600 ? SCREEN_1024X768 : SCREEN_800X600) ||
                                               try_mode(SCREEN_640X480)));
    if (!set) {
        if (settings.full_screen) log_line("ERR:DD SetMode failed err :");
        return false;
    }
    log_line(settings.full_screen ? "OK :DD Set resolution." : "OK :DD Kept resolution.");
    return true;
}

bool create_display() {
    if (set_display_mode()) return true;
    log_line("ERR:GFX couldn't create flipping surface.");
    log_line("ERR:Trying default display mode");
    platform::release_display();
    settings.screen_mode = last_good_mode.screen_mode;
    settings.full_screen = last_good_mode.full_screen;
    set_window_client_size(settings.screen_mode);
    log_line("Old res=" + format_int(screen_width) + "," + format_int(screen_height) +
             "; Color mode=" + format_int(settings.color_depth));
    if (set_display_mode()) return true;
    platform::release_display();
    return false;
}

}  // namespace

// On failure the display stays marked busy.
bool enter_display_mode() {
    display_busy = true;
    if (!create_display()) {
        log_line("ERR:GFX DirectDraw not enabled.");
        return false;
    }
    log_line("OK :GFX DirectDraw enabled.");
    last_good_mode = {settings.screen_mode, settings.full_screen != 0};
    display_busy = false;
    request_redraw();
    top_bar_dirty = true;
    present_now = true;
    return true;
}

void switch_resolution(int mode) {
    if (current_screen == ScreenId::MessageWindow || current_screen == ScreenId::NumberEntry ||
        current_screen == ScreenId::ListPicker) {
        return;
    }
    display_busy = true;
    set_screen_mode(mode);
    rebuild_after_mode_change();  // which also lays the pop-ups out again, at the same size too
    enter_display_mode();
    display_busy = false;
    request_redraw();
}

void toggle_full_screen() {
    settings.full_screen = !settings.full_screen;
    display_busy = true;
    enter_display_mode();
    display_busy = false;
    note_focus_lost();
    request_redraw();
}

// A display that the driver has dropped cannot be given back its old surfaces, so its mode is set again.
void restore_surfaces() {
    if (!platform::display_is_lost()) return;
    log_line("ERR:Can't restore front buffer.  ");
    enter_display_mode();
    present_frame(true);
}

}  // namespace orvo
