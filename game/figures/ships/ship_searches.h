#pragma once

#include <array>

#include "game/shell/base/geometry.h"

namespace orvo {

enum class ShipSide { Player, Enemy };

// The first trireme or fishing boat, or the first enemy ship, on a tile, other than `ship`; or 0.
int tile_first_player_ship(int tile, int ship);
int tile_first_enemy_ship(int tile, int ship);

// The same on the ship's own tile or the next one along its course.
int player_ship_ahead(int ship);
int enemy_ship_ahead(int ship);

int ship_find_nearest_in_square(int ship, int size, ShipSide side);

struct WaterReach {
    TilePos tile;
    int squared_distance = 0;
};

// The farthest open water that a ship can reach on the straight line; the start when there is none.
WaterReach ship_order_target(TilePos from, TilePos to);

struct WaterLine {
    TilePos end;  // the last tile of ship water on the way
    int steps = 0;
};

// A straight walk from `from` towards `to` for as long as it is on ship water.
WaterLine probe_water_line(TilePos from, TilePos to);

// Free water by whichever of the three lines from the ship leads farthest (the later of two that lead as far).
TilePos ship_pick_open_water_point(int ship, const std::array<TilePos, 3>& offsets);

}  // namespace orvo
