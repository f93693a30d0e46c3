#pragma once

#include <string_view>

#include "game/render/draw/pictures.h"
#include "game/shell/base/file_list.h"
#include "game/shell/base/text_store.h"
#include "game/shell/text/font.h"
#include "game/shell/text/text_field.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/scroll_bar.h"

// What the screens outside the city are made of.
namespace orvo {

// The top-left corner of the centred 800 x 600 area, in which the buttons on a picture are laid out.
Point page_origin();

void draw_frontend_background(FrontendPicture picture);
// The city and its side panel, for a window that stands over them.
void draw_city_background();

// A stone bar with its label, for a button that stands on a picture.
void draw_bar_button(const UiButton& button, std::string_view label, bool highlighted, Point origin = page_origin());
// A thin frame with its label, for a button that stands on a panel.
void draw_framed_button(const UiButton& button, std::string_view label, bool highlighted, Point origin);
// A heading on a panel of its own, centred in `width`.
void draw_plaque(std::string_view text, Point at, int width);

constexpr UiTextButton answer_button(int x, int y, int image, Handler on_click) {
    return {x, y, 39, 26, ImageGroup::AnswerButtons, image, on_click};
}
// The square button that confirms a typed name, a briefing or a colony site.
constexpr UiTextButton ok_button(int x, int y, Handler on_click) {
    return {x, y, 27, 27, ImageGroup::OkButton, 0, on_click};
}

// These draw and take input in every frame. The second is true when the mouse is on one of the buttons.
void draw_answer_buttons(Point origin, std::span<UiTextButton> buttons);
bool answer_buttons_input(Point origin, std::span<UiTextButton> buttons);

// A sunken box with the text that is being typed.
// The text stands `text_drop` pixels below the box's top.
void draw_text_entry(std::string_view text, Point at, int columns, int text_drop);
// The panel of a screen that asks for a name and nothing else.
void draw_name_panel(TextId title, std::string_view name);
constexpr Point kNamePanelButton = {456, 246};
// Makes the field current, with the cursor behind its text.
void begin_text_entry(TextFieldId field);

// As much of the text as fits.
std::string_view clip_text(std::string_view text, int width, Font font);

// Names in a sunken box, one a row, with a scroll bar beside them once they no longer fit.
struct NameList {
    Point corner;  // of the box, from the dialog origin
    int columns = 0;
    int rows = 0;
    FileList names{};
    int selected = -1;
    int hovered = -1;
    ScrollBar bar{};
    // How a row is told from the others: its font, and whether the chosen one stands on a pale bar.
    Font plain_font = Font::Body;
    Font hovered_font = Font::Hover;
    Font selected_font = Font::Light;
    bool bar_under_selected = true;
    // One row is lit, in `hovered_font`: the one under the mouse, or the chosen one while the mouse is on none. A lit
    // row is never drawn faint.
    bool lights_one_row = false;
    Point row_inset{12, 8};         // of the first row, from the box's corner
    int bar_gap = 0;                // between the box and its scroll bar
    int text_drop = 1;              // of a name, from its row's top
    bool bar_always_shown = false;  // else only while the list does not fit
    // Without it the list is moved by its window's own buttons and keys; `bar` then only keeps the first row.
    bool with_scroll_bar = true;

    // Starts at the top, with nothing selected.
    void fill(FileList list);
    // Selects the entry and scrolls it into view.
    void select(int index);
    void scroll(bool down);
    // An entry for which `is_locked` holds is drawn faint.
    void draw(bool (*is_locked)(int index) = nullptr);
    // True when a click has selected an entry.
    bool handle_input();

    const char* selected_name() const { return names.name(selected); }

private:
    void place_bar();
};

}  // namespace orvo
