#pragma once

#include <cstdint>
#include <type_traits>

#include "game/economy/city.h"
#include "game/economy/storage/searches.h"

namespace orvo {

// What a trader does at the player's trade building. `world_city` is the index of the trader's home.

// Drachmas a load, for imports and exports alike.
extern GoodTable good_prices;
extern const GoodTable kStartPrices;

// One trader's visit, in loads and drachmas. Saved whole.
struct TraderLedger {
    std::int32_t purchases;  // bought from the city
    std::int32_t sales;      // sold to the city
    Slots<std::uint8_t, kGoodTableSize> bought;
    Slots<std::uint8_t, kGoodTableSize> sold;
    std::int32_t paid;
    std::int32_t received;
};

static_assert(sizeof(TraderLedger) == 88 && std::is_trivially_copyable_v<TraderLedger>);

extern Slots<TraderLedger, 100> trader_ledgers;
extern std::int32_t next_trader_ledger;

void trade_ledger_reset();
void trade_ledger_assign(int trader_id);
void trade_ledger_count_sale(int trader_id, int good);
void trade_ledger_count_purchase(int trader_id, int good);

// Whether the world city would now buy a load from the player, or sell one.
bool city_buys_good(int world_city, int good);
bool city_sells_good(int world_city, int good);

enum class TraderDeal { Buying, Selling };

// Whether the trader has bought or sold as much of the good as the building's limit allows.
bool trader_limit_reached(int building_id, int trader_id, int good, TraderDeal deal);
bool trader_good_importable(int trader_id, int building_id, int good, int world_city);
bool trader_can_buy(int trader_id, int building_id, int world_city);
bool trader_can_sell(int trader_id, int building_id, int world_city);

// The trader's destination building and the spot to trade from, when there is business to do.
Destination find_caravan_trading_post(int caravan_id, int world_city);
Destination find_trade_dock(int ship_id, int world_city);

// Export or import one load; they return its good, or 0.
int trade_sell_load_to_trader(int building_id, int world_city);
int trade_buy_load_from_trader(int building_id, int world_city);
void trade_pay_import(int good);

}  // namespace orvo
