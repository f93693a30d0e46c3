#pragma once

#include "game/economy/storage/storage_record.h"

namespace orvo {

// What the player's clicks in a storage building's window do to its orders.

// How far one click moves the good's limit.
int storage_limit_step(const StorageRecord& record, int good, bool decrease);
void storage_change_limit(int building_id, int good, bool decrease);
// Accept, get, empty, refuse and round again. An agora only accepts or refuses.
void storage_cycle_order(int building_id, int good);
void storage_refuse_all(int building_id);

// The other trade buildings that trade a good the opposite way.
struct TradeConflicts {
    int count = 0;
    int world_city = -1;  // the partner, when there is exactly one
};

// The conflicts that switching the good on would cause; none when `state` is not one of the two "off" states.
TradeConflicts count_conflicting_trade_buildings(int building_id, TradeState state, int good);
// Switches the good off in those buildings.
void trade_stop_conflicts(int building_id, TradeState state, int good);
// Switches the good from `state` to its opposite: on to off, off to on.
void trade_set_state(int building_id, int good, TradeState state);
// The dock house or trading post after or before this one; 0 when there is no other.
int find_next_trade_building(int building_id, bool backwards);

}  // namespace orvo
