#pragma once

#include <optional>

#include "game/map/grids.h"

namespace orvo {

// All of these take a footprint's top-left tile. Among several roads, that of the largest network wins.
std::optional<TilePos> find_road_next_to_footprint(int x, int y, int side);
std::optional<TilePos> find_road_next_to_size4(int x, int y);
// An agora about to be built, in the construction tool's orientation.
std::optional<TilePos> find_road_next_to_size6_either(int x, int y);
// A dock, or else its dock house. `shore_side` is the water's side as seen in the view, 0..3.
std::optional<TilePos> find_road_next_to_two_part_building(int x, int y, int shore_side);
// From a dock's top-left tile to that of its dock house, by the side of the map on which its water lies.
TilePos dock_house_offset(int shore_side);
// From the cursor's corner of a dock to that of its dock house.
TilePos dock_house_view_offset(int shore_side);

// A road that the last route search reached, or failing that the nearest tile of any kind that it reached.
std::optional<TilePos> find_reached_road_next_to_footprint(int x, int y, int side);
// The same around a horse ranch and its corral.
std::optional<TilePos> find_reached_road_next_to_agora(int x, int y);
inline bool building_has_road_access(int x, int y) { return find_reached_road_next_to_agora(x, y).has_value(); }

// The nearest road, or place for a wall guard, within `radius` of the footprint.
std::optional<TilePos> find_road_in_radius(int x, int y, int side, int radius);
std::optional<TilePos> find_wall_walk_tile_in_radius(int x, int y, int side, int radius);
// Where visitors of the palace go.
std::optional<TilePos> find_palace_tile();

bool footprint_ring_has_wall(int x, int y, int side);

}  // namespace orvo
