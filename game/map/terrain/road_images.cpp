#include "game/map/terrain/road_images.h"

#include <algorithm>
#include <span>

#include "game/economy/building.h"
#include "game/map/footprints.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/patterns.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kFirstBankSlope = 6;  // among the beach images: the four straight banks lie two apart
constexpr int kLastBankSlope = 12;
constexpr int kFirstBankRoad = 42;
constexpr int kLastBankRoad = 45;
constexpr int kCrackPieces = 30;
// The straight cracks come in runs of four pieces, the first of each run given here; the rest are bends and ends.
constexpr int kCrackRun = 4;
constexpr int kNorthSouthCracks[] = {0, 16};
constexpr int kEastWestCracks[] = {4, 20};
// The road pieces that run north and south.
constexpr int kNorthSouthRoads[] = {0, 8, 10};
constexpr int kPlazaVariants = 7;

enum RoadClass { ROAD_DIRT, ROAD_GRAVEL, ROAD_PAVED, ROAD_PLAZA };
constexpr int kPavedDesirability = 16;
constexpr int kPlazaDesirability = 30;

int image_within(int tile, ImageGroup group) { return grids.terrain_image[tile] - first_image(group); }

// A gatehouse's `sub_type`, for one that carries a road without having road tiles.
enum GatehouseRun { GATEHOUSE_NORTH_SOUTH = 1, GATEHOUSE_EAST_WEST = 2 };

void add_gatehouse_road_links(int tile, NeighbourSamples& roads) {
    for (const int direction : kEdgeDirections) {
        const Building& neighbour = buildings[grids.building_id[tile + direction_offsets[direction]]];
        const int run = direction == DIR_N || direction == DIR_S ? GATEHOUSE_NORTH_SOUTH : GATEHOUSE_EAST_WEST;
        if (neighbour.type == BUILD_GATEHOUSE && neighbour.sub_type == run) roads.set(direction, true);
    }
}

int joined_road_image(int tile, PatternTable table, ImageGroup group) {
    NeighbourSamples roads = sample_neighbours_with_flags(tile, TERRAIN_ROAD | TERRAIN_FLOODED_ROAD);
    add_gatehouse_road_links(tile, roads);
    return first_image(group) + match_or_first(table, roads, kCycleVariants).piece();
}

int beach_road_image(int tile) {
    const int offset = slope_road_image(image_within(tile, ImageGroup::Beach));
    if (offset >= kFirstBankRoad && offset <= kLastBankRoad) return first_image(ImageGroup::Beach) + offset;
    return joined_road_image(tile, PatternTable::Road, ImageGroup::RoadOnBeach);
}

int level_road_image(int tile) {
    switch (road_desirability_class(tile)) {
        case ROAD_DIRT: return joined_road_image(tile, PatternTable::WideRoad, ImageGroup::RoadDirt);
        case ROAD_GRAVEL: return joined_road_image(tile, PatternTable::Road, ImageGroup::Road);
        case ROAD_PAVED: return joined_road_image(tile, PatternTable::WideRoad, ImageGroup::RoadPaved);
        default: return first_image(ImageGroup::Plaza) + grids.random_byte[tile] % kPlazaVariants;
    }
}

// A road that carries the mark has images of its own, whatever its neighbours.
bool is_paved_road(int tile) {
    return (grids.terrain[tile] & (TERRAIN_ROAD | TERRAIN_ROCK)) == TERRAIN_ROAD &&
           (grids.tile_marks[tile] & MARK_QUAKE);
}

void choose_road_image(int tile) {
    if (grids.building_id[tile] != 0 || is_paved_road(tile)) return;
    if (terrain_has(tile, TERRAIN_BEACH) || is_beach_bank(tile)) {
        set_tile_image(tile, beach_road_image(tile));
    } else if (is_quake_rock(tile)) {
        set_tile_image(tile, first_image(ImageGroup::RoadOverCrack) + elevation_image_axis(tile));
    } else if (terrain_has(tile, TERRAIN_RAMP)) {
        reapply_cliff_image(tile);
        finish_tile(tile);
    } else {
        set_tile_image(tile, level_road_image(tile));
    }
}

