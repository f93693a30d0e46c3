#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/scenario/world/world_city.h"
#include "game/ui/editor/forms.h"

// The pages of the world-map editor's side panel. Their input is true when the mouse is on one of their buttons.
namespace orvo {

// The fields of the selected city or label.
std::span<Field> select_worldmap_editor_buttons();
void draw_map_object_panel();
bool map_object_panel_input();

// The picture of the world, and the prices of the goods.
void draw_picture_and_price_panel();
bool picture_and_price_panel_input();

// The short name when the full one is not narrower than `width`.
std::string city_name_within(const WorldCity& place, int width);
// What an entry of the city's two trade lists, which now holds `current`, may be changed to.
std::vector<int> offered_trade_goods(const WorldCity& place, int current);

void open_city_attribute_dialog();

}  // namespace orvo
