#include "game/scenario/world/world_goods.h"

#include <algorithm>
#include <span>

#include "game/economy/goods.h"
#include "game/economy/storage/storage.h"
#include "game/economy/trade/partners.h"

namespace orvo {
namespace {

template <class Test>
bool any_city(Test test) {
    return std::ranges::any_of(world_cities, [&](const WorldCity& place) { return place.used && test(place); });
}

template <class Test>
bool any_city_on_map(Test test) {
    return std::ranges::any_of(world_slots, [&](const WorldMapSlot& slot) {
        const WorldCity* place = get_slot_world_city(slot);
        return slot.state != 0 && place && test(*place);
    });
}

bool slot_city_lists(int slot, int good, bool (*lists)(const WorldCity&, int)) {
    const WorldCity* place = get_slot_world_city(world_slots[slot]);
    return place && lists(*place, good);
}

std::span<const std::uint8_t> goods_offered(const WorldCity& place) {
    if (place.kind == CITY_PLAYER) return place.own_goods;
    return place.sell_list;
}

bool trades(const WorldCity& place, int good, bool land_only) {
    return can_trade_with_world_city(place) && world_city_trades_good(place, good) && !(land_only && place.by_sea);
}

bool player_city_offers(int good) {
    return player_city_produces(good) || world_cities[find_player_world_city()].sells[good] != 0;
}

bool relevant_city_sells(int good) {
    return any_city([&](const WorldCity& place) {
        return is_world_city_relevant(place) && city_in_sell_list(place, good) && world_city_trades_good(place, good);
    });
}

bool is_obtainable(int good, bool (*produced)(int)) {
    const int raw = raw_material_of(good);
    if (raw == GOOD_NONE) return produced(good);
    return relevant_city_sells(good) || relevant_city_sells(raw) || city_total_of_good(raw) > 0 || produced(raw);
}

}  // namespace

bool slot_city_produces(int slot, int good) { return slot_city_lists(slot, good, city_produces); }
bool world_slot_city_in_trade_list_a(int slot, int good) { return slot_city_lists(slot, good, city_in_buy_list); }
bool world_slot_city_in_trade_list_b(int slot, int good) { return slot_city_lists(slot, good, city_in_sell_list); }

bool player_city_produces(int good) {
    const WorldCity* home = get_world_city(find_player_world_city());
    return home && city_produces(*home, good);
}

bool any_trade_partner_sells(int good) {
    return any_city_on_map(
        [&](const WorldCity& place) { return can_trade_with_world_city(place) && city_in_sell_list(place, good); });
}

bool any_city_offers(int good) {
    return any_city_on_map([&](const WorldCity& place) { return std::ranges::count(goods_offered(place), good) > 0; });
}

bool player_can_make(int good) {
    if (find_player_world_city() < 0) return false;
    const int raw = raw_material_of(good);
    return raw == GOOD_NONE ? player_city_produces(good) : any_trade_partner_sells(raw) || player_city_produces(raw);
}

bool good_exists_in_world(int good) {
    const int raw = good == GOOD_HORSES ? GOOD_WHEAT : raw_material_of(good);
    return any_city_offers(good) || player_can_make(raw == GOOD_NONE ? good : raw);
}

int count_world_goods(WorldGoodCounts* counts) {
    WorldGoodCounts own{};
    WorldGoodCounts& table = counts ? *counts : own;
    for (const WorldMapSlot& slot : world_slots) {
        const WorldCity* place = get_slot_world_city(slot);
        if (slot.state == 0 || !place || (place->kind == CITY_COLONY && !place->shown)) continue;
        for (const int good : goods_offered(*place)) {
            if (is_food_good(good)) ++table[good];
        }
    }
    return static_cast<int>(std::ranges::count_if(table, [](int count) { return count != 0; }));
}

bool find_world_city_selling_good(int good, bool land_only) {
    return any_city([&](const WorldCity& place) { return place.sells[good] && trades(place, good, land_only); });
}

bool find_world_city_buying_good(int good, bool land_only) {
    return any_city([&](const WorldCity& place) { return place.buys[good] && trades(place, good, land_only); });
}

bool partner_sells_with_trade_building(int good) {
    return any_city([&](const WorldCity& place) {
        return place.sells[good] && trades(place, good, false) && trade_building_for_city(place.index) != 0;
    });
}

bool is_good_obtainable(int good) { return is_obtainable(good, player_city_produces); }
bool is_good_obtainable_for_build_menu(int good) { return is_obtainable(good, player_city_offers); }

void clear_world_traded_amounts() {
    for (WorldCity& place : world_cities) {
        if (place.used) std::fill_n(place.traded.begin() + 1, kLastGoodItem, 0);
    }
}

}  // namespace orvo
