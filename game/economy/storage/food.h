#pragma once

#include "game/economy/goods.h"

namespace orvo {

constexpr int kFoodPerHundredPeople = 25;  // units a month

void food_totals_recount();
void food_consume_monthly();
// Whether the granaries hold less than half a month's food.
bool city_food_short();

// The monthly supply of one food.
struct FoodSupply {
    int count = 0;   // producers
    int amount = 0;  // units a month, imports included
    int people_fed = 0;
    int share = 0;  // percent of the whole supply
    int imports = 0;
};

using FoodTable = Slots<FoodSupply, kStoredGoodCount>;

// Estimates the food that the city gets in a month, in units, and fills `table` when there is one.
int compute_goods_figures(FoodTable* table = nullptr);
int horse_food_use();
int people_fed_figure(FoodTable* table = nullptr);
int people_fed_percent_figure();
// Stores both figures in the city record.
void update_supply_figures();

}  // namespace orvo
