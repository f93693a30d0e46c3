#include "game/economy/trade/traders.h"

#include <algorithm>

#include "game/economy/storage/bays.h"
#include "game/figures/figure.h"
#include "game/scenario/world/world_city.h"

namespace orvo {
namespace {

// The loads that a trader buys on one visit, and as many that it sells.
constexpr int kCaravanLoads = 8;
constexpr int kShipLoads = 12;

// A sale moves the export cursor on at most this many times, once before each good it looks at.
constexpr int kExportTries = 19;

// From a dock to where a ship lies, by the dock's orientation.
constexpr TilePos kBerths[] = {{1, -1}, {3, 1}, {1, 3}, {-1, 1}};

template <class Cursor>
int advance(Cursor& cursor) {
    cursor = static_cast<Cursor>(cursor >= kFirstGood && cursor < kLastStoredGood ? cursor + 1 : kFirstGood);
    return cursor;
}

// Moves the cursor on until it names a good that passes the test, which may be the one that it names now. Returns
// that good, or 0.
template <class Cursor, class Test>
int seek_good(Cursor& cursor, Test test) {
    for (int tried = 0; tried <= kLastStoredGood; ++tried, advance(cursor)) {
        if (is_storable_good(cursor) && test(cursor)) return cursor;
    }
    return GOOD_NONE;
}

bool is_ship(const Figure& trader) { return trader.type == FIG_TRADESHIP; }

bool may_deal(const Figure& trader, const Building& storage, int loads_so_far) {
    const bool right_place = is_ship(trader) ? storage.type == BUILD_DOCK_HOUSE : is_trade_building_type(storage.type);
    return right_place && storage_is_staffed(storage) && loads_so_far < (is_ship(trader) ? kShipLoads : kCaravanLoads);
}

bool has_quota_left(const WorldCity& place, int good) { return place.traded[good] < place.quantity[good]; }

bool holds_a_load(int building_id, int good) { return storage_amount_of_good(building_id, good) >= load_size(good); }

// Also leaves the cursor on a good that the trader can sell, when it still has goods on offer and one of them is
// wanted here.
template <class Cursor>
bool prepare_visit(int trader_id, int building_id, int world_city, Cursor& cursor) {
    if (!trader_can_sell(trader_id, building_id, world_city) && !trader_can_buy(trader_id, building_id, world_city)) {
        return false;
    }
    const Figure& trader = figures[trader_id];
    const bool sells_more = trader.amount < (is_ship(trader) ? kShipLoads : kCaravanLoads);
    const auto importable = [&](int good) { return trader_good_importable(trader_id, building_id, good, world_city); };
    int offered = 0;
    int wanted = 0;
    for (int good = kFirstGood; good <= kLastStoredGood; ++good) {
        offered += sells_more && city_sells_good(world_city, good);
        wanted += importable(good);
    }
    if (offered > 0 && wanted > 0) seek_good(cursor, importable);
    return true;
}

// Moves the cursor to the next good on offer that this building imports, and on past it. Returns that good, or 0.
int next_import(int building_id, int world_city, std::uint8_t& cursor) {
    const StorageRecord& record = storage_of(buildings[building_id]);
    const int good = seek_good(cursor, [&](int offered) {
        return record.trade_state[offered] == TRADE_IMPORT_ON && city_sells_good(world_city, offered);
    });
    if (good) advance(cursor);
    return good;
}

// Stores a load of the good; returns the good when the whole load found room and is paid, else 0.
int import_load(int building_id, int good) {
    if (storage_store_good(building_id, good, load_size(good)) < load_size(good)) return GOOD_NONE;
    trade_pay_import(good);
    return good;
}

TraderLedger& ledger_of(int trader_id) { return trader_ledgers[figures[trader_id].trade_ledger]; }

}  // namespace

constexpr GoodTable kStartPrices{{0, 28, 44, 38, 38, 38, 38, 44, 44, 250, 40, 200, 180, 44, 215, 42, 180, 60, 200}};
GoodTable good_prices = kStartPrices;

Slots<TraderLedger, 100> trader_ledgers;
std::int32_t next_trader_ledger;

void trade_ledger_reset() {
    trader_ledgers.fill({});
    next_trader_ledger = 0;
}

void trade_ledger_assign(int trader_id) {
    if (!trader_ledgers.holds(next_trader_ledger)) next_trader_ledger = 0;
    figures[trader_id].trade_ledger = static_cast<std::uint8_t>(next_trader_ledger);
    ledger_of(trader_id) = {};
    next_trader_ledger = (next_trader_ledger + 1) % trader_ledgers.size();
}

void trade_ledger_count_sale(int trader_id, int good) {
    TraderLedger& ledger = ledger_of(trader_id);
    ++ledger.sales;
    ++ledger.sold[good];
    ledger.received += good_prices[good];
}

void trade_ledger_count_purchase(int trader_id, int good) {
    TraderLedger& ledger = ledger_of(trader_id);
    ++ledger.purchases;
    ++ledger.bought[good];
    ledger.paid += good_prices[good];
}

bool city_buys_good(int world_city, int good) {
    const WorldCity* place = get_world_city(world_city);
    return place && can_trade_with_world_city(*place) && is_storable_good(good) && place->buys[good] &&
           has_quota_left(*place, good) && !city.goods_held[good];
}

bool city_sells_good(int world_city, int good) {
    const WorldCity& place = world_cities[world_city];
    return city.treasury >= kLowestTreasuryForSpending && is_storable_good(good) && place.sells[good] &&
           has_quota_left(place, good);
}

bool trader_limit_reached(int building_id, int trader_id, int good, TraderDeal deal) {
    const Building& storage = buildings[building_id];
    if (!is_trade_building_type(storage.type)) return true;
    const TraderLedger& ledger = ledger_of(trader_id);
    const int loads = deal == TraderDeal::Selling ? ledger.sold[good] : ledger.bought[good];
    return loads * load_size(good) >= storage_of(storage).limit[good];
}

bool trader_good_importable(int trader_id, int building_id, int good, int world_city) {
    return city_sells_good(world_city, good) && !storage_over_limit(building_id, load_size(good), good) &&
           !trader_limit_reached(building_id, trader_id, good, TraderDeal::Selling);
}

bool trader_can_buy(int trader_id, int building_id, int world_city) {
    const Figure& trader = figures[trader_id];
    const Building& storage = buildings[building_id];
    if (!may_deal(trader, storage, trader.trade_byte)) return false;
    const Bays bays(storage);
    return std::any_of(bays.begin(), bays.end(), [&](const Building* bay) {
        const int good = bay->sub_type;
        return !bay_is_empty(*bay) && city_buys_good(world_city, good) &&
               storage_of(storage).trade_state[good] != TRADE_EXPORT_OFF &&
               !trader_limit_reached(building_id, trader_id, good, TraderDeal::Buying) &&
               holds_a_load(building_id, good);
    });
}

bool trader_can_sell(int trader_id, int building_id, int world_city) {
    const Figure& trader = figures[trader_id];
    const Building& storage = buildings[building_id];
    if (!may_deal(trader, storage, trader.amount)) return false;
    const auto importable = [&](int good) { return trader_good_importable(trader_id, building_id, good, world_city); };
    if (!seek_good(storage_of(storage).import_cursor, importable)) return false;
    const Bays bays(storage);
    return std::any_of(bays.begin(), bays.end(), [&](const Building* bay) {
        return bay_is_empty(*bay) || (bay->goods < kBayCapacity && importable(bay->sub_type));
    });
}

Destination find_caravan_trading_post(int caravan_id, int world_city) {
    const int id = figures[caravan_id].destination_building;
    const Building& post = buildings[id];
    if (!post.in_use() || !is_connected(post)) return {};
    if (!prepare_visit(caravan_id, id, world_city, storage_of(post).import_cursor)) return {};
    const std::optional<TilePos> road = storage_road_tile(post);
    return road ? Destination{id, *road} : Destination{};
}

Destination find_trade_dock(int ship_id, int world_city) {
    const int id = figures[ship_id].destination_building;
    const Building& dock = buildings[id];
    advance(city.ship_good_cursor);
    if (dock.employees <= 0 || !buildings[dock.next_part].in_use()) return {};
    if (!prepare_visit(ship_id, dock.next_part, world_city, city.ship_good_cursor)) return {};
    return {id, dock.pos() + kBerths[std::min<int>(dock.orientation, 3)]};
}

int trade_sell_load_to_trader(int building_id, int world_city) {
    if (!is_trade_building_type(buildings[building_id].type)) return GOOD_NONE;
    StorageRecord& record = storage_of(buildings[building_id]);
    for (int tried = 0; tried < kExportTries; ++tried) {
        const int good = advance(record.export_cursor);
        if (record.trade_state[good] != TRADE_EXPORT_ON || !city_buys_good(world_city, good) ||
            !holds_a_load(building_id, good)) {
            continue;
        }
        storage_take_good(building_id, good, load_size(good));
        city.treasury += good_prices[good];
        city.exports_this_year += good_prices[good];
        return good;
    }
    return GOOD_NONE;
}

int trade_buy_load_from_trader(int building_id, int world_city) {
    if (!is_trade_building_type(buildings[building_id].type)) return GOOD_NONE;
    StorageRecord& record = storage_of(buildings[building_id]);
    const int good = next_import(building_id, world_city, record.import_cursor);
    if (!good) return GOOD_NONE;
    if (import_load(building_id, good)) return good;
    const int retried = next_import(building_id, world_city, record.import_retry_cursor);
    return retried ? import_load(building_id, retried) : GOOD_NONE;
}

void trade_pay_import(int good) {
    city.treasury -= good_prices[good];
    city.imports_this_year += good_prices[good];
}

}  // namespace orvo
