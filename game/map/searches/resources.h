#pragma once

#include <optional>

#include "game/map/grids.h"

namespace orvo {

// How many tiles one route search is given to look for.
constexpr int kResourceBatch = 3999;

struct ResourceSite {
    TilePos stand;     // where the gatherer goes
    TilePos resource;  // the rock beside it; for trees and marble the same tile
};

// The nearest resource that a gatherer can walk to from (x, y) and that nobody else works. `kind` is TERRAIN_TREES,
// TERRAIN_REGROWING, TERRAIN_COPPER_ROCK or TERRAIN_SILVER_ROCK; `min_level` the least regrowth that will do.
// `lenient` lets a quarry be dug deeper before the level above is cleared.
std::optional<ResourceSite> find_route_on_terrain(int x, int y, int min_level, TerrainFlags kind, bool lenient = false);
std::optional<ResourceSite> search_terrain_resource(int x, int y, int min_level, TerrainFlags kind, TileRect area,
                                                    bool lenient);

// The next direction after `after` (-1 to start) in which a miner can stand beside the tile; -1 for none.
int next_standing_tile(int tile, int after);
// True when a figure of that type is at work beside the tile.
bool rock_tile_being_mined(int tile, int figure_type);

}  // namespace orvo
