#pragma once

#include <optional>

#include "game/map/grids.h"

namespace orvo {

// Water beside a footprint that has only water around it.
std::optional<TilePos> find_open_water_next_to_footprint(int x, int y, int side);
bool footprint_ring_touches_water(int x, int y, int side);
// True when the last ship fill came to the footprint's side.
bool footprint_ring_has_reached_water(int x, int y, int side);

struct FishingPoint {
    int number;  // 0..7
    TilePos pos;
};

// The nearest fishing ground that the boat can sail to.
std::optional<FishingPoint> find_nearest_fishing_point(int figure);
// A free water tile nearby for a boat that has to share its own; nothing when it may stay, or there is none.
std::optional<TilePos> boat_tile_check(int figure);
// Open water nearby for a wreck; nothing when it may stay, or there is none.
std::optional<TilePos> find_open_water_for_wreck(int figure);

// Open or shore water, away from the map's border.
bool is_ship_water_tile(int tile);
// The nearest open water without a figure; (x, y) itself when that will do.
std::optional<TilePos> find_nearest_free_tile(int x, int y);
std::optional<TilePos> find_nearest_ship_water_tile(int x, int y);

}  // namespace orvo
