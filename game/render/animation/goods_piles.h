#pragma once

#include <vector>

#include "game/economy/building.h"

namespace orvo {

// The food of each heap that a granary shows, in the order of its bins.
std::vector<GoodType> granary_heaps(const Building& granary);

}  // namespace orvo
