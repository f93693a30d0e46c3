#include "game/map/terrain/neighbours.h"

namespace orvo {

namespace {

constexpr std::uint8_t kEdgeSamples = 0x55;
constexpr std::uint8_t kCornerSamples = 0xaa;

bool block_has_flags(int centre, int radius, TerrainFlags mask) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (!terrain_has(centre + tile_step(dx, dy), mask)) return false;
        }
    }
    return true;
}

int count_among(int tile, TerrainFlags mask, std::uint8_t which) {
    return std::popcount(static_cast<unsigned>(sample_neighbours_with_flags(tile, mask).bits & which));
}

}  // namespace

NeighbourSamples sample_neighbours_with_flags(int tile, TerrainFlags mask) {
    return sample_neighbours(tile, [mask](int other) { return terrain_has(other, mask); });
}

NeighbourSamples sample_quake_rock_neighbours(int tile) { return sample_neighbours(tile, is_quake_rock); }

NeighbourSamples sample_regrowth_at_most(int tile, int threshold) {
    return sample_neighbours(tile, [threshold](int other) { return grids.regrowth[other] <= threshold; });
}

NeighbourSamples sample_neighbour_blocks_3x3(int tile, TerrainFlags mask) {
    return sample_neighbours(tile, [mask](int other) { return block_has_flags(other, 1, mask); });
}

NeighbourSamples sample_neighbour_blocks_5x5(int tile, TerrainFlags mask) {
    return sample_neighbours(tile, [mask](int other) { return block_has_flags(other, 2, mask); });
}

bool all_neighbours_have_flags(int tile, TerrainFlags mask) {
    return count_neighbours_with_flags(tile, mask) == kDirectionCount;
}

int count_neighbours_with_flags(int tile, TerrainFlags mask) {
    return count_samples(sample_neighbours_with_flags(tile, mask));
}

int count_neighbours_with_flags_excluding(int tile, TerrainFlags mask, TerrainFlags exclude) {
    return count_samples(
        sample_neighbours(tile, [=](int other) { return terrain_has(other, mask) && !terrain_has(other, exclude); }));
}

int count_edge_neighbours_with_flags(int tile, TerrainFlags mask) { return count_among(tile, mask, kEdgeSamples); }

int count_corner_neighbours_with_flags(int tile, TerrainFlags mask) { return count_among(tile, mask, kCornerSamples); }

bool east_or_west_has_flags(int tile, TerrainFlags mask) {
    return terrain_has(tile + 1, mask) || terrain_has(tile - 1, mask);
}

bool north_or_south_has_flags(int tile, TerrainFlags mask) {
    return terrain_has(tile - kGridSide, mask) || terrain_has(tile + kGridSide, mask);
}

bool is_water_on_four_sides(int tile) { return count_edge_neighbours_with_flags(tile, TERRAIN_WATER) == 4; }

}  // namespace orvo
