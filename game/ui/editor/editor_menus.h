#pragma once

#include <span>

#include "game/shell/base/screen.h"
#include "game/ui/kit/menus.h"

namespace orvo {

// The editor has one bar for the adventure, one for the world map and one for the map itself.
std::span<MenuBarEntry> editor_menu_bar(ScreenId screen);

}  // namespace orvo
