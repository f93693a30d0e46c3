#include "game/ui/kit/menus.h"

#include <utility>

#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {

int hovered_menu_entry = 0;
int hovered_menu_item = 0;
int open_menu_index = 0;
bool menu_keep_open = false;

namespace {

constexpr int kTitleGap = 10;
constexpr int kTitleHeight = 12;
constexpr int kPanelTop = 18;
constexpr int kFirstItemTop = 30;
constexpr int kItemIndent = 8;
constexpr int kItemPitch = 20;
constexpr int kItemHeight = 15;
constexpr int kNoItemPressed = -1;

MenuBarEntry* open_menu_entry = nullptr;
int pressed_menu_item = kNoItemPressed;

void redraw_with_bar() {
    request_redraw();
    top_bar_dirty = true;
}

void open_menu(std::span<MenuBarEntry> entries, int index) {
    open_menu_index = index;
    open_menu_entry = &entries[index - 1];
    hovered_menu_item = 0;
    redraw_with_bar();
}

void choose_item(const MenuItem& item) {
    current_screen = screen_under_menu;
    widget_param = item.param;
    if (item.handler) item.handler();
    if (menu_keep_open) {
        current_screen = ScreenId::DropDownMenu;
        redraw_with_bar();
    } else {
        reset_menu_state();
    }
}

}  // namespace

void draw_menu_bar(std::span<MenuBarEntry> entries) {
    if (entries.empty()) return;
    int x = entries.front().x1;
    int index = 0;
    for (MenuBarEntry& entry : entries) {
        const int colour = ++index == open_menu_index ? kHighlightColour : 0;
        entry.x1 = x;
        entry.x2 = x + draw_text_id(entry.text_group, 0, x, entry.y, Font::Body, colour);
        x = entry.x2 + kTitleGap;
    }
}

void draw_open_menu() {
    if (current_screen != ScreenId::DropDownMenu || !open_menu_entry) return;
    const MenuBarEntry& entry = *open_menu_entry;
    // Rounded to the nearest tile: cut down, the frame's bottom border runs through the last item of six.
    const int rows = ((entry.items.size() + 1) * kItemPitch + kPanelTile / 2) / kPanelTile;
    draw_framed_panel(entry.x1, entry.y + kPanelTop, dialog_text_offset(entry.text_group), rows);
    int index = 0;
    for (const MenuItem& item : entry.items) {
        const bool hovered = ++index == hovered_menu_item;
        draw_text_id(entry.text_group, item.text_index, entry.x1 + kItemIndent, entry.y + kFirstItemTop + item.y_offset,
                     hovered ? Font::Menu : Font::Body, hovered ? kHighlightColour : 0);
    }
}

int menu_item_index_at_mouse(std::span<const MenuBarEntry> entries) {
    int index = 0;
    for (const MenuBarEntry& entry : entries) {
        ++index;
        if (mouse_on_widget({entry.x1, entry.y, entry.x2 - entry.x1, kTitleHeight})) return index;
    }
    return 0;
}

bool dispatch_menu_click(std::span<MenuBarEntry> entries) {
    if (!mouse.left_pressed || hovered_menu_entry <= 0 || hovered_menu_entry > std::ssize(entries)) return false;
    screen_under_menu = std::exchange(current_screen, ScreenId::DropDownMenu);
    open_menu(entries, hovered_menu_entry);
    return true;
}

bool handle_menu_bar(std::span<MenuBarEntry> entries) {
    hovered_menu_entry = menu_item_index_at_mouse(entries);
    return dispatch_menu_click(entries);
}

int open_menu_item_at_mouse(const MenuBarEntry& entry) {
    const int width = dialog_text_offset(entry.text_group) * kPanelTile;
    int index = 0;
    for (const MenuItem& item : entry.items) {
        ++index;
        if (mouse_on_widget({entry.x1, entry.y + kFirstItemTop + item.y_offset, width, kItemHeight})) return index;
    }
    return 0;
}

bool process_open_menu(std::span<MenuBarEntry> entries) {
    if (!open_menu_entry) return false;
    menu_keep_open = false;
    const std::span<MenuItem> items = open_menu_entry->items;
    if (mouse.left_pressed) {
        pressed_widget = items.data();
        if (hovered_menu_item) pressed_menu_item = hovered_menu_item;
    } else if (mouse.left_released) {
        const bool same_item = std::exchange(pressed_menu_item, kNoItemPressed) == hovered_menu_item;
        const bool same_menu = std::exchange(pressed_widget, nullptr) == items.data();
        if (same_item && same_menu) {
            choose_item(items[hovered_menu_item - 1]);
            return true;
        }
    }
    const int title = menu_item_index_at_mouse(entries);
    if (title != 0 && title != open_menu_index) open_menu(entries, title);
    hovered_menu_item = open_menu_item_at_mouse(*open_menu_entry);
    return false;
}

void close_menu() {
    current_screen = screen_under_menu;
    reset_menu_state();
}

void reset_menu_state() {
    open_menu_index = 0;
    open_menu_entry = nullptr;
    hovered_menu_item = 0;
    redraw_with_bar();
}

}  // namespace orvo
