#include "game/economy/trade/partners.h"

#include <algorithm>

#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/notices.h"
#include "game/economy/percent.h"
#include "game/economy/storage/goods_lists.h"
#include "game/figures/figure.h"
#include "game/figures/trades/trade_actions.h"
#include "game/myth/gods/god.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_goods.h"

namespace orvo {
namespace {

constexpr int kDaysBetweenShips = 30;
constexpr int kDaysBetweenCaravans = 4;
constexpr int kHermesDaysPercent = 66;
constexpr int kLoadsPerTrader = 12;  // of a good, a year
constexpr int kMostTraders = 3;
constexpr int kTraderStartTicks = 10;
constexpr int kPackAnimals = 2;

// True on the day on which the blockade ends.
bool count_down_blockade(std::int16_t& days) {
    const bool ends = days == 1;
    days = static_cast<std::int16_t>(std::max(days - 1, 0));
    return ends;
}

void count_down_blockades() {
    const bool sea = count_down_blockade(city.sea_blockade_days);
    const bool land = count_down_blockade(city.land_blockade_days);
    if (sea && land) {
        post_urgent_notice(notice_context_with_reason(PHRASE_orvo_invasion_trade_resumes_title));
    } else if (sea) {
        post_urgent_notice(notice_context_with_reason(PHRASE_poseidon_invasion_trade_resumes_title));
    } else if (land) {
        post_urgent_notice(notice_context_with_reason(PHRASE_hermes_invasion_trade_resumes_title));
    }
}

// How many of its traders may be on their way at once, by the average volume of its goods.
int trader_count(const WorldCity& place) {
    int volume = 0;
    int goods = 0;
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        if ((!place.buys[good] && !place.sells[good]) || !world_city_trades_good(place, good)) continue;
        volume += std::min(divide_up(place.quantity[good], kLoadsPerTrader), kMostTraders);
        ++goods;
    }
    return goods > 0 ? divide_up(volume, goods) : 0;
}

std::int16_t* free_trader_slot(WorldCity& place) {
    std::int16_t* const end = place.traders.begin() + trader_count(place);
    std::int16_t* const slot = std::find(place.traders.begin(), end, 0);
    return slot == end ? nullptr : slot;
}

Figure* create_trade_figure(FigureType type, MapPoint entry) {
    const int id = create_figure(kPlayerRuler, type, entry.x, entry.y, 0, true);
    if (!id) return nullptr;
    figures[id].action = TraderAction::Waiting;
    return &figures[id];
}

// Returns the trader's figure, or 0.
int create_trader(int world_city, bool by_sea, int building_id) {
    Figure* trader = by_sea ? create_trade_figure(FIG_TRADESHIP, scenario.river_entry)
                            : create_trade_figure(FIG_CARAVAN, scenario.entry_point);
    if (!trader) return 0;
    trader->trade_city = static_cast<std::uint8_t>(world_city);
    trader->destination_building = static_cast<std::int16_t>(building_id);
    trader->action_timer = kTraderStartTicks;

    const Figure* ahead = trader;
    for (int animals = 0; !by_sea && ahead && animals < kPackAnimals; ++animals) {
        Figure* follower = create_trade_figure(FIG_VAN_FOLLOWER, scenario.entry_point);
        if (follower) follower->leader = static_cast<std::int16_t>(ahead->id());
        ahead = follower;
    }
    return trader->id();
}

// True when it was the city's turn to send a trader.
bool step_trade_partner(int world_city) {
    WorldCity& place = world_cities[world_city];
    const bool by_sea = place.by_sea != 0;
    if (by_sea && (type_count[BUILD_DOCK] == 0 || !scenario.river_entry.is_set())) return false;
    ++(by_sea ? city.sea_trade_partners : city.land_trade_partners);

    std::int16_t* slot = place.trader_busy ? nullptr : free_trader_slot(place);
    if (!slot) return false;
    if (place.trader_countdown > 0) {
        --place.trader_countdown;
        return false;
    }
    const int days = by_sea ? kDaysBetweenShips : kDaysBetweenCaravans;
    place.trader_countdown =
        static_cast<std::int16_t>(god_sanctuary_active(GOD_HERMES) ? apply_percent(days, kHermesDaysPercent) : days);

    const int building_id = trade_building_for_city(world_city);
    if (!building_id || (by_sea ? city.sea_blockade_days : city.land_blockade_days)) return false;
    *slot = static_cast<std::int16_t>(create_trader(world_city, by_sea, building_id));
    return true;
}

bool serves(const Building& building, int world_city) {
    return building.in_use_or_new() && building.sub_type == world_city;
}

}  // namespace

