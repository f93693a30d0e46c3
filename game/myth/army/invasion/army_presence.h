#pragma once

#include <cstdint>
#include <optional>

#include "game/map/grids.h"

namespace orvo {

// High where the player's companies stand, falling off around them. Invaders head for it, and shun the buildings in it.
using ArmyPresenceGrid = Grid<std::uint8_t>;
extern ArmyPresenceGrid army_presence;

void rebuild_army_presence_grid();
void mark_army_presence(TilePos centre, int radius, int amount);

// Among the tiles that the last route search reached.
std::optional<TilePos> find_strongest_presence(TilePos centre, int radius);

}  // namespace orvo
