#include "game/render/draw/shapes.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/dialogs/options_dialog.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

enum Text { FULL_SCREEN = 1, WINDOWED, SMALL_SCREEN, LARGE_SCREEN, BACK };  // in TextGroup::DisplayOptions
constexpr int kOkText = 3;                                                  // in TextGroup::Answers
constexpr int kNoticeMs = 10000;

std::uint32_t notice_opened = 0;

void press_key() {
    const Key key = static_cast<Key>(widget_param);
    post_key(key);
    if (key != Key::F6 || settings.screen_mode != SCREEN_1024X768) return close_options();
    notice_opened = clock_ms();
    open_screen(ScreenId::TimedNotice);
}

void keep_screen_mode() {
    settings.options_screen_mode = settings.screen_mode;
    close_options();
}

UiButton bars[] = {
    option_bar(144, 136, press_key, static_cast<int>(Key::F5), kNarrowOptionBar),
    option_bar(144, 160, press_key, static_cast<int>(Key::F6), kNarrowOptionBar),
    option_bar(144, 184, press_key, static_cast<int>(Key::F7), kNarrowOptionBar),
    option_bar(144, 208, close_options, 0, kNarrowOptionBar),
};

UiButton notice_button[] = {{240, 176, 400, 208, keep_screen_mode}};

}  // namespace

void open_display_options() { open_options(ScreenId::GameOptions); }

void draw_options_dialog_10() {
    // The bars are drawn wider than the places that take the clicks, and share their middle.
    constexpr Point kFirstBar{128, 136};
    constexpr int kBarColumns = 14;
    constexpr int kBarPitch = 24;
    constexpr int kTextDrop = 4;
    const int labels[] = {settings.full_screen ? WINDOWED : FULL_SCREEN, SMALL_SCREEN, LARGE_SCREEN, BACK};
    draw_options_panel({96, 80, 18, 12}, TextGroup::DisplayOptions, {128, 94}, 224);
    for (int i = 0; i < std::ssize(labels); ++i) {
        const bool hovered = hovered_button == i + 1;
        const Point bar = kFirstBar + Point{0, kBarPitch * i};
        draw_option_bar(kGameOptionsPanel, bar, kBarColumns, hovered);
        draw_menu_text(TextGroup::DisplayOptions, labels[i], bar + Point{0, kTextDrop}, hovered,
                       kBarColumns * kPanelTile);
    }
    finish_options_drawing(kGameOptionsPanel);
}

void display_options_input() { options_input(bars); }

void redraw_notice_screen() {
    fill_rect(0, 0, screen_width, screen_height, kBlack);
    draw_dialog_framed_panel(origin_x + 80, origin_y + 64, 30, 10, dialog_origin());
    draw_dialog_text_id_wrapped(TextGroup::ScreenModeNotice, 0, origin_x + 112, origin_y + 94, 416, Font::Body, 0,
                                dialog_origin());
}

void draw_notice_screen() {
    const UiButton& button = notice_button[0];
    draw_dialog_highlight_frame(origin_x + button.x1, origin_y + button.y1, button.width(), button.height(),
                                hovered_button == 1, dialog_origin());
    constexpr int kOkDrop = 11;
    draw_dialog_text_id_centered_in_rect(TextGroup::Answers, kOkText, button, Font::Body, 0, 0, kOkDrop,
                                         dialog_origin());
}

void notice_screen_input() {
    if (handle_buttons(origin_x, origin_y, notice_button)) return;
    if (!mouse.right_released && elapsed_since(notice_opened) < kNoticeMs) return;
    post_key(Key::F7);
    close_options();
}

}  // namespace orvo
