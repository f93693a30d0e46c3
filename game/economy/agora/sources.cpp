#include "game/economy/agora/sources.h"

#include <algorithm>
#include <vector>

#include "game/economy/city.h"
#include "game/economy/storage/bays.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/trade/partners.h"
#include "game/map/routes/route_search.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

constexpr int kVendorRange = 39;  // tiles, as the crow flies
constexpr int kLowStock = 100;    // a vendor of goods or horses sets out only below it

using Sources = std::vector<const Building*>;

bool is_within_range(const Building& source, const Building& from) {
    return is_connected(source) && tile_distance(source.pos(), from.pos()) <= kVendorRange;
}

bool granary_offers(const Building& granary, int good, const Building& from) {
    return !scenario.no_food_needed && granary.roadnet == from.roadnet && is_food_good(good) && granary.stock[good] > 0;
}

// Food in a yard is for the people only while the city imports it; otherwise it is fodder or merchandise.
bool yard_offers(const Building& yard, int good) {
    if (city.goods_held[good] || (is_food_good(good) && trade_table[good].state != TRADE_IMPORT_ON)) return false;
    if (is_trade_building_type(yard.type) && storage_of(yard).trade_state[good] == TRADE_EXPORT_ON) return false;
    return storage_amount_of_good(building_id_of(yard), good) > 0;
}

bool offers_to_stall(const Building& storage, int good, const Building& stall) {
    if (storage.type == BUILD_GRANARY) return !city.goods_held[good] && granary_offers(storage, good, stall);
    return is_bay_storage_type(storage.type) && yard_offers(storage, good);
}

Sources stores_offering(const Building& stall, int first_good, int last_good) {
    Sources sources;
    for_each_storage_building([&](const Building& storage) {
        if (!is_within_range(storage, stall)) return;
        for (int good = first_good; good <= last_good; ++good) {
            if (offers_to_stall(storage, good, stall)) return sources.push_back(&storage);
        }
    });
    return sources;
}

Sources ranches_with_horses(const Building& stall) {
    Sources sources;
    if (city.goods_held[GOOD_HORSES]) return sources;
    for_each_building_of_type(BUILD_HORSE_RANCH, [&](const Building& ranch) {
        if (is_within_range(ranch, stall) && building_count_stocked_goods(building_id_of(ranch)) > 0) {
            sources.push_back(&ranch);
        }
    });
    return sources;
}

int nearest_by_road(const Building& from, const Sources& sources) {
    if (sources.empty()) return 0;
    flood_roads_from(from.road_x, from.road_y);
    int nearest = 0;
    int nearest_distance = INT32_MAX;
    for (const Building* source : sources) {
        const int distance = grids.route_distance[tile_index(source->road_tile())];
        if (distance <= 0 || distance >= nearest_distance) continue;
        nearest = building_id_of(*source);
        nearest_distance = distance;
    }
    return nearest;
}

AgoraSource find_food_source(const Building& stall) {
    AgoraSource source{nearest_by_road(stall, stores_offering(stall, kFirstFood, kLastFood))};
    for (int i = 0; i < std::min<int>(city_food_list.count, source.shopping_list.size()); ++i) {
        source.shopping_list[i] = stock_slot_of_good(city_food_list[i]);
    }
    return source;
}

int next_source_of_good(const Building& from, int good) {
    if (storage_of(from).order_state[good] == ORDER_REFUSE) return 0;
    std::vector<int> ids;
    std::vector<int> tiles;
    for_each_storage_building([&](const Building& storage) {
        const bool offers = storage.type == BUILD_GRANARY
                                ? granary_offers(storage, good, from)
                                : storage.type == BUILD_STOREHOUSE && yard_offers(storage, good);
        if (!offers || !is_within_range(storage, from)) return;
        ids.push_back(building_id_of(storage));
        tiles.push_back(tile_index(storage.road_tile()));
    });
    const int position = ids.empty() ? 0 : can_reach_any_10c(from.road_x, from.road_y, tiles);
    return position > 0 ? ids[position - 1] : 0;
}

int row_total(int row, int (*total_of_good)(int)) {
    const GoodType good = kAgoraStallKinds.at(row).good;
    if (!is_food_good(good)) return total_of_good(good);
    int total = 0;
    for (int food = kFirstFood; food <= kLastFood; ++food) total += total_of_good(food);
    return total;
}

}  // namespace

AgoraSource agora_find_source(int stall_id, SupplyClass supply_class, int slot) {
    const Building& stall = buildings[stall_id];
    if (supply_class == SupplyClass::Food) return find_food_source(stall);

    Building& agora = buildings[agora_of_part(stall_id)];
    if (agora.stock[slot] >= kLowStock) return {};
    const GoodType good = good_of_stock_slot(slot);
    const bool horses = supply_class == SupplyClass::Horses;
    AgoraSource source{
        nearest_by_road(stall, horses ? ranches_with_horses(stall) : stores_offering(stall, good, good))};
    if (source.building) {
        source.shopping_list[0] = slot;
        agora.slot_fetched_first = static_cast<std::uint8_t>(slot);
    }
    return source;
}

SourcesBySlot agora_collect_sources(int from_id) {
    SourcesBySlot sources{};
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        if (is_vendor_good(good)) sources[stock_slot_of_good(good)] = next_source_of_good(buildings[from_id], good);
    }
    return sources;
}

bool agora_has_source(int agora_id) {
    return std::ranges::any_of(agora_collect_sources(agora_id), [](int source) { return source != 0; });
}

int agora_row_city_total(int row) { return row_total(row, city_total_of_good); }
int agora_row_city_total_unheld(int row) { return row_total(row, city_total_of_good_unheld); }

}  // namespace orvo
