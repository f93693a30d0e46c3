#pragma once

#include <optional>

#include "game/shell/base/geometry.h"

// Searches over square rings of growing radius, starting with the point itself.

namespace orvo {

std::optional<TilePos> find_nearest_free_land_tile(TilePos from);

// A dry tile of the building.
std::optional<TilePos> find_nearest_tile_of_building(TilePos from, int building_id);

// The first road tile of the smallest ring that has one.
std::optional<TilePos> find_nearest_road_tile(TilePos from);

// The road tile nearest as the crow flies.
std::optional<TilePos> find_closest_road_tile(TilePos from);

}  // namespace orvo
