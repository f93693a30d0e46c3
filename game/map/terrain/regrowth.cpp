#include "game/map/terrain/regrowth.h"

#include <vector>

#include "game/economy/building.h"
#include "game/map/rings.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/resources.h"
#include "game/map/terrain/neighbours.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kTreeStep = 4;
constexpr int kMarshStep = 35;
constexpr int kMeadowStep = 15;

constexpr int kVariants = 8;
constexpr int kScrubPerTreeLevel = 34;
constexpr int kWoodDepths = 4;
constexpr int kMeadowScrubLevels = 12;
constexpr int kRichestMeadow = 2;
constexpr int kMeadowRichnessDivisor = 99 * 85;  // the best level times a third of full growth
constexpr int kScrubPerRing = 16;
constexpr int kScrubRings = 6;

int variant_of(int tile) { return grids.random_byte[tile] % kVariants; }
int scrub_percent(int tile) { return std::min<int>(grids.scrub_amount[tile], 100); }

int depth_in_wood(int tile) {
    int ring = kWoodDepths - 1;
    while (!ring_is_wooded(tile_x(tile), tile_y(tile), ring)) --ring;
    return ring;
}

int tree_image(int tile) {
    const int scrub = scrub_percent(tile) / kScrubPerTreeLevel;
    if (grids.regrowth[tile] < kFullyGrown)
        return first_image(ImageGroup::TreesGrowing) + kVariants * scrub + variant_of(tile);
    return first_image(ImageGroup::Trees) + kVariants * (kWoodDepths * scrub + depth_in_wood(tile)) + variant_of(tile);
}

int meadow_image(int tile) {
    const int growth = std::max(grids.meadow_level[tile] - 1, 0) * grids.regrowth[tile];
    const int richness = std::min(growth / kMeadowRichnessDivisor, kRichestMeadow);
    const int scrub = std::clamp((scrub_percent(tile) - 1) / 8, 0, kMeadowScrubLevels - 1);
    if (richness == 0 && scrub == 0) return first_image(ImageGroup::MeadowPoor) + variant_of(tile);
    if (richness == kRichestMeadow && scrub == 0) return first_image(ImageGroup::MeadowRich) + variant_of(tile);
    if (richness == kRichestMeadow && scrub == kMeadowScrubLevels - 1)
        return first_image(ImageGroup::MeadowRichScrub) + variant_of(tile);
    return first_image(ImageGroup::Meadow) + kMeadowScrubLevels * richness + scrub;
}

void grow(int tile, int step) {
    if (grids.regrowth[tile] == kFullyGrown) return;
    const int level = grids.regrowth[tile] + step + (random_next() & 1);
    grids.regrowth[tile] = static_cast<std::uint8_t>(std::min(level, kFullyGrown));
    update_regrowth_image(tile);
}

void check_timber_mills(std::vector<int>& grown_trees) {
    for_each_building_of_type(BUILD_TIMBER_MILL, [&](const Building& mill) {
        if (mill.employees == 0 || regrowth_state.trees_reachable) return;
        regrowth_state.trees_reachable = can_reach_any_11d(mill.road_x, mill.road_y, grown_trees) != 0;
    });
    grown_trees.clear();
}

}  // namespace

RegrowthState regrowth_state{kTreeStep, kMarshStep, kMeadowStep, {}, 0, 0, 0, 0, 0, 0, {}};

void regrow_terrain_tick() {
    RegrowthState& state = regrowth_state;
    state.trees_reachable = state.trees_present = state.rock_search_failed = 0;
    state.marsh_present = state.reserved_28 = state.meadow_present = 0;

    std::vector<int> grown_trees;
    for_each_playable_tile([&](int, int, int tile) {
        if (terrain_has(tile, TERRAIN_TREES)) {
            if (grids.regrowth[tile] == kFullyGrown && !state.trees_reachable) grown_trees.push_back(tile);
            grow(tile, kTreeStep);
            state.trees_present = 1;
            if (grown_trees.size() == kResourceBatch) check_timber_mills(grown_trees);
        } else if (terrain_has(tile, TERRAIN_MARSH)) {
            grow(tile, kMarshStep);
            state.marsh_present = 1;
        } else if (terrain_has(tile, TERRAIN_MEADOW)) {
            grow(tile, kMeadowStep);
            state.meadow_present = 1;
        }
    });
    if (!grown_trees.empty()) check_timber_mills(grown_trees);
}

void update_regrowth_image(int tile) {
    constexpr TerrainFlags kHidesGrowth = TERRAIN_WATER | TERRAIN_GARDEN | TERRAIN_ROAD | TERRAIN_WALL | TERRAIN_GATE |
                                          TERRAIN_MONUMENT_GROUND | TERRAIN_OUTSIDE_MAP;
    if (terrain_has(tile, kHidesGrowth) || grids.building_id[tile] != 0) return;
    if (terrain_has(tile, TERRAIN_TREES)) {
        grids.terrain_image[tile] = tree_image(tile);
    } else if (terrain_has(tile, TERRAIN_MARSH)) {
        if (!all_neighbours_have_flags(tile, TERRAIN_MARSH)) return;
        const ImageGroup group = grids.regrowth[tile] == kFullyGrown ? ImageGroup::MarshGrown : ImageGroup::Marsh;
        grids.terrain_image[tile] = first_image(group) + variant_of(tile);
    } else if (terrain_has(tile, TERRAIN_MEADOW)) {
        grids.terrain_image[tile] = meadow_image(tile);
    }
}

void flag_vegetation_as_scrub() {
    for_each_playable_tile([](int, int, int tile) {
        if (terrain_has(tile, TERRAIN_TREES | TERRAIN_MEADOW)) grids.terrain[tile] |= TERRAIN_SCRUB;
    });
}

void set_scrub_amounts_rect(TileRect area) {
    for_each_tile(area, [](int x, int y, int tile) {
        if (terrain_has(tile, TERRAIN_WATER | TERRAIN_BEACH | TERRAIN_MARSH)) grids.terrain[tile] &= ~TERRAIN_SCRUB;
        int rings = 0;
        if (terrain_has(tile, TERRAIN_SCRUB)) {
            rings = scrub_ring_distance(x, y, TERRAIN_ROCK_MASK | TERRAIN_SCRUB | TERRAIN_MARSH, kScrubRings);
        }
        grids.scrub_amount[tile] = static_cast<std::uint8_t>(kScrubPerRing * (rings < 0 ? kScrubRings : rings));
    });
}

int scrub_ring_distance(int x, int y, TerrainFlags mask, int limit) {
    for (int ring = 1; ring < limit; ++ring) {
        for (const TilePos step : square_ring(ring)) {
            const TilePos cell = TilePos{x, y} + step;
            if (cell.x < 0 || cell.y < 0) continue;
            const int tile = tile_index(cell);
            if (!is_on_map(cell.x, cell.y) || !terrain_has(tile, mask) || terrain_has(tile, TERRAIN_OUTSIDE_MAP))
                return ring;
        }
    }
    return -1;
}

}  // namespace orvo
