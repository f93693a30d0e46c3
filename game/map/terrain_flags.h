#pragma once

#include <cstdint>

namespace orvo {

// What a tile holds: the bits of `grids.terrain`.
using TerrainFlags = std::uint32_t;

constexpr TerrainFlags TERRAIN_TREES = 0x1;
constexpr TerrainFlags TERRAIN_ROCK = 0x2;
constexpr TerrainFlags TERRAIN_WATER = 0x4;
constexpr TerrainFlags TERRAIN_BUILDING = 0x8;
constexpr TerrainFlags TERRAIN_LAVA_ZONE = 0x10;
constexpr TerrainFlags TERRAIN_GARDEN = 0x20;
constexpr TerrainFlags TERRAIN_ROAD = 0x40;
constexpr TerrainFlags TERRAIN_SCRUB = 0x80;
constexpr TerrainFlags TERRAIN_FLOOD_ZONE = 0x100;
constexpr TerrainFlags TERRAIN_BLOCKED = 0x200;  // a cliff face
constexpr TerrainFlags TERRAIN_RAMP = 0x400;
constexpr TerrainFlags TERRAIN_MEADOW = 0x800;
constexpr TerrainFlags TERRAIN_RUBBLE = 0x1000;
constexpr TerrainFlags TERRAIN_FLOOD_EDGE = 0x2000;
constexpr TerrainFlags TERRAIN_WALL = 0x4000;
constexpr TerrainFlags TERRAIN_GATE = 0x8000;
constexpr TerrainFlags TERRAIN_BEACH = 0x10000;
constexpr TerrainFlags TERRAIN_REGROWING = 0x20000;  // a marble quarry
constexpr TerrainFlags TERRAIN_MARSH = 0x40000;
constexpr TerrainFlags TERRAIN_OUTSIDE_MAP = 0x80000;
constexpr TerrainFlags TERRAIN_COPPER = 0x100000;
constexpr TerrainFlags TERRAIN_SILVER = 0x200000;
constexpr TerrainFlags TERRAIN_STEEP_CLIFF = 0x400000;  // a cliff tile that cannot take a ramp
constexpr TerrainFlags TERRAIN_CLIFF_RAMP = 0x800000;   // a cliff eased into a two-tile slope, and the tile below it
constexpr TerrainFlags TERRAIN_LAVA = 0x1000000;
constexpr TerrainFlags TERRAIN_QUAKE_ZONE = 0x2000000;
constexpr TerrainFlags TERRAIN_DEEP_WATER = 0x4000000;
constexpr TerrainFlags TERRAIN_FLOODED_ROAD = 0x8000000;
constexpr TerrainFlags TERRAIN_MONUMENT_GROUND = 0x10000000;
constexpr TerrainFlags TERRAIN_LOW_CLIFF = 0x20000000;    // a steep cliff that can still be eased into a slope
constexpr TerrainFlags TERRAIN_DRAW_MARK_A = 0x40000000;  // the two draw marks belong to the city view
constexpr TerrainFlags TERRAIN_DRAW_MARK_B = 0x80000000;

// A rock's kind is `flags & TERRAIN_ROCK_MASK`.
constexpr TerrainFlags TERRAIN_ROCK_KIND = TERRAIN_COPPER | TERRAIN_SILVER;
constexpr TerrainFlags TERRAIN_ROCK_MASK = TERRAIN_ROCK | TERRAIN_ROCK_KIND;
constexpr TerrainFlags TERRAIN_COPPER_ROCK = TERRAIN_ROCK | TERRAIN_COPPER;
constexpr TerrainFlags TERRAIN_SILVER_ROCK = TERRAIN_ROCK | TERRAIN_SILVER;
constexpr TerrainFlags TERRAIN_CLIFF_ROCK = TERRAIN_ROCK_MASK;

constexpr TerrainFlags TERRAIN_HEIGHT_MARKS = TERRAIN_STEEP_CLIFF | TERRAIN_CLIFF_RAMP | TERRAIN_LOW_CLIFF;
constexpr TerrainFlags TERRAIN_EVERY_BIT = 0xffffffff;

// Exactly what a tile outside the playable area holds.
constexpr TerrainFlags TERRAIN_OUTSIDE_TILE = TERRAIN_OUTSIDE_MAP | TERRAIN_WATER | TERRAIN_TREES;

constexpr TerrainFlags BLOCKS_BUILDING =
    TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_BUILDING | TERRAIN_GARDEN | TERRAIN_ROAD |
    TERRAIN_BLOCKED | TERRAIN_RAMP | TERRAIN_RUBBLE | TERRAIN_WALL | TERRAIN_GATE | TERRAIN_REGROWING | TERRAIN_MARSH |
    TERRAIN_OUTSIDE_MAP | TERRAIN_HEIGHT_MARKS | TERRAIN_LAVA | TERRAIN_DEEP_WATER | TERRAIN_FLOODED_ROAD;
constexpr TerrainFlags BLOCKS_BUILDING_OR_BEACH = BLOCKS_BUILDING | TERRAIN_BEACH;

// What a footprint keeps of the ground under it.
constexpr TerrainFlags GROUND_KEEP = TERRAIN_LAVA_ZONE | TERRAIN_SCRUB | TERRAIN_FLOOD_ZONE | TERRAIN_BLOCKED |
                                     TERRAIN_RAMP | TERRAIN_MEADOW | TERRAIN_FLOOD_EDGE | TERRAIN_BEACH |
                                     TERRAIN_REGROWING | TERRAIN_MARSH | TERRAIN_CLIFF_RAMP | TERRAIN_LAVA |
                                     TERRAIN_QUAKE_ZONE;

// What nature puts in a builder's way.
constexpr TerrainFlags NATURAL_OBSTACLES = TERRAIN_TREES | TERRAIN_ROCK_MASK | TERRAIN_WATER | TERRAIN_GARDEN |
                                           TERRAIN_BLOCKED | TERRAIN_RUBBLE | TERRAIN_REGROWING | TERRAIN_MARSH |
                                           TERRAIN_LAVA | TERRAIN_DEEP_WATER;

static_assert(BLOCKS_BUILDING == 0x2dfed66f && GROUND_KEEP == 0x3872f90 && NATURAL_OBSTACLES == 0x5361227);

}  // namespace orvo
