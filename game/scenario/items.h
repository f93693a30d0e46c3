#pragma once

namespace orvo {

// What a request, gift or tribute is for: a good 1..18 by its own number, or one of these.
enum RequestItem {
    ITEM_MONEY = 19,
    ITEM_TROOPS = 20,
    ITEM_FOOD = 21,  // food of any kind
    ITEM_HERO = 22,
    ITEM_STRIKE = 23,  // a strike by the asked city's army
    ITEM_COUNT = 24,
};

constexpr int kLastFoodItem = 7;
constexpr int kLastGoodItem = 18;

constexpr bool is_food_item(int item) { return item >= 1 && item <= kLastFoodItem; }
constexpr bool is_good_item(int item) { return item >= 1 && item <= kLastGoodItem; }

// Store units in one load of an item: 100, but 400 for sculpture and 1 for money and troops.
int item_load_units(int item);
// Store units of a good in the player's storehouses and granaries; all foods together for ITEM_FOOD, and the treasury
// for ITEM_MONEY.
int stock_of_item(int item);
inline int loads_in_stock(int item) { return stock_of_item(item) / item_load_units(item); }

}  // namespace orvo
