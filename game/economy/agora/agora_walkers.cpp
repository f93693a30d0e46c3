#include <algorithm>

#include "game/economy/agora/agora.h"
#include "game/economy/agora/placement.h"
#include "game/economy/agora/sources.h"
#include "game/economy/calendar.h"
#include "game/economy/percent.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/economy/walkers/spawning.h"
#include "game/figures/carriers/buyers.h"
#include "game/map/searches/road_access.h"

// The vendors who stock an agora, and the peddler who sells to the houses.

namespace orvo {
namespace {

constexpr ByStaffing kDelays{10, 5, 4, 3, 2};
constexpr int kVendorRota = 4;  // each stall has one day in four
constexpr int kPeddlerReach = 2;
constexpr int kSoldMark = 10;
constexpr int kTradeYardSide = 4;
constexpr int kYardSide = 3;

// An empty elite house is stocked for its first residents.
constexpr int kEmptyHouseFoodShare = 20;
constexpr int kEmptyHouseFood = 80;
constexpr int kEmptyHouseGoodsNeed = 10;

NoSourceReason why_no_source(const AgoraStallKind& kind) {
    const int row = kind.type - BUILD_FOOD_VENDOR;
    if (agora_row_city_total_unheld(row) > 0) return SOURCE_OUT_OF_REACH;
    return agora_row_city_total(row) > 0 ? SOURCE_ONLY_STOCKPILED : SOURCE_CITY_HAS_NONE;
}

std::optional<TilePos> road_at_source(const Building& source) {
    if (source.type == BUILD_HORSE_RANCH) return find_reached_road_next_to_agora(source.x, source.y);
    if (source.type == BUILD_DOCK_HOUSE && buildings[source.parent_part].access == 0) return std::nullopt;
    if (const std::optional<TilePos> road = find_road_next_to_footprint(source.x, source.y, source.size)) return road;
    // A store's yard may reach past its own footprint: a trading place's is four tiles wide, any other three.
    const int yard = is_trade_building_type(source.type) ? kTradeYardSide : kYardSide;
    return find_road_next_to_footprint(source.x, source.y, yard);
}

void send_vendor(Building& stall, TilePos from, const AgoraSource& source) {
    Figure* vendor = send_walker(stall, FIG_AGORAVENDOR, from, BuyerAction::ToSource);
    if (!vendor) return;
    stall.second_agent = id_of(*vendor);
    vendor->destination_building = static_cast<std::int16_t>(source.building);
    vendor->shopping = {};
    std::copy(source.shopping_list.begin(), source.shopping_list.end(), vendor->shopping.items.begin());

    const std::optional<TilePos> road = road_at_source(buildings[source.building]);
    vendor->set_destination(road.value_or(from));
    if (!road) vendor->action = BuyerAction::GoingHome;
}

void move_stock(std::int16_t& from, int units, std::int16_t& to, int items) {
    from = static_cast<std::int16_t>(from - units);
    to = static_cast<std::int16_t>(to + items);
}

void sell_food(Building& agora, Building& house) {
    const int share = house.pop > 0 ? std::max(house.pop / 2, 1) : kEmptyHouseFoodShare;
    const int capacity = house.pop > 0 ? 2 * house.pop : kEmptyHouseFood;
    int room = capacity - building_food_stock_total(building_id_of(house));
    for (const GoodType food : city_food_list) {
        const StockSlot slot = stock_slot_of_good(food);
        const int sold = std::min({share, room, int{agora.stock[slot]}});
        if (sold <= 0) continue;
        move_stock(agora.stock[slot], sold, house.store[slot], sold);
        room -= sold;
    }
}

// A house buys what its next level needs.
int need_for(const Building& house, const AgoraStallKind& kind) {
    if (house.pop <= 0 && (kind.good == GOOD_FLEECE || kind.good == GOOD_OIL)) return kEmptyHouseGoodsNeed;
    const bool top_level = house.type == BUILD_HOUSE7 || house.type == BUILD_ELITE_HOUSE4;
    const int need = house_model_value(house.sub_type + (top_level ? 0 : 1), kind.house_need);
    return need * (house.size > 1 ? 4 : 1) * (is_elite_house(house.type) ? 2 : 1);
}

void sell_good(Building& agora, Building& house, const AgoraStallKind& kind) {
    int wanted = 2 * need_for(house, kind);
    if (wanted == 0) return;
    agora.sold_marks[kind.sold_mark] = kSoldMark;

    int units_per_item = 1;
    if (kind.good == GOOD_ARMOUR || kind.good == GOOD_HORSES) {
        const HouseModelColumn most = kind.good == GOOD_ARMOUR ? HOUSE_MAX_ARMOUR : HOUSE_MAX_HORSES;
        wanted = std::min(wanted, house_model_value(house.sub_type, most));
        units_per_item = kUnitsPerLoad;
    }
    const int sold = std::min(wanted - house.store[kind.slot], agora.stock[kind.slot] / units_per_item);
    if (sold > 0) move_stock(agora.stock[kind.slot], sold * units_per_item, house.store[kind.slot], sold);
}

}  // namespace

void agora_stall_send_vendor(int stall_id, int& stalls_seen) {
    Building& stall = buildings[stall_id];
    ++stalls_seen;
    const std::optional<TilePos> road = check_road(stall);
    const int staffing = staffing_percent(stall);
    const int agora_id = agora_of_part(stall_id);
    const AgoraStallKind* kind = agora_stall_kind(stall.type);
    if (!road || staffing <= 0 || !agora_id || !kind) return;
    if (++stall.spawn_counter <= kDelays.at(staffing)) return;
    if (agora_order_state(agora_id, kind->good) == ORDER_REFUSE) return;

    if (stall.second_agent) {
        const Figure& vendor = figures[stall.second_agent];
        if (!vendor.is_alive() || vendor.type != FIG_AGORAVENDOR) stall.second_agent = 0;
        return;
    }
    if (stalls_seen % kVendorRota != calendar.day % kVendorRota || !agora_wants_more(agora_id, kind->good)) return;

    stall.spawn_counter = 0;
    const AgoraSource source = agora_find_source(stall_id, kind->supply_class, kind->slot);
    stall.no_source_reason = source.building ? SOURCE_FOUND : why_no_source(*kind);
    if (source.building) send_vendor(stall, *road, source);
}

void agora_send_peddler(int agora_id) {
    Building& agora = buildings[agora_id];
    warn_without_access(agora);
    const int staffing =
        percent_share(agora_stall_employees(agora_id, kAllStalls), agora_stall_workers_needed(agora_id));
    if (staffing <= 0 || slot_is_busy(agora, agora.agent, FIG_PEDDLER) || agora_total_stock(agora_id) == 0) return;
    if (interval_passed(agora, kDelays.at(staffing))) send_roamer(agora, FIG_PEDDLER, agora_anchor_tile(agora_id));
}

int agora_supply_houses(int agora_id, int x, int y) {
    Building& agora = buildings[agora_id];
    int served = 0;
    for_each_tile(TileRect::around(x, y, kPeddlerReach), [&](int, int, int tile) {
        Building& house = buildings[grids.building_id[tile]];
        if (!house.is_house || (house.pop <= 0 && !is_elite_house(house.type))) return;
        ++served;
        sell_food(agora, house);
        for (const AgoraStallKind& kind : kAgoraStallKinds) {
            if (kind.supply_class != SupplyClass::Food) sell_good(agora, house, kind);
        }
    });
    return served;
}

}  // namespace orvo
