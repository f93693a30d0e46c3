#pragma once

#include <array>

#include "game/economy/agora/agora.h"

namespace orvo {

// The `StockSlot`s that a vendor sets out to buy, ended by SLOT_NONE.
using ShoppingList = std::array<int, 5>;

struct AgoraSource {
    int building = 0;  // 0 when nothing can be had
    ShoppingList shopping_list = {SLOT_NONE, SLOT_NONE, SLOT_NONE, SLOT_NONE, SLOT_NONE};
};

// The nearest building by road from which the stall's vendor can buy.
AgoraSource agora_find_source(int stall_id, SupplyClass supply_class, int slot);

// A building id for each `StockSlot`; 0 where there is no source.
using SourcesBySlot = Slots<int, kStockSlotCount>;

// Where a vendor who has just bought at `from_id` could go next.
SourcesBySlot agora_collect_sources(int from_id);

// True when some store within the agora's reach offers any of the goods that agoras sell.
bool agora_has_source(int agora_id);

// What the city holds of the good of a row of `kAgoraStallKinds`, with or without stockpiled goods.
int agora_row_city_total(int row);
int agora_row_city_total_unheld(int row);

}  // namespace orvo
