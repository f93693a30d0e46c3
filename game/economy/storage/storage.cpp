#include "game/economy/storage/storage.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/percent.h"
#include "game/economy/storage/bays.h"
#include "game/map/footprints.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kStorageCapacity = 3200;
constexpr int kDockHouseCapacity = 6000;
constexpr int kStorehouseBays = 8;
constexpr int kStaffedPercent = 50;
constexpr int kImagesPerGood = 4;

Building& main_building(int id) { return buildings[storage_main_building(id)]; }

// The building whose employees work the storage.
const Building& employer_of(const Building& storage) {
    return storage.type == BUILD_DOCK_HOUSE ? buildings[storage.parent_part] : storage;
}

bool orders_take_good(const Building& storage, int good) {
    if (!is_storable_good(good)) return false;
    const StorageRecord& record = storage_of(storage);
    return is_trade_building_type(storage.type) ? trade_takes_goods(record.trade_state[good])
                                                : order_takes_goods(record.order_state[good]);
}

void change_bay(Building& bay, const Building& storage, int good, int change) {
    const int amount = (bay_is_empty(bay) ? 0 : bay.goods) + change;
    bay.goods = static_cast<std::int16_t>(amount);
    bay.sub_type = static_cast<std::int16_t>(amount > 0 ? good : GOOD_NONE);
    stock_totals_add(good, change, building_id_of(storage));
    storage_bay_image(building_id_of(bay), bay.tile_index, true);
}

// Bays fill one after another, and empty one after another.
Building* fullest_bay_with_room(const Building& storage, int good) {
    Building* fullest = nullptr;
    for (Building* bay : Bays(storage)) {
        const int room = bay_room_for(*bay, good);
        if (room > 0 && (!fullest || room < bay_room_for(*fullest, good))) fullest = bay;
    }
    return fullest;
}

Building* emptiest_bay_holding(const Building& storage, int good) {
    Building* emptiest = nullptr;
    for (Building* bay : Bays(storage)) {
        if (bay->sub_type == good && bay_can_give(*bay) && (!emptiest || bay->goods < emptiest->goods)) emptiest = bay;
    }
    return emptiest;
}

void change_granary_stock(Building& granary, int food, int change) {
    granary.stock[food] = static_cast<std::int16_t>(granary.stock[food] + change);
    granary.stock[kGranaryFreeSpaceSlot] = static_cast<std::int16_t>(granary.stock[kGranaryFreeSpaceSlot] - change);
}

}  // namespace

int storage_main_building(int building_id) {
    const int root = get_building_root_part(building_id);
    return buildings[root].type == BUILD_DOCK ? buildings[root].next_part : root;
}

int storage_capacity(int type) { return type == BUILD_DOCK_HOUSE ? kDockHouseCapacity : kStorageCapacity; }

int storage_bay_count(int type) {
    if (is_trade_building_type(type)) return Bays::kMost;
    return type == BUILD_STOREHOUSE ? kStorehouseBays : 0;
}

int storage_yard_size(int type) { return is_trade_building_type(type) || type == BUILD_GRANARY ? 4 : 3; }

int storage_staffing(const Building& storage) {
    if (storage.type != BUILD_DOCK_HOUSE) return staffing_percent(storage);
    // The ratio is the other way up, so a single docker is enough.
    const Building& dock = employer_of(storage);
    return percent_share(workers_needed(dock), dock.employees);
}

bool storage_is_staffed(const Building& storage) { return storage_staffing(storage) >= kStaffedPercent; }

int storage_amount_of_good(int building_id, int good) {
    int amount = 0;
    for (const Building* bay : Bays(main_building(building_id))) {
        if (bay->sub_type == good) amount += bay->goods;
    }
    return amount;
}

int storage_building_total_stock(int building_id) {
    const Building& storage = main_building(building_id);
    int total = 0;
    if (storage.type == BUILD_GRANARY) {
        for (int food = kFirstFood; food <= kLastFood; ++food) total += storage.stock[food];
    }
    for (const Building* bay : Bays(storage)) total += bay->goods;
    return total;
}

bool storage_has_free_bay(int building_id) {
    const Building& storage = main_building(building_id);
    const int total = storage_building_total_stock(building_id);
    if (total == storage_capacity(storage.type)) return false;
    const Bays bays(storage);
    return total % kBayCapacity != 0 ||
           std::any_of(bays.begin(), bays.end(), [](const Building* bay) { return bay_is_empty(*bay); });
}

bool storage_over_limit(int building_id, int amount, int good) {
    const Building& storage = main_building(building_id);
    if (!orders_take_good(storage, good)) return true;
    return storage_amount_of_good(building_id, good) + std::max(amount, 1) > storage_of(storage).limit[good];
}