Slots<TradeTableEntry, kGoodTableSize> trade_table;

void set_trade_message_timer(int kind, int days) {
    if (kind != BLOCKADE_LAND) city.sea_blockade_days = static_cast<std::int16_t>(days);
    if (kind == BLOCKADE_LAND || kind == BLOCKADE_BOTH) city.land_blockade_days = static_cast<std::int16_t>(days);
}

void trade_step() {
    city.sea_trade_partners = city.land_trade_partners = 0;
    count_down_blockades();
    for (int index = 0; index < kWorldCities; ++index) {
        const WorldCity& place = world_cities[index];
        if (place.used && can_trade_with_world_city(place) && step_trade_partner(index)) return;
    }
}

int trade_building_for_city(int world_city) {
    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        const Building& building = buildings[id];
        if ((building.type == BUILD_DOCK || building.type == BUILD_TRADING_POST) && serves(building, world_city))
            return id;
    }
    return 0;
}

int trade_building_of_city(int world_city) {
    for (const StorageRecord& record : storage_records) {
        const Building& owner = buildings[record.owner];
        if (record.in_use && is_trade_building_type(owner.type) && serves(owner, world_city)) return record.owner;
    }
    return 0;
}

BuildingType city_trade_building_type(int world_city) {
    return world_cities[world_city].by_sea ? BUILD_DOCK : BUILD_TRADING_POST;
}

int nth_trade_partner(int n) {
    const int own_city = find_player_world_city();
    for (int index = 0; index < kWorldCities; ++index) {
        const WorldCity& place = world_cities[index];
        if (place.used && index != own_city && is_trade_candidate(place) && n-- == 0) return index;
    }
    return -1;
}

bool city_lists_nothing_tradable(int world_city) {
    const WorldCity& place = world_cities[world_city];
    const auto is_traded = [&](int good) { return good != GOOD_NONE && world_city_trades_good(place, good); };
    return std::none_of(place.buy_list.begin(), place.buy_list.end(), is_traded) &&
           std::none_of(place.sell_list.begin(), place.sell_list.end(), is_traded);
}

bool city_can_trade(int n) {
    const int partner = nth_trade_partner(n);
    return scenario.trade_allowed() && partner >= 0 && !trade_building_of_city(partner) &&
           !city_lists_nothing_tradable(partner);
}

void trade_table_reset() {
    trade_table.fill({});
    for (const StorageRecord& record : storage_records) {
        const Building& owner = buildings[record.owner];
        if (!record.in_use || !is_trade_building_type(owner.type)) continue;
        for (const GoodType good : list_building_goods(record.owner)) {
            TradeTableEntry& entry = trade_table[good];
            if (!trade_takes_goods(record.trade_state[good]) || entry.count >= entry.world_cities.size()) continue;
            entry.world_cities[entry.count++] = owner.sub_type;
            entry.state = record.trade_state[good];
        }
    }
}

bool trade_table_entry_check(int good) {
    TradeState& state = trade_table[good].state;
    const bool lapsed = (state == TRADE_IMPORT_ON && !find_world_city_selling_good(good)) ||
                        (state == TRADE_EXPORT_ON && !find_world_city_buying_good(good));
    if (lapsed) state = TRADE_NONE;
    return lapsed;
}

}  // namespace orvo
