#include "game/ui/front_end/page.h"

#include <algorithm>
#include <utility>

#include "game/render/city/city_view.h"
#include "game/render/draw/canvas.h"
#include "game/render/draw/shapes.h"
#include "game/shell/base/display.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/shell/text/text_field.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr Point kPageMargin = {80, 60};
constexpr int kNameHeight = 16;
constexpr Pixel kSelectionColour = pixel_from_rgb(255, 243, 184);
constexpr Pixel kLockedColour = pixel_from_rgb(150, 136, 112);
constexpr TextId kContinueHint{TextGroup::Hints, 5};

void draw_label(const UiButton& button, std::string_view label, bool highlighted, Point origin) {
    const int top = (button.height() - font_metrics(Font::Body).line_height) / 2 - 1;
    draw_text_centered(label, origin.x + button.x1, origin.y + button.y1 + top, button.width(),
                       highlighted ? Font::Hover : Font::Body);
}

Rect row_area(const NameList& list, int row) {
    const Point first = dialog_origin() + list.corner + list.row_inset;
    return {first.x, first.y + row * kNameHeight, list.columns * kPanelTile - 2 * list.row_inset.x, kNameHeight};
}

}  // namespace

Point page_origin() { return dialog_origin() - kPageMargin; }

void draw_frontend_background(FrontendPicture picture) {
    clear_back_buffer();
    // Centred: at 640 x 480 the picture's edges lie off the screen.
    load_frontend_picture(picture, page_origin().x, page_origin().y);
    mark_popup_panel_open();
}

void draw_city_background() {
    draw_side_panel();
    scroll_view_to_current();
}

void draw_bar_button(const UiButton& button, std::string_view label, bool highlighted, Point origin) {
    mark_popup_panel_open();
    draw_open_animated_row(kPopupPanel, origin.x + button.x1, origin.y + button.y1, button.width() / kPanelTile,
                           highlighted);
    draw_label(button, label, highlighted, origin);
}

void draw_framed_button(const UiButton& button, std::string_view label, bool highlighted, Point origin) {
    draw_button_frame_at(button, highlighted, origin.x, origin.y);
    draw_label(button, label, highlighted, origin);
}

void draw_plaque(std::string_view text, Point at, int width) {
    const int columns = width / kPanelTile;
    draw_framed_panel(at.x + (width - columns * kPanelTile) / 2, at.y, columns, 3);
    draw_text_centered(text, at.x, at.y + 12, width, Font::Large);
}

void draw_answer_buttons(Point origin, std::span<UiTextButton> buttons) {
    buttons_dirty = true;
    draw_text_buttons(origin.x, origin.y, buttons);
}

bool answer_buttons_input(Point origin, std::span<UiTextButton> buttons) {
    const ScreenId screen = current_screen;
    const bool used = process_text_buttons(origin.x, origin.y, buttons) != 0;
    // The buttons must not still look pressed when their screen comes back.
    for (UiTextButton& button : buttons) {
        if (current_screen != screen) button.pressed = button.hover = 0;
    }
    return current_screen != screen || (used && std::ranges::any_of(buttons, &UiTextButton::hover));
}

void draw_text_entry(std::string_view text, Point at, int columns, int text_drop) {
    constexpr int kTextInset = 16;
    draw_dialog_inset_panel(at.x, at.y, columns, 2, dialog_origin());
    draw_text(text, at.x + kTextInset, at.y + text_drop, Font::Light);
    // The caret stands a pixel below the text.
    draw_text_caret(at.x + kTextInset, at.y + text_drop + 1, kWhiteColour);
}

void draw_name_panel(TextId title, std::string_view name) {
    const auto [x, y] = dialog_origin();
    draw_framed_panel(x + 128, y + 160, 24, 8);
    draw_text_centered(text_get(title), x + 128, y + 172, 384, Font::Large);
    draw_text(text_get(kContinueHint), x + 382, y + 255, Font::Body);
    constexpr int kNameDrop = 8;
    draw_text_entry(name, {x + 160, y + 208}, 20, kNameDrop);
}

void begin_text_entry(TextFieldId field) {
    text_field_begin(field);
    text_field_cursor_to_end();
}

std::string_view clip_text(std::string_view text, int width, Font font) {
    while (text_width(text, font) > width) text.remove_suffix(1);
    return text;
}

void NameList::place_bar() {
    const Point at = dialog_origin() + corner + Point{columns * kPanelTile + bar_gap, 0};
    const bool unchanged = bar.x == at.x && bar.y == at.y && bar.total == names.count() && bar.visible == rows;
    if (!unchanged) scrollbar_reinit(bar, at.x, at.y, (rows + 1) * kNameHeight, names.count(), rows);
}

void NameList::fill(FileList list) {
    names = std::move(list);
    selected = hovered = -1;
    bar = {};
    wheel.delta = 0;
    place_bar();
}

void NameList::select(int index) {
    selected = index;
    scrollbar_set_position(bar, std::clamp(bar.first, index - rows + 1, index));
}

void NameList::scroll(bool down) { down ? scrollbar_on_down_arrow(bar) : scrollbar_on_up_arrow(bar); }

void NameList::draw(bool (*is_locked)(int index)) {
    place_bar();
    draw_dialog_inset_panel(origin_x + corner.x, origin_y + corner.y, columns, rows + 1, dialog_origin());
    for (int row = 0; row < rows && bar.first + row < names.count(); ++row) {
        const int index = bar.first + row;
        const Rect area = row_area(*this, row);
        const bool lit = index == hovered || (hovered < 0 && index == selected);
        const Font font = lights_one_row      ? (lit ? hovered_font : plain_font)
                          : index == hovered  ? hovered_font
                          : index == selected ? selected_font
                                              : plain_font;
        if (index == selected && bar_under_selected)
            fill_rect(area.x - 4, area.y, area.width + 8, area.height, kSelectionColour);
        const bool faint = is_locked && is_locked(index) && !(lights_one_row && lit);
        draw_text(clip_text(names.name(index), area.width, font), area.x, area.y + text_drop, font,
                  faint ? kLockedColour : 0);
    }
    if (with_scroll_bar && (bar_always_shown || names.count() > rows)) scrollbar_draw(bar);
}

bool NameList::handle_input() {
    if (with_scroll_bar) scrollbar_handle_input(bar);
    hovered = -1;
    for (int row = 0; row < rows && bar.first + row < names.count(); ++row) {
        if (mouse_on_widget(row_area(*this, row))) hovered = bar.first + row;
    }
    if (hovered < 0) return false;
    if (mouse.left_pressed) pressed_widget = this;
    if (!mouse.left_released || std::exchange(pressed_widget, nullptr) != this) return false;
    select(hovered);
    return true;
}

}  // namespace orvo
