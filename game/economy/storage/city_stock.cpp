#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/storage/bays.h"
#include "game/economy/storage/storage.h"
#include "game/map/searches/road_access.h"

// The stores of the city taken together.

namespace orvo {
namespace {

GoodTable& totals_for(int building_id, int good) {
    if (!storage_good_available(building_id, good)) return city.stock_reserved_for_trade;
    const bool in_storehouse = buildings[storage_main_building(building_id)].type == BUILD_STOREHOUSE;
    return in_storehouse ? city.stock_in_storehouses : city.stock_in_trade_buildings;
}

void update_road_access(Building& storage) {
    if (storage.type == BUILD_DOCK_HOUSE) {
        Building& dock = buildings[storage.parent_part];
        storage.road_adjacent = dock.road_adjacent = dock.access != 0;
    } else if (find_road_next_to_footprint(storage.x, storage.y, storage.size)) {
        storage.road_adjacent = kRoadBesideFootprint;
    } else {
        const bool beside_yard =
            find_road_next_to_footprint(storage.x, storage.y, storage_yard_size(storage.type)).has_value();
        storage.road_adjacent = beside_yard ? kRoadBesideYard : 0;
    }
}

int room_for_good(const Building& storage, int good) {
    const StorageRecord& record = storage_of(storage);
    if (!order_takes_goods(record.order_state[good])) return 0;
    if (storage.type == BUILD_GRANARY) {
        if (!is_food_good(good)) return 0;
        return std::min<int>(record.limit[good] - storage.stock[good], storage.stock[kGranaryFreeSpaceSlot]);
    }
    int room = 0;
    for (const Building* bay : Bays(storage)) room += bay_room_for(*bay, good);
    return std::min(room, record.limit[good] - storage_amount_of_good(building_id_of(storage), good));
}

// Goes once round the buildings from the one after `cursor`, so that the stores give in turn. `take` is given a
// building that `gives` accepts and the units missing, and returns those still missing; so does this function.
template <class Gives, class Take>
int take_in_turn(std::int32_t& cursor, int missing, Gives gives, Take take) {
    for (int visited = 1, id = cursor; visited < kBuildingCount && missing > 0; ++visited) {
        id = id >= 1 && id < kBuildingCount - 1 ? id + 1 : 1;
        if (!buildings[id].in_use() || !gives(buildings[id])) continue;
        cursor = id;
        missing = take(id, missing);
    }
    return missing;
}

// Wheat, the last of the foods, is spared as long as possible.
int city_take_any_food(int amount, int flags) {
    int taken = 0;
    for (int food = kFirstFood; food <= kLastFood && taken < amount; ++food) {
        taken += city_take_good(food, amount - taken, flags);
    }
    return taken;
}

}  // namespace

void stock_totals_add(int good, int amount, int building_id) {
    if (is_storable_good(good)) totals_for(building_id, good)[good] += amount;
}

void stock_totals_remove(int good, int amount, int building_id) { stock_totals_add(good, -amount, building_id); }

void stock_totals_recount() {
    city.stock_in_storehouses = city.stock_in_trade_buildings = city.stock_reserved_for_trade = {};
    for_each_storage_building([](Building& storage) {
        if (!is_bay_storage_type(storage.type)) return;
        update_road_access(storage);
        for_each_part(storage.next_part, [&](Building& bay) {
            if (!bay.in_use()) return;
            bay.road_adjacent = storage.road_adjacent;
            if (storage.road_adjacent) stock_totals_add(bay.sub_type, bay.goods, building_id_of(storage));
        });
    });
}

void city_count_stored_goods() {
    city.stored_goods = {};
    for_each_building([](const Building& building) {
        if (building.type == BUILD_STOREHOUSE_BAY) city.stored_goods[building.sub_type] += building.goods;
        if (building.type != BUILD_GRANARY) return;
        for (int food = kFirstFood; food <= kLastFood; ++food) city.stored_goods[food] += building.stock[food];
    });
}

int city_store_good(int good, int amount, bool test) {
    if (!is_storable_good(good)) return 0;
    int placed = 0;
    for_each_building([&](const Building& storage) {
        if (storage.type != BUILD_STOREHOUSE && storage.type != BUILD_GRANARY) return;
        if (!is_connected(storage) || storage.employees < 1) return;
        const int part = std::min(room_for_good(storage, good), amount - placed);
        if (part <= 0) return;
        const auto store = storage.type == BUILD_GRANARY ? granary_store_food : storage_store_good;
        placed += test ? part : store(building_id_of(storage), good, part);
    });
    return placed;
}

int city_storage_room_for_good(int good) {
    constexpr int kMoreThanAnyCityHolds = 1'000'000;
    return city_store_good(good, kMoreThanAnyCityHolds, true);
}

int city_take_good(int good, int amount, int flags) {
    if (good == GOOD_ANY_FOOD) return city_take_any_food(amount, flags);

    const auto gives = [&](const Building& storage) {
        if (!is_trade_building_type(storage.type)) return storage.type == BUILD_STOREHOUSE;
        return !(flags & TAKE_SPARE_EXPORTS) || storage_of(storage).trade_state[good] != TRADE_EXPORT_ON;
    };
    int missing = take_in_turn(city.take_cursor, amount, gives,
                               [&](int id, int wanted) { return storage_take_good(id, good, wanted); });
    if (missing > 0 && (flags & TAKE_FROM_GRANARIES)) missing -= city_take_food_from_granaries(good, missing);
    // A sculpture counts as the four loads that its bay would hold.
    return (amount - missing) * (good == GOOD_SCULPTURE ? kBayCapacity / kUnitsPerLoad : 1);
}

int city_take_food_from_granaries(int good, int amount) {
    if (!is_food_good(good)) return 0;
    return amount - take_in_turn(
                        city.food_take_cursors[good], amount,
                        [](const Building& building) { return building.type == BUILD_GRANARY; },
                        [&](int id, int wanted) { return granary_take_food(id, good, wanted); });
}

int city_stock_of_good(int good) {
    if (good != GOOD_ANY_FOOD) {
        return city.food_in_granaries[good] + city.stock_in_storehouses[good] + city.stock_in_trade_buildings[good];
    }
    int total = 0;
    for (int food = kFirstFood; food <= kLastFood; ++food) total += city_stock_of_good(food);
    return total;
}

int city_total_of_good(int good) {
    int total = city_stock_of_good(good);
    if (good != GOOD_HORSES) return total;
    for_each_building_of_type(BUILD_HORSE_RANCH, [&](const Building& ranch) {
        total += building_count_stocked_goods(building_id_of(ranch));
    });
    return total;
}

int city_total_of_good_unheld(int good) { return city.goods_held[good] ? 0 : city_total_of_good(good); }

int building_count_stocked_goods(int building_id) {
    Building& building = buildings[building_id];
    const auto count = std::count_if(building.stock.begin(), building.stock.end(), [](int slot) { return slot != 0; });
    return building.stocked_goods_count = static_cast<std::uint8_t>(count);
}

}  // namespace orvo
