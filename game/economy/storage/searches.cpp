#include "game/economy/storage/searches.h"

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "game/economy/buildings/industry.h"
#include "game/economy/city.h"
#include "game/economy/kept_buildings.h"
#include "game/economy/percent.h"
#include "game/economy/storage/bays.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/workshops.h"
#include "game/figures/figure.h"
#include "game/figures/routes.h"
#include "game/map/searches/road_access.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

constexpr int kFullCart = 400;

// Buildings that would do, gathered so that one route search can pick the nearest.
class Candidates {
public:
    void add(const Building& building, std::optional<TilePos> road) {
        if (!road) return;
        ids_.push_back(building_id_of(building));
        tiles_.push_back(tile_index(*road));
    }

    void clear() {
        ids_.clear();
        tiles_.clear();
    }

    Destination nearest_for(int figure_id) const {
        const int position = ids_.empty() ? 0 : figure_plan_route(figure_id, tiles_);
        if (position <= 0) return {};
        return {ids_[position - 1], tile_pos(tiles_[position - 1])};
    }

private:
    std::vector<int> ids_;
    std::vector<int> tiles_;
};

bool is_on_network(const Building& building, int road_network) {
    return is_connected(building) && building.roadnet == road_network;
}

bool granary_wants_food(const Building& granary, int food) {
    const StorageRecord& record = storage_of(granary);
    const int coming = granary.deliveries_under_way > 0 ? std::max<int>(granary.amount_under_way, 0) : 0;
    return is_food_good(food) && !scenario.no_food_needed && storage_is_staffed(granary) &&
           order_takes_goods(record.order_state[food]) && granary.stock[food] + coming < record.limit[food];
}

// Carts bring a trade building only what it exports.
bool yard_wants_good(const Building& storage, int good) {
    if (is_trade_building_type(storage.type) && storage_of(storage).trade_state[good] != TRADE_EXPORT_ON) return false;
    return is_bay_storage_type(storage.type) && storage_is_staffed(storage) &&
           !storage_over_limit(building_id_of(storage), 0, good);
}

bool is_getting(const Building& building, int good) {
    const bool has_orders = building.type == BUILD_GRANARY || is_bay_storage_type(building.type);
    return has_orders && storage_of(building).order_state[good] == ORDER_GET;
}

bool can_spare(const Building& storage, int good, bool need_minimum, int minimum) {
    const int id = building_id_of(storage);
    if (storage.type == BUILD_GRANARY)
        return is_food_good(good) && storage.stock[good] >= kFullCart && !is_getting(storage, good);
    if (!is_bay_storage_type(storage.type) || !storage_good_available(id, good)) return false;
    const int least = std::max(good == GOOD_SCULPTURE ? kBayCapacity : 1, need_minimum ? minimum : 0);
    return storage_amount_of_good(id, good) >= least && (need_minimum || !is_getting(storage, good));
}

int road_network_of(const Building& building) {
    const std::optional<TilePos> road =
        is_monument_type(building.type) ? monument_exit_tile(building_id_of(building)) : building.road_tile();
    return road ? grids.road_network[tile_index(*road)] : 0;
}

// How full the building is of a good that it gets, in percent of the limit; 100 when it can take no more.
int fill_percent(const Building& storage, int good) {
    const int id = building_id_of(storage);
    const bool is_granary = storage.type == BUILD_GRANARY;
    const bool has_room = is_granary ? storage.stock[kGranaryFreeSpaceSlot] != 0 : storage_has_free_bay(id);
    const int amount = is_granary ? storage.stock[good] : storage_amount_of_good(id, good);
    const int limit = storage_of(storage).limit[good];
    return has_room && amount < limit ? percent_share(amount, limit) : 100;
}

}  // namespace

int good_to_get;

std::optional<TilePos> storage_road_tile(const Building& storage) {
    if (storage.road_adjacent == kRoadBesideFootprint) return storage.road_tile();
    return find_road_next_to_footprint(storage.x, storage.y, storage_yard_size(storage.type));
}

