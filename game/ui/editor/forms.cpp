#include "game/ui/editor/forms.h"

#include <algorithm>

#include "game/shell/base/mouse.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kRightClickHint = 1;
constexpr int kLowQuantityText = 84;
constexpr int kQuantityStep = 12;
constexpr int kHighestQuantity = 36;

constexpr int kTextMargin = 3;
constexpr int kPickerRowHeight = 21;
constexpr int kPickerMargin = 24;
constexpr int kPickerColumnWidth = 208;
constexpr Point kKeypadReach{112, 208};  // to the right of its place, and below it

bool holds(Condition condition) { return !condition || condition(); }

Rect area_of(const UiButton& button, Point origin) {
    return {origin.x + button.x1, origin.y + button.y1, button.width(), button.height()};
}

void prepare_picker(PickerPlace place, Point size, Handler on_done) {
    listbox_init();
    listbox.x = std::max(std::min(place.x, screen_width - size.x), 0);
    listbox.y = std::max(std::min(place.y, screen_height - size.y), 0);
    listbox.on_done = on_done;
}

int divide_rounding_up(int value, int by) { return (value + by - 1) / by; }

}  // namespace

std::string editor_text(int index) { return text_get(TextGroup::Editor, index); }

void draw_fitted_text(std::string_view text, Rect area, Font font) {
    for (const Font smaller : {Font::Plain, Font::Small}) {
        if (text_width(text, font) > area.width - 2 * kTextMargin) font = smaller;
    }
    const int y = area.y + (area.height - font_metrics(font).line_height) / 2;
    draw_text_centered(text, area.x, y, area.width, font);
}

void draw_labelled_button(const UiButton& button, std::string_view label, bool lit, Point origin) {
    draw_button_frame_at(button, lit, origin.x, origin.y);
    draw_fitted_text(label, area_of(button, origin), lit ? Font::Hover : Font::Body);
}

Font field_font(const Field& field, bool lit) {
    if (lit) return Font::Hover;
    return field.chosen && field.chosen(field.button.param) ? Font::Gold : Font::Body;
}

void draw_fields(std::span<const Field> fields, Point origin) {
    for (const Field& field : fields) {
        if (!holds(field.shown)) continue;
        const bool lit = field.button.on_click && area_of(field.button, origin).contains(mouse.position());
        draw_button_frame_at(field.button, lit, origin.x, origin.y);
        draw_fitted_text(field.text(field.button.param), area_of(field.button, origin), field_font(field, lit));
    }
}

void draw_captions(std::span<const Caption> captions, Point origin, Font font) {
    for (const Caption& caption : captions) {
        const Point at = origin + caption.at;
        if (holds(caption.shown)) draw_text_id(TextGroup::Editor, caption.text, at.x, at.y, font);
    }
}

bool handle_fields(std::span<Field> fields, Point origin) {
    for (Field& field : fields) {
        const std::span button(&field.button, 1);
        if (!holds(field.shown) || !button_index_at_mouse(origin.x, origin.y, button)) continue;
        if (dispatch_button_click(origin.x, origin.y, button)) request_redraw();
        return true;
    }
    return false;
}

void draw_editor_page(Point at, int columns, int rows, std::string_view title, LeaveHint hint) {
    const Point corner = dialog_origin() + at;
    const int width = columns * kPanelTile;
    draw_framed_panel(corner.x, corner.y, columns, rows);
    draw_text_centered(title, corner.x, corner.y + 14, width, Font::Large);
    if (hint == LeaveHint::None) return;
    draw_text_id_centered(TextGroup::Hints, kRightClickHint, corner.x, corner.y + rows * kPanelTile - 28, width,
                          Font::Plain);
}

bool left_by_right_click(ScreenId screen) {
    if (mouse.right_pressed) open_screen(screen);
    return mouse.right_pressed;
}

std::vector<int> values_below(int count, std::initializer_list<int> except) {
    std::vector<int> values;
    for (int value = 0; value < count; ++value) {
        if (std::ranges::count(except, value) == 0) values.push_back(value);
    }
    return values;
}

void pick_from(const std::vector<int>& values, TextGroup labels, PickerTarget target, PickerPlace place,
               Handler on_done) {
    const int count = std::min<int>(values.size(), kListBoxItems);
    if (count == 0) return;
    const int most_rows = std::min(place.rows, (screen_height - kPickerMargin) / kPickerRowHeight);
    const int columns = divide_rounding_up(count, most_rows);
    const int rows = divide_rounding_up(count, columns);
    prepare_picker(place, {columns * kPickerColumnWidth, rows * kPickerRowHeight + kPickerMargin}, on_done);
    listbox.rows = rows;
    listbox.count = count;
    listbox.text_group = labels;
    listbox.own_order = true;
    std::copy_n(values.begin(), count, listbox.order.begin());
    listbox_open_list(target);
}

void enter_number(PickerTarget target, PickerPlace place, Handler on_done) {
    prepare_picker(place, kKeypadReach, on_done);
    listbox_open_number_entry(target);
}

void cycle_good_period(std::uint8_t& quantity) {
    const bool known = quantity % kQuantityStep == 0 && quantity <= kHighestQuantity;
    quantity = known ? (quantity + kQuantityStep) % (kHighestQuantity + kQuantityStep) : kQuantityStep;
}

int trade_quantity_entry(int quantity) {
    if (quantity <= 0 || quantity % kQuantityStep != 0 || quantity > kHighestQuantity) return -1;
    return kLowQuantityText + quantity / kQuantityStep - 1;
}

std::string trade_quantity_text(int quantity) {
    const int entry = trade_quantity_entry(quantity);
    return entry < 0 ? "" : editor_text(entry);
}

}  // namespace orvo
