#include "game/economy/storage/goods_lists.h"

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/economy/goods.h"
#include "game/economy/storage/storage.h"
#include "game/myth/gods/god.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/world/world_goods.h"

namespace orvo {
namespace {

template <class Test>
bool any_world_city(Test test) {
    return std::any_of(world_cities.begin(), world_cities.end(),
                       [&](const WorldCity& place) { return place.used && test(place); });
}

bool matters_in_city(int good) {
    return city_stock_of_good(good) != 0 || is_good_obtainable(good) || any_city_trades_good(good) ||
           good_named_by_event(good) || good_from_god(good) || city_demands_good(good);
}

bool partner_trades(const Building& trade_building, int good, int mode) {
    const WorldCity& partner = world_cities[trade_building.sub_type];
    const bool listed = (mode != LIST_SECOND && city_in_buy_list(partner, good)) ||
                        (mode != LIST_FIRST && city_in_sell_list(partner, good));
    return listed && world_city_trades_good(partner, good);
}

bool handles_good(const Building& building, int good, int mode) {
    if (is_agora_type(building.type)) return is_vendor_good(good);
    if (good == GOOD_HORSES) return false;
    switch (building.type) {
        case BUILD_GRANARY: return is_food_good(good);
        case BUILD_STOREHOUSE: return !is_food_good(good) || good == GOOD_WHEAT;
        case BUILD_DOCK_HOUSE:
        case BUILD_TRADING_POST: return partner_trades(building, good, mode);
        default: return false;
    }
}

}  // namespace

GoodsList city_goods_list;
GoodsList city_food_list;

void build_city_goods_lists() {
    city_goods_list = city_food_list = {};
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        // Once listed, a good stays listed, so that its orders and stocks never drop out of sight.
        if (!city.good_was_listed[good] && !matters_in_city(good)) continue;
        city.good_was_listed[good] = 1;
        city_goods_list.add(good);
        if (is_food_good(good)) city_food_list.add(good);
    }
}

bool good_from_god(int good) {
    const auto provides = [](God god) {
        const int sanctuary = god_sanctuary_building(god);
        return sanctuary && !buildings[sanctuary].unfinished_monument;
    };
    switch (good) {
        case GOOD_FOUNDRY_METAL: return provides(GOD_HEPHAISTOS);
        case GOOD_GRAPES:
        case GOOD_WINE: return provides(GOD_DIONYSUS);
        case GOOD_OLIVES:
        case GOOD_OIL: return provides(GOD_ATHENA);
        default: return false;
    }
}

bool good_named_by_event(int good) {
    const GoodType raw_good = raw_material_of(good);
    for (const ScenarioEvent& event : listed_events()) {
        if (event.kind != EVENT_GIFT) continue;
        if (event_has_choice(event, good) || (raw_good != GOOD_NONE && event_has_choice(event, raw_good))) return true;
    }
    return false;
}

bool any_city_trades_good(int good) {
    return any_world_city([&](const WorldCity& place) {
        return is_world_city_relevant(place) && city_in_sell_list(place, good) && world_city_trades_good(place, good);
    });
}

bool city_demands_good(int good) {
    return any_world_city([&](const WorldCity& place) {
        const bool is_subject = place.status == STATUS_VASSAL || place.status == STATUS_COLONY;
        return is_world_city_active(place) && is_subject && place.tribute_mode == TRIBUTE_PAYS &&
               place.tribute_item == good;
    });
}

GoodsList list_building_goods(int building_id, int mode) {
    const Building& building = buildings[building_id];
    GoodsList list;
    for (const GoodType good : city_goods_list) {
        const bool second_food_of_agora = is_agora_type(building.type) && is_food_good(good) && list.count > 0;
        if (handles_good(building, good, mode) && !second_food_of_agora) list.add(good);
    }
    return list;
}

}  // namespace orvo
