#pragma once

#include <cstdint>
#include <span>

#include "game/map/grids.h"

namespace orvo {

// Every search leaves its distances in `grids.route_distance`, until the next one starts. A target off the map, such
// as (-2, -2), is never reached, so the search floods all that it can. A search for any tile of a list answers the
// position of the nearest in the list, counted from 1, or 0.
using TileList = std::span<const int>;

constexpr int kNoTarget = -2;
constexpr int kNoSearchLimit = 100000;

extern int route_search_start;      // the tile at which the last search or trace began
extern std::int32_t routing_count;  // searches so far; saved
extern std::int32_t weighted_routing_count;

// Weighted: crosses buildings, walls and gates, at a price. Gives up after `limit` tiles.
bool can_walk_to_tile(int x1, int y1, int x2, int y2, int limit);
int can_walk_to_any(int x, int y, TileList tiles, int limit);
inline bool search_walk_route_to_tile(int x1, int y1, int x2, int y2, int limit) {
    return can_walk_to_tile(x1, y1, x2, y2, limit);
}
// Through everything but water and blocked ground.
bool can_reach_tile_over_land(int x1, int y1, int x2, int y2);
int can_reach_any_over_land(int x, int y, TileList tiles);
bool can_walk_to_tile_opts(int x1, int y1, int x2, int y2, bool over_water, bool through_buildings);
// Over land and through buildings, but not through walls and gates.
int can_reach_any_walk(int x, int y, TileList tiles);

// Over the tiles that share a movement class with `classes`.
bool can_reach_tile(MovementClasses classes, int x1, int y1, int x2, int y2);
int can_reach_any(MovementClasses classes, int x, int y, TileList tiles);

constexpr MovementClasses OVER_LEVEL_ROADS = MOVE_ROAD | MOVE_UNUSED;
constexpr MovementClasses OVER_ROADS = OVER_LEVEL_ROADS | MOVE_RAMP_ROAD;
constexpr MovementClasses OVER_LAND = OVER_ROADS | MOVE_OPEN;

// The usual sets of classes, each named for its mask.
inline bool can_reach_tile_0c(int x1, int y1, int x2, int y2) {
    return can_reach_tile(OVER_LEVEL_ROADS, x1, y1, x2, y2);
}
inline int can_reach_any_0c(int x, int y, TileList tiles) { return can_reach_any(OVER_LEVEL_ROADS, x, y, tiles); }
inline bool can_reach_tile_10c(int x1, int y1, int x2, int y2) { return can_reach_tile(OVER_ROADS, x1, y1, x2, y2); }
inline int can_reach_any_10c(int x, int y, TileList tiles) { return can_reach_any(OVER_ROADS, x, y, tiles); }
inline bool can_reach_tile_11c(int x1, int y1, int x2, int y2) { return can_reach_tile(OVER_LAND, x1, y1, x2, y2); }
inline bool can_reach_tile_11d(int x1, int y1, int x2, int y2) {
    return can_reach_tile(OVER_LAND | MOVE_SLOPE, x1, y1, x2, y2);
}
inline int can_reach_any_11d(int x, int y, TileList tiles) {
    return can_reach_any(OVER_LAND | MOVE_SLOPE, x, y, tiles);
}
inline bool can_reach_tile_12c(int x1, int y1, int x2, int y2) {
    return can_reach_tile(OVER_ROADS | MOVE_MONUMENT, x1, y1, x2, y2);
}
inline bool can_reach_tile_13c(int x1, int y1, int x2, int y2) {
    return can_reach_tile(OVER_LAND | MOVE_MONUMENT, x1, y1, x2, y2);
}
inline bool can_reach_tile_15c(int x1, int y1, int x2, int y2) {
    return can_reach_tile(OVER_LAND | MOVE_CORRAL, x1, y1, x2, y2);
}
inline int can_reach_any_15c(int x, int y, TileList tiles) {
    return can_reach_any(OVER_LAND | MOVE_CORRAL, x, y, tiles);
}
inline bool can_reach_tile_17c(int x1, int y1, int x2, int y2) {
    return can_reach_tile(OVER_LAND | MOVE_MONUMENT | MOVE_CORRAL, x1, y1, x2, y2);
}
inline bool can_reach_tile_19c(int x1, int y1, int x2, int y2) {
    return can_reach_tile(OVER_LAND | MOVE_REGROWING, x1, y1, x2, y2);
}
inline int can_reach_any_19c(int x, int y, TileList tiles) {
    return can_reach_any(OVER_LAND | MOVE_REGROWING, x, y, tiles);
}

// As can_reach_tile(classes, x, y, kNoTarget, kNoTarget), and leaves the same distances and queue; but while the
// movement grid stays as it was, a flood from a start that was flooded before is replayed rather than searched again.
void flood_remembered(MovementClasses classes, int x, int y);

// As can_reach_tile_17c, but the first wall or garden in the way is torn down and the search ends there with false.
bool can_reach_tile_17c_walls(int x1, int y1, int x2, int y2);
extern int breached_wall_tile;  // that tile; the caller sets it back to 0

// Over level roads, open land and monument ground, and also through water and over banks.
bool can_reach_tile_3c_or_shore(int x1, int y1, int x2, int y2);
bool can_reach_tile_meadow(int x1, int y1, int x2, int y2);
int can_reach_any_meadow(int x, int y, TileList tiles);
// By road, the tile for which distance plus its extra cost is least.
int find_nearest_reachable_10c(int x, int y, TileList tiles, std::span<const int> costs);
void flood_roads_from(int x, int y);
// Spreads over open ground with no target and counts no search; always true.
bool flood_open_ground(int x, int y);

bool can_reach_tile_on_walls(int x1, int y1, int x2, int y2);
int can_reach_any_on_walls(int x, int y, TileList tiles);

bool can_reach_tile_shore_water(int x1, int y1, int x2, int y2);
// Floods all navigable water, shunning the map's border. False when the start is not navigable.
bool fill_ship_distances(int x, int y);
void fill_ship_distances_8way(int x, int y);

}  // namespace orvo
