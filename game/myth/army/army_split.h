#pragma once

#include <array>

#include "game/shell/base/geometry.h"

namespace orvo {

// The sizes of the up to three companies that one type of soldier forms on arrival. No more than 24 soldiers come.
// The first company takes the remainder.
std::array<int, 3> split_into_companies(int soldiers);

// An army that enters at this tile faces into the map.
int facing_from_map_edge(TilePos tile);

constexpr int kMaxArmySoldiers = 150;

}  // namespace orvo
