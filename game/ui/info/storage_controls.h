#pragma once

#include <array>

#include "game/economy/storage/goods_lists.h"
#include "game/ui/kit/buttons.h"

// The buttons with which the player gives orders to the storage building that the info window shows. The page places
// each table and passes as many of its rows as it lists goods.

namespace orvo {

constexpr int kOrderRowHeight = 20;
constexpr int kOrderRows = 30;
constexpr int kTradeRows = 4;
constexpr int kLimitButtonsPerRow = 2;  // lower, then raise

// Granaries and storehouses.
extern std::array<UiButton, kOrderRows> storage_order_rows;
extern std::array<UiImageButton, kLimitButtonsPerRow * kGoodTableSize> storage_limit_buttons;
extern std::array<UiButton, 1> storage_refuse_all_button;

// Dock houses and trading posts: a table for LIST_FIRST, the exports, and one for LIST_SECOND, the imports.
extern std::array<std::array<UiButton, kTradeRows>, 2> trade_order_rows;
extern std::array<std::array<UiImageButton, kLimitButtonsPerRow * kTradeRows>, 2> trade_limit_buttons;
extern std::array<UiImageButton, 2> trade_building_step_buttons;

}  // namespace orvo
