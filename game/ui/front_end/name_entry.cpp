#include <array>

#include "game/shell/base/fixed_text.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/front_end/page.h"
#include "game/ui/front_end/profiles.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr TextId kEntryTitle{TextGroup::NameEntry, 0};
constexpr TextId kPickNameLabel{TextGroup::Hints, 8};
constexpr TextId kPricesLabel{TextGroup::Hints, 9};
constexpr TextId kCloseLabel{TextGroup::Answers, 3};

// Two columns of names, each under a heading.
constexpr int kPickerRows = 21;
constexpr int kPickerEntries = 2 * kPickerRows;
constexpr Point kPickerCorner = {110, 30};

bool is_heading(int entry) { return entry % kPickerRows == 0; }

void return_to_name_entry() {
    open_screen(ScreenId::ProfileNameEntry);
    begin_text_entry(FIELD_PLAYER_NAME);
}

void pick_name() {
    if (!is_heading(widget_param)) set_text(settings.player_name, text_get(TextGroup::PlayerNames, widget_param));
}

UiButton pick_name_button[] = {{160, 246, 330, 271, [] { open_screen(ScreenId::NamePicker); }}};
UiTextButton accept_button[] = {ok_button(kNamePanelButton.x, kNamePanelButton.y, create_profile)};

auto picker_buttons = [] {
    std::array<UiButton, kPickerEntries + 2> buttons;
    for (int entry = 0; entry < kPickerEntries; ++entry) {
        const int x = 56 + entry / kPickerRows * 176;
        const int y = 22 + entry % kPickerRows * 18;
        buttons[entry] = {x, y, x + 150, y + 18, pick_name, entry};
    }
    buttons[kPickerEntries] = {48, 405, 208, 430, return_to_name_entry};
    buttons[kPickerEntries + 1] = {224, 405, 384, 430, open_goods_prices};
    return buttons;
}();

// The names stand a little right of their buttons.
constexpr int kNameInset = 5;

Font picker_font(int entry) {
    if (is_heading(entry)) return Font::Body;
    if (hovered_button == entry + 1) return Font::Hover;
    return text_of(settings.player_name) == text_get(TextGroup::PlayerNames, entry) ? Font::Warning : Font::Body;
}

}  // namespace

void begin_new_profile() {
    set_text(settings.player_name, "");
    return_to_name_entry();
}

void redraw_profile_name_entry() { draw_frontend_background(FrontendPicture::Victory); }

void draw_profile_name_entry() {
    constexpr Point kPickFrame{295, 246};
    constexpr int kPickFrameSide = 25;
    constexpr Point kPickLabel{145, 256};
    constexpr int kPickLabelWidth = 180;
    draw_name_panel(kEntryTitle, text_of(settings.player_name));
    const auto [x, y] = dialog_origin();
    const bool hovered = hovered_button == 1;
    draw_colour_box(x + kPickFrame.x, y + kPickFrame.y, kPickFrameSide, kPickFrameSide, hovered);
    draw_text_centered(text_get(kPickNameLabel), x + kPickLabel.x, y + kPickLabel.y, kPickLabelWidth, Font::Body,
                       hovered ? kRedColour : 0);
    draw_answer_buttons(dialog_origin(), accept_button);
}

void profile_name_input() {
    text_field_begin(FIELD_PLAYER_NAME);
    if (take_text_confirmation()) return create_profile();
    if (answer_buttons_input(dialog_origin(), accept_button) || handle_buttons(origin_x, origin_y, pick_name_button))
        return;
    if (!mouse.right_released) return;
    open_profile_list();
    // With no profile to choose there is only the main menu to go back to.
    if (current_screen == ScreenId::ProfileNameEntry) open_screen(ScreenId::MainMenu);
}

void draw_name_picker() {
    const Point corner = dialog_origin() + kPickerCorner;
    draw_framed_panel(corner.x, corner.y, 26, 28);
    for (int entry = 0; entry < kPickerEntries; ++entry) {
        const UiButton& button = picker_buttons[entry];
        draw_text_id(TextGroup::PlayerNames, entry, corner.x + button.x1 + kNameInset, corner.y + button.y1,
                     picker_font(entry));
    }
    // The closing label is centred from a little inside the frame's corner, in the same font whether hovered or not.
    constexpr int kCloseInset = 4;
    const UiButton& close = picker_buttons[kPickerEntries];
    draw_button_frame_at(close, hovered_button == kPickerEntries + 1, corner.x, corner.y);
    draw_text_centered(text_get(kCloseLabel), corner.x + close.x1 + kCloseInset, corner.y + close.y1 + kCloseInset,
                       close.width(), Font::Body);
    draw_framed_button(picker_buttons[kPickerEntries + 1], text_get(kPricesLabel), hovered_button == kPickerEntries + 2,
                       corner);
}

void name_picker_input() {
    const Point corner = dialog_origin() + kPickerCorner;
    if (!handle_buttons(corner.x, corner.y, picker_buttons) && mouse.right_released) return_to_name_entry();
}

}  // namespace orvo