namespace {

bool is_bay(int type) { return type == BUILD_STOREHOUSE_BAY; }
bool is_granary(int type) { return type == BUILD_GRANARY; }

// The buildings in use that may receive a load, each kind in id order.
struct Receivers {
    std::vector<int> workshops;
    std::vector<int> bays;
    std::vector<int> granaries;
};

// The receivers last gathered, and in which stretch of `KeptBuildings`. Some of those kept may have left use since; the
// searches pass over those.
Receivers gathered;
int gathered_in = 0;

const Receivers& receivers() {
    if (gathered_in != 0 && gathered_in == kept_buildings_stretch()) return gathered;
    for (std::vector<int>* ids : {&gathered.workshops, &gathered.bays, &gathered.granaries}) ids->clear();
    for_each_building([](const Building& building) {
        const int id = building_id_of(building);
        if (is_workshop_type(building.type)) gathered.workshops.push_back(id);
        if (is_bay(building.type)) gathered.bays.push_back(id);
        if (is_granary(building.type)) gathered.granaries.push_back(id);
    });
    gathered_in = kept_buildings_stretch();
    return gathered;
}

template <class Kind>
bool still_receives(const Building& building, Kind kind) {
    return building.in_use() && kind(building.type);
}

Destination bay_for_load(std::span<const int> bay_ids, int excluded_id, int figure_id, int good, int road_network) {
    Candidates bays;
    for (const int bay_id : bay_ids) {
        const Building& bay = buildings[bay_id];
        if (!still_receives(bay, is_bay) || !is_on_network(bay, road_network) || bay_room_for(bay, good) == 0) continue;
        const int storage_id = storage_main_building(bay_id);
        const Building& storage = buildings[storage_id];
        if (storage_id == excluded_id && !is_getting(storage, good)) continue;
        if (yard_wants_good(storage, good)) bays.add(bay, storage_road_tile(storage));
    }
    return bays.nearest_for(figure_id);
}

Destination granary_for_food(std::span<const int> granary_ids, bool allow_held, int figure_id, int good,
                             int road_network) {
    if (city.goods_held[good] && !allow_held) return {};
    Candidates granaries;
    for (const int granary_id : granary_ids) {
        const Building& granary = buildings[granary_id];
        if (!still_receives(granary, is_granary) || !is_on_network(granary, road_network)) continue;
        if (granary.stock[kGranaryFreeSpaceSlot] < kUnitsPerLoad) continue;
        if (granary_wants_food(granary, good)) granaries.add(granary, find_road_next_to_size4(granary.x, granary.y));
    }
    const Destination found = granaries.nearest_for(figure_id);
    if (found) book_delivery(buildings[found.building], good, figures[figure_id].amount);
    return found;
}

Destination workshop_needing_good(std::span<const int> workshop_ids, int figure_id, int good, int road_network) {
    if (city.goods_held[good]) return {};
    Candidates workshops;
    int fewest_deliveries = INT_MAX;
    int lowest_stock = INT_MAX;
    for (const int id : workshop_ids) {
        const Building& workshop = buildings[id];
        if (!still_receives(workshop, is_workshop_type) || !is_on_network(workshop, road_network)) continue;
        if (building_product_disabled(id) || !workshop_accepts_input(id, input_kind_of_good(good))) continue;

        const bool armour = is_wharf_armour(workshop, good);
        const int deliveries = armour ? workshop.amount_under_way : workshop.deliveries_under_way;
        const int stock = armour ? workshop.second_goods : workshop.goods;
        if (deliveries > fewest_deliveries || stock > lowest_stock) continue;
        if (stock < lowest_stock) {
            workshops.clear();
            fewest_deliveries = deliveries;
            lowest_stock = stock;
        }
        workshops.add(workshop, workshop.road_tile());
    }
    const Destination found = workshops.nearest_for(figure_id);
    if (found) book_delivery(buildings[found.building], good, figures[figure_id].amount);
    return found;
}

}  // namespace

Destination find_storage_bay_for_load(int excluded_id, int figure_id, int good, int road_network) {
    return bay_for_load(receivers().bays, excluded_id, figure_id, good, road_network);
}

Destination find_granary_for_food(bool allow_held, int figure_id, int good, int road_network) {
    return granary_for_food(receivers().granaries, allow_held, figure_id, good, road_network);
}

Destination find_workshop_needing_good(int figure_id, int good, int road_network) {
    return workshop_needing_good(receivers().workshops, figure_id, good, road_network);
}

// The searches find nothing without booking it, so the buildings stay as they were gathered.
Destination find_receiver_for_load(int figure_id, int good, int road_network) {
    const Receivers& found_in = receivers();
    Destination found = workshop_needing_good(found_in.workshops, figure_id, good, road_network);
    if (!found) found = bay_for_load(found_in.bays, 0, figure_id, good, road_network);
    if (!found) found = granary_for_food(found_in.granaries, false, figure_id, good, road_network);
    if (!found) found = granary_for_food(found_in.granaries, true, figure_id, good, road_network);
    return found;
}

Destination find_workshop_for_input(int figure_id, int good, int road_network) {
    const InputKind kind = input_kind_of_good(good);
    if (city.goods_held[good] || kind == INPUT_NONE) return {};
    Candidates workshops;
    for (const int id : receivers().workshops) {
        const Building& workshop = buildings[id];
        if (still_receives(workshop, is_workshop_type) && workshop.sub_type == kind &&
            is_on_network(workshop, road_network)) {
            workshops.add(workshop, workshop.road_tile());
        }
    }
    return workshops.nearest_for(figure_id);
}

