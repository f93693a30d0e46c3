#pragma once

#include <cstdint>
#include <span>

// The page on which the author picks what the mission's city produces, and what it buys and sells.
namespace orvo {

enum class GoodsPage { Own, Trade };

void enter_goods_screen(GoodsPage page);

// Leaves each good once, in ascending order, with the empty entries last.
void sort_goods_list(std::span<std::uint8_t> list);
void toggle_own_good(int good);
// From no list to the buying list, to the selling list, and to none again.
void cycle_list_good(int good);

}  // namespace orvo
