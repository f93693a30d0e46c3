#pragma once

#include <bit>
#include <cstdint>

#include "game/map/grids.h"

namespace orvo {

// One yes or no for each of a tile's eight neighbours; bit k stands for direction k.
struct NeighbourSamples {
    std::uint8_t bits = 0;

    constexpr bool operator[](int direction) const { return (bits >> (direction & 7)) & 1; }
    constexpr void set(int direction, bool on) {
        bits = static_cast<std::uint8_t>((bits & ~(1 << direction)) | on << direction);
    }
};

constexpr int count_samples(NeighbourSamples samples) { return std::popcount(samples.bits); }
constexpr NeighbourSamples invert_samples(NeighbourSamples samples) {
    return {static_cast<std::uint8_t>(~samples.bits)};
}

// Asks `test(neighbour tile)` of all eight neighbours.
template <class Test>
NeighbourSamples sample_neighbours(int tile, Test test) {
    unsigned bits = 0;
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        if (test(tile + direction_offsets[direction])) bits |= 1u << direction;
    }
    return {static_cast<std::uint8_t>(bits)};
}

NeighbourSamples sample_neighbours_with_flags(int tile, TerrainFlags mask);
NeighbourSamples sample_quake_rock_neighbours(int tile);
NeighbourSamples sample_regrowth_at_most(int tile, int threshold);
// Which neighbours are the centre of a 3 x 3 or 5 x 5 block whose tiles all have a bit of `mask`.
NeighbourSamples sample_neighbour_blocks_3x3(int tile, TerrainFlags mask);
NeighbourSamples sample_neighbour_blocks_5x5(int tile, TerrainFlags mask);

bool all_neighbours_have_flags(int tile, TerrainFlags mask);
int count_neighbours_with_flags(int tile, TerrainFlags mask);
int count_neighbours_with_flags_excluding(int tile, TerrainFlags mask, TerrainFlags exclude);
int count_edge_neighbours_with_flags(int tile, TerrainFlags mask);
int count_corner_neighbours_with_flags(int tile, TerrainFlags mask);
bool east_or_west_has_flags(int tile, TerrainFlags mask);
bool north_or_south_has_flags(int tile, TerrainFlags mask);
bool is_water_on_four_sides(int tile);

}  // namespace orvo
