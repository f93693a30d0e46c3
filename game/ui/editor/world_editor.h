#pragma once

#include "game/shell/base/screen.h"
#include "game/ui/kit/screen_window.h"

namespace orvo {

// Its `open` shows the world of the map that the editor holds.
ScreenWindow& get_worldmap_editor_window();
// Puts the world away; the caller opens the next screen.
void close_worldmap_editor();

// Moves the selected object `step` pixels: direction 0 up, 2 right, 4 down, 6 left.
void nudge_world_map_slot(int direction, int step);

// On this a right press returns to the world-map editor.
void draw_city_attribute_dialog();
void city_attribute_input();
// The page of goods prices; a right press returns to the screen that opened it.
void open_goods_prices();
ScreenId goods_prices_opened_from();
void draw_goods_prices();
void goods_prices_input();

// The good whose icon is under the mouse on the page of prices, or 0.
int icon_picker_hit();
void reset_goods_prices();

}  // namespace orvo
