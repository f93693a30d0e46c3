#pragma once

#include <span>

#include "game/shell/base/screen.h"
#include "game/ui/kit/menus.h"

namespace orvo {

// The menu bar of a screen: the game's, or the editor's for the city, for the world map or for its other screens.
std::span<MenuBarEntry> menu_bar_of(ScreenId screen);

// The editor shows the first few of these.
std::span<MenuItem> option_menu_items();
std::span<MenuItem> help_menu_items();
// Gives the menu items that toggle an option the texts that match the settings.
void set_option_menu_labels();

}  // namespace orvo