void pave(int x, int y, int tile) {
    constexpr int kFirstBlockImage = 6;
    const int first = first_image(ImageGroup::Gardens);
    const TileRect block = TileRect::square(x, y, 2);
    const bool whole_block = block.is_on_map() && !any_tile(block, [](int, int, int other) {
                                 return !is_paved_road(other) || terrain_has(other, TERRAIN_WATER | TERRAIN_BUILDING) ||
                                        grids.terrain_image[other] != 0;
                             });
    if (whole_block) {
        mark_footprint_on_grids(0, x, y, 2, 2, first + kFirstBlockImage + (grids.random_byte[tile] & 1), TERRAIN_ROAD);
    } else {
        grids.terrain_image[tile] = first + ((x ^ y) & 1 ? 2 : x & 1);
        grids.draw_bits[tile] |= DRAW_ANCHOR;
    }
}

}  // namespace

int road_desirability_class(int tile) {
    const int desirability = grids.desirability[tile];
    if (desirability < 0) return ROAD_DIRT;
    if (desirability < kPavedDesirability) return ROAD_GRAVEL;
    return desirability < kPlazaDesirability ? ROAD_PAVED : ROAD_PLAZA;
}

std::optional<Axis> crack_axis(int tile) {
    const int piece = image_within(tile, ImageGroup::QuakeCrack);
    const auto in_runs = [piece](std::span<const int> firsts) {
        return std::ranges::any_of(firsts, [piece](int first) { return piece >= first && piece < first + kCrackRun; });
    };
    if (in_runs(kNorthSouthCracks)) return Axis::NorthSouth;
    if (in_runs(kEastWestCracks)) return Axis::EastWest;
    return std::nullopt;
}

std::optional<Axis> bank_axis(int tile) {
    const int offset = image_within(tile, ImageGroup::Beach);
    if (slope_road_image(offset) == offset) return std::nullopt;
    return (offset - kFirstBankSlope) % 4 == 0 ? Axis::EastWest : Axis::NorthSouth;
}

bool elevation_image_axis(int tile) {
    if (const int piece = image_within(tile, ImageGroup::QuakeCrack); piece >= 0 && piece < kCrackPieces) {
        return crack_axis(tile) == Axis::EastWest;
    }
    if (const int planks = image_within(tile, ImageGroup::RoadOverCrack); planks == 0 || planks == 1)
        return planks == 1;
    const int road = image_within(tile, ImageGroup::Road);
    return std::ranges::find(kNorthSouthRoads, road) != std::end(kNorthSouthRoads);
}

int slope_road_image(int offset) {
    const bool straight = offset >= kFirstBankSlope && offset <= kLastBankSlope && offset % 2 == 0;
    return straight ? kFirstBankRoad + (offset - kFirstBankSlope) / 2 : offset;
}

bool set_road_tile(int x, int y, bool on) {
    if (!is_playable(x, y)) return false;
    const int tile = tile_index(x, y);
    const bool is_new = !terrain_has(tile, TERRAIN_ROAD);
    set_terrain(tile, TERRAIN_ROAD, on);
    if (on) grids.terrain[tile] &= ~TERRAIN_GARDEN;
    grids.tile_marks[tile] &= ~MARK_PREVIEW;
    refresh_road_images_rect(TileRect::around(x, y, 1));
    return is_new;
}

void refresh_road_images_rect(TileRect area) {
    for_each_tile(area, [](int, int, int tile) {
        if (terrain_has(tile, TERRAIN_ROAD) && !terrain_has(tile, TERRAIN_WATER | TERRAIN_BUILDING))
            choose_road_image(tile);
    });
}

void refresh_road_images_around(int x, int y, int size) {
    refresh_road_images_rect(TileRect::square(x - 1, y - 1, size));
}

void refresh_all_road_images() { refresh_road_images_rect(whole_map()); }

void rebuild_paved_road_images(TileRect area, bool clear_first) {
    if (clear_first) {
        for_each_tile(area, [](int, int, int tile) {
            if (is_paved_road(tile) && buildings[grids.building_id[tile]].type != BUILD_NO_ACCESS)
                set_tile_image(tile, 0);
        });
    }
    for_each_tile(area, [](int x, int y, int tile) {
        if (is_paved_road(tile) && grids.terrain_image[tile] == 0) pave(x, y, tile);
    });
}

}  // namespace orvo
