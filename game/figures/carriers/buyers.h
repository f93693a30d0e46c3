#pragma once

#include <cstdint>

namespace orvo {

// A ranch keeps the figure ids of its horses in its first stock slots.
constexpr int kHorseSlots = 6;

enum class BuyerAction : uint8_t { ToSource = 6, GoingHome = 7 };

// Buys every item of the buyer's list that the source can give, and chooses where to go next.
void vendor_buy_at_source(int buyer_id, int agora_id, int source_id);

// Removes one of the horses that a building keeps; false when it keeps none.
bool take_horse_from_building(int building_id);

// The buyer at the head of a porter's file, or 0.
int porter_chain_buyer(int id);

}  // namespace orvo
