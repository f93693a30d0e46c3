#pragma once

#include <array>

#include "game/scenario/world/world_map.h"

namespace orvo {

// `slot` is an index into `world_slots`; false when it shows no city.
bool slot_city_produces(int slot, int good);
bool world_slot_city_in_trade_list_a(int slot, int good);  // its city buys the good
bool world_slot_city_in_trade_list_b(int slot, int good);  // its city sells it
// Whether the good is among the player's city's own goods.
bool player_city_produces(int good);

bool any_trade_partner_sells(int good);
// Whether any city has it, in play or not.
bool any_city_offers(int good);
bool player_can_make(int good);
bool good_exists_in_world(int good);

using WorldGoodCounts = std::array<int, kLastGoodItem + 1>;
// Adds the foods that the cities offer to `counts`, if given, and returns how many different ones it then holds.
int count_world_goods(WorldGoodCounts* counts = nullptr);

bool find_world_city_selling_good(int good, bool land_only = false);
bool find_world_city_buying_good(int good, bool land_only = false);
// Whether a seller of the good has its trading post or dock in the player's city.
bool partner_sells_with_trade_building(int good);
bool is_good_obtainable(int good);
bool is_good_obtainable_for_build_menu(int good);

void clear_world_traded_amounts();

}  // namespace orvo
