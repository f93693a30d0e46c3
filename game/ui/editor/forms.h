#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/base/text_groups.h"
#include "game/shell/text/font.h"
#include "game/ui/kit/list_box.h"

// What the editors' pages are made of: tables of fields and captions, and the pickers that the fields open.
namespace orvo {

using Condition = bool (*)();

// A button that shows a value. While it is not `shown` it takes no clicks. One that is `chosen` (picked, or on) has
// its text in the font of emphasis while the mouse is elsewhere.
struct Field {
    UiButton button;
    std::string (*text)(int param);  // of the button's first parameter
    Condition shown = nullptr;
    bool (*chosen)(int param) = nullptr;
};

// A text of TextGroup::Editor beside a field.
struct Caption {
    int text;
    Point at;
    Condition shown = nullptr;
};

std::string editor_text(int index);

// In the font asked for, or in a smaller one when that would not fit.
void draw_fitted_text(std::string_view text, Rect area, Font font = Font::Body);
void draw_labelled_button(const UiButton& button, std::string_view label, bool lit, Point origin = dialog_origin());
void draw_fields(std::span<const Field> fields, Point origin = dialog_origin());
// The font of a field's text: by hover first, then by whether it is chosen.
Font field_font(const Field& field, bool lit);
void draw_captions(std::span<const Caption> captions, Point origin = dialog_origin(), Font font = Font::Body);
// True when the mouse is on one of them.
bool handle_fields(std::span<Field> fields, Point origin = dialog_origin());

// Whether a page says at its foot how to leave it.
enum class LeaveHint { Shown, None };

// A window at the dialog origin + `at`, with its title and, unless told otherwise, a line that says how to leave it.
void draw_editor_page(Point at, int columns, int rows, std::string_view title, LeaveHint hint = LeaveHint::Shown);
// True when a right press has opened `screen`.
bool left_by_right_click(ScreenId screen);

// 0 .. count - 1, without those named.
std::vector<int> values_below(int count, std::initializer_list<int> except = {});

// Where on the screen a picker opens. It is moved, and a list is given more columns, as far as it needs to fit.
struct PickerPlace {
    int x;
    int y;
    int rows = 30;
};

// Each value is also the index of its label. An empty list does not open.
void pick_from(const std::vector<int>& values, TextGroup labels, PickerTarget target, PickerPlace place,
               Handler on_done = nullptr);
void enter_number(PickerTarget target, PickerPlace place, Handler on_done = nullptr);

// The yearly amount of a traded good: 12, 24, 36, none, and round again.
void cycle_good_period(std::uint8_t& quantity);
std::string trade_quantity_text(int quantity);
// The same text's entry in TextGroup::Editor, or -1 when the quantity has none.
int trade_quantity_entry(int quantity);

}  // namespace orvo
