#pragma once

#include "game/economy/storage/storage_record.h"

namespace orvo {

// Amounts are in units. Goods move only through these operations, which keep the city's totals current.

constexpr int kGranaryFreeSpaceSlot = 0;

// The building that holds the orders and the bays: the main part of a bay, the dock house of a dock.
int storage_main_building(int building_id);
int storage_capacity(int type);
// How many bays a type has; 0 for a granary.
int storage_bay_count(int type);
// The side of the square that a storage building covers with its bays.
int storage_yard_size(int type);
// Employees in percent of the workers needed; a dock house goes by its dock.
int storage_staffing(const Building& storage);
bool storage_is_staffed(const Building& storage);

int storage_amount_of_good(int building_id, int good);
// All the goods in a granary or in a building's bays.
int storage_building_total_stock(int building_id);
bool storage_has_free_bay(int building_id);
// Whether the orders forbid `amount` more of the good; with an amount of 0, any more at all.
bool storage_over_limit(int building_id, int amount, int good);
// False for goods that a trade building keeps for export or does not trade.
bool storage_good_available(int building_id, int good);

enum class StorageFill { HasEmptyBay = 0, Full = 1, NoEmptyBay = 2 };
StorageFill storage_fill_state(int building_id);

// The image of a bay with its goods. With `store` it is also written to the tile.
int storage_bay_image(int bay_id, int tile, bool store);
int storage_bay_fill_step(int amount);

// These return the units stored.
int storage_store_good(int building_id, int good, int amount);
int granary_store_food(int granary_id, int good, int amount);
// With `test`, nothing is stored and the result is what could be.
int city_store_good(int good, int amount, bool test = false);
int city_storage_room_for_good(int good);
// The hand-over of a cart that has no receiver: 1 when there is no building, else 0 (nothing is taken).
int is_not_positive(int building_id);

// These return the units that were NOT there to take.
int storage_take_good(int building_id, int good, int amount);
int granary_take_food(int granary_id, int good, int amount);
// Takes up to `amount` from one bay of a storage building; the result is the units taken.
int storage_take_from_bay(int bay_id, int amount);

enum TakeFlags { TAKE_FROM_GRANARIES = 0x1, TAKE_SPARE_EXPORTS = 0x2 };

// These return the units taken. `good` may be GOOD_ANY_FOOD.
int city_take_good(int good, int amount, int flags);
int city_take_food_from_granaries(int good, int amount);

void stock_totals_add(int good, int amount, int building_id);
void stock_totals_remove(int good, int amount, int building_id);
void stock_totals_recount();
// Fills `city.stored_goods` from the bays and granaries.
void city_count_stored_goods();

// What the city's stores hold of a good, or of GOOD_ANY_FOOD, apart from goods kept for export.
int city_stock_of_good(int good);
// The same with the horses of the ranches.
int city_total_of_good(int good);
// 0 for a good that the player stockpiles.
int city_total_of_good_unheld(int good);
// Counts the stock slots that are not empty, notes the count in the building and returns it: a ranch's horses.
int building_count_stocked_goods(int building_id);

}  // namespace orvo
