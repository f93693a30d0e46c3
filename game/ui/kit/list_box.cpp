#include "game/ui/kit/list_box.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/render/draw/shapes.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/panels.h"

namespace orvo {

ListBox listbox;
int world_editor_input_delay = 0;

namespace {

constexpr int kDefaultRows = 30;
constexpr int kRowPitch = 20;
constexpr int kListMargin = 24;
constexpr int kInputDelayFrames = 20;
constexpr int kByteDigits = 3;
constexpr int kWordDigits = 5;

constexpr int kAcceptText = 16;
constexpr int kCancelText = 17;

UiButton item_buttons[kListBoxItems];

constexpr int kKeySide = 25;
constexpr int kDigitKeys = 10;
constexpr int kCancelKeyWidth = 85;  // as drawn; it takes clicks further to the right

constexpr UiButton digit_key(int column, int row, int digit) {
    constexpr int kKeyPitch = 30;
    const int x = 5 + column * kKeyPitch;
    const int y = 35 + row * kKeyPitch;
    return {.x1 = x,
            .y1 = y,
            .x2 = x + kKeySide,
            .y2 = y + kKeySide,
            .on_click = [] { listbox_enter_digit(widget_param); },
            .param = digit,
            .right_click_mode = RightClick::OnRelease};
}

UiButton keypad[] = {
    digit_key(0, 0, 1),
    digit_key(1, 0, 2),
    digit_key(2, 0, 3),
    digit_key(0, 1, 4),
    digit_key(1, 1, 5),
    digit_key(2, 1, 6),
    digit_key(0, 2, 7),
    digit_key(1, 2, 8),
    digit_key(2, 2, 9),
    digit_key(0, 3, 0),
    {35, 125, 90, 150, listbox_commit_number, kAcceptText, 0, nullptr, RightClick::OnRelease},
    {5, 155, 120, 180, listbox_cancel, kCancelText, 0, nullptr, RightClick::OnRelease},
};

int rows_per_column() { return listbox.rows < 1 ? kDefaultRows : listbox.rows; }

// Only a list over the world-map editor holds its input back; a delay left over from elsewhere would swallow the
// first clicks when that editor next opens.
void hold_world_editor_input(ScreenId under_list) {
    if (under_list == ScreenId::WorldMapEditor) world_editor_input_delay = kInputDelayFrames;
}

void open_picker(ScreenId screen, PickerTarget target) {
    listbox.target = target;
    listbox.saved_screen = std::exchange(current_screen, screen);
}

// The completion action may choose another screen to return to.
void finish() {
    // In this order, so that the action may open a window of its own.
    open_screen(listbox.saved_screen);
    if (const Handler on_done = std::exchange(listbox.on_done, nullptr)) on_done();
}

TextId label_of(int item) {
    const int value = listbox.order[item];
    const TextId label = {listbox.text_group, listbox.lists_cities ? world_cities[value].name : value};
    return listbox.text_remap ? listbox.text_remap(label) : label;
}

int colour_of_button(int index) { return hovered_button == index + 1 ? kHoverColour : 0; }

void draw_key(int index) {
    const UiButton& key = keypad[index];
    const int x = listbox.x + key.x1;
    const int y = listbox.y + key.y1;
    const int width = std::min(key.width(), kCancelKeyWidth);
    const int colour = colour_of_button(index);
    draw_rect_outline(x, y, width, kKeySide, colour);
    if (index < kDigitKeys) {
        draw_number_centered(key.param, '\0', "", x, y, width, Font::Large, colour);
    } else {
        draw_text_id_centered(TextGroup::Editor, key.param, x, y + 6, width, Font::Body, colour);
    }
}

template <class T>
T load(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

}  // namespace

int PickerTarget::get() const {
    switch (width) {
        case 1: return load<std::uint8_t>(address);
        case 2: return load<std::int16_t>(address);
        case 4: return load<std::int32_t>(address);
        default: return 0;
    }
}

// The low bytes come first.
void PickerTarget::set(int value) const {
    if (address) std::memcpy(address, &value, width);
}

void listbox_init() { listbox = {}; }

void listbox_open_list(PickerTarget target) {
    const int rows = rows_per_column();
    listbox.count = std::min(listbox.count, kListBoxItems);
    listbox.columns = (listbox.count + rows - 1) / rows;
    for (int item = 0; item < listbox.count; ++item) {
        if (!listbox.own_order) listbox.order[item] = item;
        const int x = item / rows * listbox.column_width;
        const int y = item % rows * kRowPitch;
        item_buttons[item] = {.x1 = x + 5,
                              .y1 = y + 14,
                              .x2 = x + listbox.column_width + 1,
                              .y2 = y + 32,
                              .on_click = [] { listbox_pick(widget_param); },
                              .param = item,
                              .right_click_mode = RightClick::OnRelease};
    }
    hold_world_editor_input(current_screen);
    open_picker(ScreenId::ListPicker, target);
}

void draw_listbox() {
    const int column_tiles = (listbox.column_width + kPanelTile - 1) / kPanelTile;
    const bool one_column = listbox.count <= listbox.rows;
    const int height = one_column ? listbox.count * (kRowPitch + 1) : listbox.rows * kRowPitch;
    draw_framed_panel(listbox.x, listbox.y, column_tiles * (one_column ? 1 : listbox.columns),
                      (height + kListMargin) / kPanelTile);
    for (int item = 0; item < listbox.count; ++item) {
        const UiButton& button = item_buttons[item];
        draw_text_centered(text_get(label_of(item)), listbox.x + button.x1, listbox.y + button.y1, button.width(),
                           Font::Body, colour_of_button(item));
    }
}

void listbox_input() {
    if (mouse.right_pressed) listbox_close();
    handle_buttons(listbox.x, listbox.y, std::span(item_buttons).first(listbox.count));
}

void listbox_pick(int item) {
    if (listbox.target.width == 1) listbox.previous_byte = listbox.target.get();
    listbox.target.set(listbox.order[item]);
    hold_world_editor_input(listbox.saved_screen);
    finish();
}

void listbox_close() {
    if (listbox.on_dismiss) listbox.on_dismiss();
    open_screen(listbox.saved_screen);
}

void listbox_open_number_entry(PickerTarget target) { open_picker(ScreenId::NumberEntry, target); }

void draw_number_entry() {
    constexpr int kReadoutWidth = 96;
    draw_framed_panel(listbox.x - kPanelTile, listbox.y - kPanelTile, 8, 14);
    fill_rect(listbox.x, listbox.y, kReadoutWidth, 30, kBlack);
    if (listbox.entered_digits > 0) {
        draw_number_centered(listbox.entered_value, '@', " ", listbox.x - 8, listbox.y + 3, kReadoutWidth, Font::Large,
                             kRedColour);
    }
    for (int index = 0; index < std::ssize(keypad); ++index) draw_key(index);
}

void number_entry_input() {
    if (mouse.right_pressed) {
        listbox_cancel();
    } else {
        handle_buttons(listbox.x, listbox.y, keypad);
    }
}

void listbox_enter_digit(int digit) {
    if (listbox.entered_digits >= (listbox.target.width == 1 ? kByteDigits : kWordDigits)) return;
    listbox.entered_value = listbox.entered_value * 10 + digit;
    ++listbox.entered_digits;
    request_redraw();
}

// The keypad has no minus key, so a field keeps its sign.
void listbox_commit_number() {
    const PickerTarget target = listbox.target;
    const bool negative = !std::exchange(listbox.ignore_sign, false) && target.get() < 0;
    target.set(listbox.entered_value);
    if ((target.get() < 0) != negative) target.set(-target.get());
    finish();
}

void listbox_cancel() { open_screen(listbox.saved_screen); }

}  // namespace orvo
