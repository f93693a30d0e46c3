#pragma once

#include "game/ui/kit/screen_window.h"

namespace orvo {

ScreenWindow& get_worldmap_editor_window();

// Moves the selected object `step` pixels: direction 0 up, 2 right, 4 down, 6 left.
void move_worldmap_object(int direction, int step);

// On these two a right press returns to the world-map editor.
void draw_city_attribute_dialog();
void city_attribute_input();
void draw_goods_prices();
void goods_prices_input();

void reset_editor_map_points();
void reset_goods_prices();

}  // namespace orvo
