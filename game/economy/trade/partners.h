#pragma once

#include "game/economy/building_types.h"
#include "game/economy/storage/storage_record.h"

namespace orvo {

enum BlockadeKind { BLOCKADE_SEA = 0, BLOCKADE_LAND = 1, BLOCKADE_BOTH = 2 };

// A god closes the trade routes for some days.
void set_trade_message_timer(int kind, int days);
// Daily: the blockades run out, and the first world city that is due sends a trader.
void trade_step();

// The dock or trading post that serves a world city; 0 when none.
int trade_building_for_city(int world_city);
// The dock house or trading post that holds its goods.
int trade_building_of_city(int world_city);
BuildingType city_trade_building_type(int world_city);
// The index of the n-th world city, from 0, that the player could trade with; -1 when none.
int nth_trade_partner(int n);
bool city_lists_nothing_tradable(int world_city);
// Whether the build menu may offer a trade building for the n-th partner.
bool city_can_trade(int n);

// Where one good is imported or exported. Not saved.
struct TradeTableEntry {
    int count = 0;
    Slots<int, 22> world_cities{};
    TradeState state = TRADE_NONE;
};

extern Slots<TradeTableEntry, kGoodTableSize> trade_table;

// Rebuilds the table from the trade buildings' orders.
void trade_table_reset();
// Drops a trade that no world city offers any more; true when it did.
bool trade_table_entry_check(int good);

}  // namespace orvo
