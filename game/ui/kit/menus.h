#pragma once

#include <span>

#include "game/shell/base/text_groups.h"
#include "game/ui/kit/buttons.h"

// The drop-down menus of the city view and the editor. Indexes count from 1, and 0 is none.
namespace orvo {

struct MenuItem {
    int y_offset = 0;  // below the menu's top: 0, 20, 40...
    int text_index = 0;
    Handler handler = nullptr;
    int param = 0;
};

// One title of a menu bar: text 0 of its group.
struct MenuBarEntry {
    int x1 = 0;  // laid out again whenever the bar is drawn, from the first entry's x1
    int x2 = 0;
    int y = 0;
    TextGroup text_group = TextGroup::None;
    std::span<MenuItem> items;
};

extern int hovered_menu_entry;
extern int hovered_menu_item;
extern int open_menu_index;
extern bool menu_keep_open;  // an item's handler sets it to keep the menu open

void draw_menu_bar(std::span<MenuBarEntry> entries);
void draw_open_menu();
int menu_item_index_at_mouse(std::span<const MenuBarEntry> entries);
bool dispatch_menu_click(std::span<MenuBarEntry> entries);  // true when it opened a menu
// The bar's whole input: sets `hovered_menu_entry`, then dispatches the click.
bool handle_menu_bar(std::span<MenuBarEntry> entries);
int open_menu_item_at_mouse(const MenuBarEntry& entry);
bool process_open_menu(std::span<MenuBarEntry> entries);  // true when a click was handled
void close_menu();
void reset_menu_state();

}  // namespace orvo