int storage_distance(TilePos from, TilePos to, int entry_distance_1, int entry_distance_2) {
    return tile_distance(from, to) + (entry_distance_1 == -1 ? 0 : std::abs(entry_distance_1 - entry_distance_2));
}

Destination find_storage_holding_good(int asking_id, int good, bool need_minimum, int minimum) {
    const Building& asking = buildings[asking_id];
    // A "get" order overrides stockpiling, and its warehousemen also cross open land.
    const bool gets = is_getting(asking, good);
    if (!gets && city.goods_held[good]) return {};
    const int network = road_network_of(asking);

    Destination nearest;
    int nearest_distance = INT_MAX;
    for_each_storage_building([&](const Building& source) {
        if (&source == &asking || (!gets && source.roadnet != network)) return;
        if (!can_spare(source, good, need_minimum, minimum)) return;
        const int distance = storage_distance(source.pos(), asking.pos(), asking.entry_distance, source.entry_distance);
        if (distance >= nearest_distance) return;
        nearest = {building_id_of(source), source.road_tile()};
        nearest_distance = distance;
    });
    return nearest;
}

bool storage_can_take(int good, int amount, int road_network, int excluded_id) {
    bool found = false;
    for_each_storage_building([&](const Building& storage) {
        const int id = building_id_of(storage);
        if (found || id == excluded_id || !is_on_network(storage, road_network)) return;
        if (storage.type == BUILD_GRANARY) {
            found = storage.stock[kGranaryFreeSpaceSlot] != 0 && granary_wants_food(storage, good);
        } else if (storage.type != BUILD_STOREHOUSE || !is_food_good(good) || good == GOOD_WHEAT) {
            found = yard_wants_good(storage, good) && !storage_over_limit(id, amount, good) && storage_has_free_bay(id);
        }
    });
    return found;
}

bool good_has_destination(int good, int amount, int road_network, int excluded_id) {
    return workshop_needs_good(good, road_network, excluded_id) ||
           storage_can_take(good, amount, road_network, excluded_id);
}

int storage_good_deliverable(int trade_building_id, int good) {
    const Building& storage = buildings[trade_building_id];
    const bool deliverable = storage_staffing(storage) != 0 && storage_amount_of_good(trade_building_id, good) > 0 &&
                             !city.goods_held[good] &&
                             good_has_destination(good, kFullCart, storage.roadnet, trade_building_id);
    return deliverable ? good : -1;
}

int storage_good_fetchable(int trade_building_id, int good) {
    if (storage_over_limit(trade_building_id, 0, good) || city.goods_held[good]) return -1;
    const Destination source = find_storage_holding_good(trade_building_id, good, false, kFullCart);
    return source ? source.building : -1;
}

FetchChoices storage_pick_goods_to_fetch(int building_id) {
    const Building& storage = buildings[building_id];
    FetchChoices choices;
    for (const GoodType good : list_building_goods(building_id)) {
        if (!is_getting(storage, good)) continue;
        const FetchChoice choice{good, fill_percent(storage, good),
                                 find_storage_holding_good(building_id, good, false, kFullCart).building};
        if (!choice.source || choice.percent >= choices.second.percent) continue;
        choices.second = choice;
        if (choice.percent < choices.first.percent) std::swap(choices.first, choices.second);
    }
    return choices;
}

int storage_pick_task(int building_id, bool check_get) {
    const Building& storage = buildings[building_id];
    if (!storage_is_staffed(storage)) return kNoStorageTask;
    const StorageRecord& record = storage_of(storage);
    for (int good = kFirstGood; check_get && good <= kLastStoredGood; ++good) {
        if (!is_getting(storage, good) || storage_amount_of_good(building_id, good) > record.limit[good]) continue;
        good_to_get = good;
        return kFetchTask;
    }
    for (const Building* bay : Bays(storage)) {
        if (bay_can_give(*bay) && record.order_state[bay->sub_type] == ORDER_EMPTY) return bay->sub_type;
    }
    return kNoStorageTask;
}

int granary_pick_task(int granary_id, bool check_get) {
    const Building& granary = buildings[granary_id];
    if (!storage_is_staffed(granary)) return kNoStorageTask;
    for (int food = kFirstFood; check_get && food <= kLastFood; ++food) {
        if (is_getting(granary, food)) return kFetchTask;
    }
    for (int food = kFirstFood; food <= kLastFood; ++food) {
        if (storage_of(granary).order_state[food] == ORDER_EMPTY && granary.stock[food] > 0) return food;
    }
    return kNoStorageTask;
}

}  // namespace orvo
