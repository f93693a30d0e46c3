#pragma once

#include <optional>

#include "game/economy/building.h"

namespace orvo {

// A building that a search has found, and the tile to walk to.
struct Destination {
    int building = 0;  // 0 when nothing was found
    TilePos tile;

    explicit operator bool() const { return building != 0; }
};

// The road tile at which carts call at a storehouse or a trade building.
std::optional<TilePos> storage_road_tile(const Building& storage);

// Where a figure can take its load: the nearest by route. Within a stretch of `KeptBuildings` the workshops, bays and
// granaries are gathered only once. The granary search and `find_workshop_needing_good` book the
// load as under way.
Destination find_storage_bay_for_load(int excluded_id, int figure_id, int good, int road_network);
Destination find_granary_for_food(bool allow_held, int figure_id, int good, int road_network);
// The least supplied workshop that has room for the good.
Destination find_workshop_needing_good(int figure_id, int good, int road_network);
// The first of these that takes a cart's load: the workshop, a storehouse bay, a granary, and a granary even of goods
// held back.
Destination find_receiver_for_load(int figure_id, int good, int road_network);
// Any workshop that works the good.
Destination find_workshop_for_input(int figure_id, int good, int road_network);

// The nearest other storage building from which `asking_id` can fetch the good. With `need_minimum` it must hold
// `minimum` units.
Destination find_storage_holding_good(int asking_id, int good, bool need_minimum, int minimum);
// An entry distance of -1 in first place leaves the entry distances out.
int storage_distance(TilePos from, TilePos to, int entry_distance_1, int entry_distance_2);

// Whether some storage building on the road network would take the load.
bool storage_can_take(int good, int amount, int road_network, int excluded_id);
// ...or some workshop would.
bool good_has_destination(int good, int amount, int road_network, int excluded_id);
// The good when a trade building has some to hand on and a place for it; else -1.
int storage_good_deliverable(int trade_building_id, int good);
// The building from which a trade building can fetch a good to export; else -1.
int storage_good_fetchable(int trade_building_id, int good);

// A good under a "get" order, how full its limit is, and where it can be had.
struct FetchChoice {
    int good = 0;
    int percent = 100;
    int source = 0;
};

struct FetchChoices {
    FetchChoice first;
    FetchChoice second;
};

// The two goods that the building most wants to get.
FetchChoices storage_pick_goods_to_fetch(int building_id);

constexpr int kNoStorageTask = -1;
constexpr int kFetchTask = 0;

// A warehouseman's next task: a good to carry out, kFetchTask (only with `check_get`) or kNoStorageTask.
int storage_pick_task(int building_id, bool check_get);
int granary_pick_task(int granary_id, bool check_get);
// The good that `storage_pick_task` last chose to fetch.
extern int good_to_get;

}  // namespace orvo
