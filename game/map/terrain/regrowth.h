#pragma once

#include <cstdint>

#include "game/map/grids.h"

namespace orvo {

// Saved with the game. The steps are only carried along; the flags are set by the daily sweep.
struct RegrowthState {
    std::int32_t tree_step;
    std::int32_t marsh_step;
    std::int32_t meadow_step;
    std::int32_t reserved_12[3];
    std::uint8_t trees_reachable;  // a working timber mill can reach a grown tree
    std::uint8_t trees_present;
    std::uint8_t rock_search_failed;
    std::uint8_t marsh_present;
    std::uint8_t reserved_28;
    std::uint8_t meadow_present;
    std::uint8_t reserved_30[2];
};
static_assert(sizeof(RegrowthState) == 32 && offsetof(RegrowthState, trees_reachable) == 24);

extern RegrowthState regrowth_state;

// Daily: harvested trees, marsh and meadow grow back a little.
void regrow_terrain_tick();
// Shows how far a tree, marsh or meadow tile has grown.
void update_regrowth_image(int tile);

void flag_vegetation_as_scrub();
// Scrub grows denser the deeper it lies inside other scrub.
void set_scrub_amounts_rect(TileRect area);
// The first ring, below `limit`, with a tile that has no bit of `mask`; -1 for none.
int scrub_ring_distance(int x, int y, TerrainFlags mask, int limit);

}  // namespace orvo