bool storage_good_available(int building_id, int good) {
    const Building& storage = main_building(building_id);
    const TradeState trade = storage_of(storage).trade_state[good];
    return !is_trade_building_type(storage.type) || (trade != TRADE_EXPORT_ON && trade != TRADE_NONE);
}

StorageFill storage_fill_state(int building_id) {
    const Building& storage = main_building(building_id);
    const Bays bays(storage);
    if (bays.size() < storage_bay_count(storage.type)) return StorageFill::HasEmptyBay;
    int total = 0;
    for (const Building* bay : bays) {
        if (bay_is_empty(*bay)) return StorageFill::HasEmptyBay;
        total += bay->goods;
    }
    return total >= kStorageCapacity ? StorageFill::Full : StorageFill::NoEmptyBay;
}

int storage_bay_fill_step(int amount) { return std::clamp(amount / kUnitsPerLoad - 1, 0, kImagesPerGood - 1); }

int storage_bay_image(int bay_id, int tile, bool store) {
    const Building& bay = buildings[bay_id];
    int image = first_image(ImageGroup::EmptyBay);
    if (!bay_is_empty(bay) && is_storable_good(bay.sub_type)) {
        const int step = bay.sub_type == GOOD_SCULPTURE ? 0 : storage_bay_fill_step(bay.goods);
        image = first_image(ImageGroup::FilledBay) + kImagesPerGood * (bay.sub_type - kFirstGood) + step;
    }
    if (store) grids.terrain_image[tile] = image;
    return image;
}

int storage_store_good(int building_id, int good, int amount) {
    const Building& storage = main_building(building_id);
    if (employer_of(storage).employees < 1 || storage.burning || storage_over_limit(building_id, 0, good)) return 0;

    // A load brought to a bay is let in whole, up to what a bay's building holds; the limit only turns carts away.
    const Building& handed = buildings[building_id];
    const bool by_limit = is_bay_storage_type(handed.type) && orders_take_good(handed, good);
    const int ceiling = by_limit ? storage_of(storage).limit[good] : storage_capacity(handed.type);
    const int current = storage_amount_of_good(building_id, good);
    const int excess = storage_over_limit(building_id, amount, good) ? std::max(current + amount - ceiling, 0) : 0;
    const int allowed = std::max(amount - excess, 0);
    int stored = 0;
    while (stored < allowed) {
        Building* bay = fullest_bay_with_room(storage, good);
        if (!bay) break;
        const int part = std::min(allowed - stored, bay_room_for(*bay, good));
        change_bay(*bay, storage, good, part);
        stored += part;
    }
    return stored;
}

int storage_take_good(int building_id, int good, int amount) {
    const Building& storage = main_building(building_id);
    int missing = amount;
    while (missing > 0) {
        Building* bay = emptiest_bay_holding(storage, good);
        if (!bay) break;
        const int part = std::min<int>(missing, bay->goods);
        change_bay(*bay, storage, good, -part);
        missing -= part;
    }
    return missing;
}

int storage_take_from_bay(int bay_id, int amount) {
    Building& bay = buildings[bay_id];
    if (!bay_can_give(bay)) return 0;
    const int taken = std::clamp<int>(amount, 0, bay.goods);
    if (taken > 0) change_bay(bay, main_building(bay_id), bay.sub_type, -taken);
    return taken;
}

int granary_store_food(int granary_id, int good, int amount) {
    if (granary_id < 1) return 1;
    Building& granary = buildings[granary_id];
    const StorageRecord& record = storage_of(granary);
    if (granary.type != BUILD_GRANARY || !is_food_good(good) || record.order_state[good] == ORDER_REFUSE) return 0;

    const int room = std::min<int>(granary.stock[kGranaryFreeSpaceSlot], record.limit[good] - granary.stock[good]);
    const int stored = std::max(std::min(amount, room), 0);
    change_granary_stock(granary, good, stored);
    return stored;
}

int is_not_positive(int building_id) { return building_id <= 0 ? 1 : 0; }

int granary_take_food(int granary_id, int good, int amount) {
    Building& granary = buildings[granary_id];
    if (granary.type != BUILD_GRANARY || !is_food_good(good)) return amount;
    const int taken = std::max(std::min<int>(amount, granary.stock[good]), 0);
    change_granary_stock(granary, good, -taken);
    // Deliveries are not counted before the daily recount, so the total may be short of what was there.
    city.food_in_granaries[good] = std::max(city.food_in_granaries[good] - taken, 0);
    return amount - taken;
}

}  // namespace orvo
