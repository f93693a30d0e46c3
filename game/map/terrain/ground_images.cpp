#include "game/map/terrain/ground_images.h"

#include "game/map/footprints.h"
#include "game/map/terrain/patterns.h"
#include "game/map/terrain/road_images.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

// The layout of the two groups of bare ground.
constexpr int kSingleVariants = 8;
constexpr int kGroundImages = 58;

struct Composite {
    int side;
    int first_offset;
    int variants;
};

constexpr Composite kGroundComposites[] = {{4, 42, 1}, {3, 24, 2}, {2, 8, 4}};
constexpr Composite kRockComposites[] = {{3, 12, 2}, {2, 8, 4}};

// One tile in sixteen stays single, which breaks up the pattern of the large pieces.
constexpr int kSingleGroundBelow = 16;

constexpr int kScrubLevels = 12;
constexpr int kFullScrubLevel = 11;
constexpr int kScrubVariants = 3;
constexpr int kFirstBankImage = 6;
constexpr int kScrubReach = 5;

int single_variant(int tile) { return grids.random_byte[tile] % kSingleVariants; }

void clear_images_where(bool (*test)(int tile)) {
    for_each_playable_tile([test](int, int, int tile) {
        if (test(tile)) set_tile_image(tile, 0);
    });
}

bool is_natural_rock(int tile) { return terrain_has(tile, TERRAIN_ROCK) && !is_quake_rock(tile); }

ImageGroup rock_group(TerrainFlags kind) {
    switch (kind) {
        case TERRAIN_COPPER_ROCK: return ImageGroup::CopperRock;
        case TERRAIN_SILVER_ROCK: return ImageGroup::SilverRock;
        case TERRAIN_CLIFF_ROCK: return ImageGroup::CliffRock;
        default: return ImageGroup::Rock;
    }
}

void place_rock(int x, int y, int tile) {
    const TerrainFlags kind = grids.terrain[tile] & TERRAIN_ROCK_MASK;
    const int first = first_image(rock_group(kind));
    for (const auto& [side, first_offset, variants] : kRockComposites) {
        if (!matches_ground_block(x, y, side, side, kind, true)) continue;
        mark_footprint_on_grids(0, x, y, side, side, first + first_offset + grids.random_byte[tile] % variants, kind);
        return;
    }
    grids.terrain_image[tile] = first + single_variant(tile);
}

bool is_garden(int tile) { return terrain_has(tile, TERRAIN_GARDEN); }

void place_garden(int x, int y, int tile) {
    constexpr int kLargeGarden = 7;
    static constexpr int kMediumGardens[] = {6, 6, 5, 4};
    const int first = first_image(ImageGroup::Gardens);
    if (matches_ground_block(x, y, 3, 3, TERRAIN_GARDEN, true)) {
        mark_footprint_on_grids(0, x, y, 3, 3, first + kLargeGarden, TERRAIN_GARDEN);
    } else if (matches_ground_block(x, y, 2, 2, TERRAIN_GARDEN, true)) {
        mark_footprint_on_grids(0, x, y, 2, 2, first + kMediumGardens[grids.random_byte[tile] & 3], TERRAIN_GARDEN);
    } else {
        grids.terrain_image[tile] = first + 2 * (y & 1) + (x & 1);
    }
}

bool shows_ground(int tile) {
    if (terrain_has(tile, TERRAIN_MONUMENT_GROUND)) return false;
    if (is_beach_bank(tile)) return !terrain_has(tile, TERRAIN_WATER | TERRAIN_BUILDING);
    return terrain_has(tile, TERRAIN_LAVA) || !terrain_has(tile, BLOCKS_BUILDING_OR_BEACH);
}

bool is_ground_image(int image) {
    const auto within = [image](ImageGroup group) {
        return image >= first_image(group) && image < first_image(group) + kGroundImages;
    };
    return within(ImageGroup::PlainGround) || within(ImageGroup::GroundSecond);
}

int scrub_level(int tile) { return std::min<int>(grids.scrub_amount[tile], 100) * kScrubLevels / kMaxScrubAmount; }

bool shows_scrub(int tile) { return !terrain_has(tile, TERRAIN_TREES | TERRAIN_MEADOW | TERRAIN_BEACH); }

ImageGroup full_scrub_group(int tile) {
    const auto touches_obstacle = [](int other) { return count_neighbours_with_flags(other, BLOCKS_BUILDING) > 0; };
    if (touches_obstacle(tile)) return ImageGroup::ScrubBesideObstacle;
    const NeighbourSamples deep = sample_neighbours(tile, [&](int other) {
        return scrub_level(other) == kFullScrubLevel && shows_scrub(other) &&
               (terrain_has(other, TERRAIN_MONUMENT_GROUND) || !touches_obstacle(other));
    });
    return count_samples(deep) == kDirectionCount ? ImageGroup::ScrubDeep : ImageGroup::ScrubFull;
}

int scrub_image(int tile) {
    if (const NeighbourSamples sand = sample_neighbours_with_flags(tile, TERRAIN_BEACH); sand.bits != 0) {
        const int offset = kFirstBankImage + match_or_first(PatternTable::Border, sand, kCycleVariants).offset;
        return first_image(ImageGroup::Beach) + (terrain_has(tile, TERRAIN_ROAD) ? slope_road_image(offset) : offset);
    }
    const int level = scrub_level(tile);
    const int random = grids.random_byte[tile];
    if (level < kFullScrubLevel)
        return first_image(ImageGroup::Scrub) + level + kScrubLevels * (random % kScrubVariants);
    return first_image(full_scrub_group(tile)) + random % kScrubLevels;
}

bool needs_ground_image(int tile) {
    return grids.terrain_image[tile] == 0 && !terrain_has(tile, BLOCKS_BUILDING & ~TERRAIN_LAVA);
}

int first_ground_image(int tile) {
    return first_image(grids.tile_marks[tile] & MARK_SECOND_GROUND ? ImageGroup::GroundSecond
                                                                   : ImageGroup::PlainGround);
}

void place_single_ground(int x, int y, int tile) {
    // A monument keeps its ground, whatever is drawn on it.
    const TerrainFlags monument = grids.terrain[tile] & TERRAIN_MONUMENT_GROUND;
    const int building = monument ? grids.building_id[tile] : 0;
    write_ground_composite(building, x, y, 1, 1, first_ground_image(tile) + single_variant(tile), monument);
}

void place_largest_ground(int x, int y, int tile) {
    constexpr FitRules kBareGround{.mask = 0xffff, .need_empty_image = true, .beach_ok = true};
    for (const auto& [side, first_offset, variants] : kGroundComposites) {
        if (!fits_footprint(x, y, side, side, kBareGround)) continue;
        const int offset = first_offset + side * side * (grids.random_byte[tile] % variants);
        write_ground_composite(0, x, y, side, side, first_ground_image(tile) + offset, 0);
        return;
    }
    place_single_ground(x, y, tile);
}

}  // namespace

int plain_ground_image(int tile) { return first_image(ImageGroup::PlainGround) + single_variant(tile); }

void write_ground_composite(int building, int x, int y, int width, int height, int first_image, TerrainFlags flags) {
    const TileRect block = TileRect::sized(x, y, width, height);
    if (!block.is_on_map()) return;
    int image = first_image;
    for_each_tile(block, [&](int, int, int tile) {
        set_tile_image(tile, image++);
        grids.tile_marks[tile] &= ~MARK_PREVIEW;
        grids.terrain[tile] = flags | (grids.terrain[tile] & GROUND_KEEP);
        grids.building_id[tile] = static_cast<std::int16_t>(building);
    });
}

bool matches_ground_block(int x, int y, int width, int height, TerrainFlags kind, bool need_empty_image) {
    const TileRect block = TileRect::sized(x, y, width, height);
    return block.is_on_map() && !any_tile(block, [=](int, int, int tile) {
               return (grids.terrain[tile] & BLOCKS_BUILDING) != kind ||
                      (need_empty_image && grids.terrain_image[tile] != 0);
           });
}

void rebuild_rock_images() {
    clear_images_where(is_natural_rock);
    for_each_playable_tile([](int x, int y, int tile) {
        if (is_natural_rock(tile) && grids.terrain_image[tile] == 0) place_rock(x, y, tile);
    });
}

void rebuild_garden_images() {
    clear_images_where(is_garden);
    for_each_playable_tile([](int x, int y, int tile) {
        if (is_garden(tile) && grids.terrain_image[tile] == 0) place_garden(x, y, tile);
    });
}

void rebuild_ground_images(TileRect area, bool scrub_only, bool exact) {
    area = (exact ? area : area.grown(1)).clamped();
    const bool from_scratch = area == whole_map();
    for_each_tile(area, [=](int, int, int tile) {
        if (!shows_ground(tile)) return;
        if (terrain_has(tile, TERRAIN_SCRUB)) {
            if (shows_scrub(tile)) set_tile_image(tile, scrub_image(tile));
        } else if (!scrub_only && (from_scratch || !is_ground_image(grids.terrain_image[tile]))) {
            set_tile_image(tile, 0);
        }
    });
    if (scrub_only) return;
    for_each_tile(area, [](int x, int y, int tile) {
        if (needs_ground_image(tile) && grids.random_byte[tile] < kSingleGroundBelow) place_single_ground(x, y, tile);
    });
    for_each_tile(area, [](int x, int y, int tile) {
        if (needs_ground_image(tile)) place_largest_ground(x, y, tile);
    });
}

void refresh_images_around_footprint(int x, int y, int size) {
    rebuild_ground_images(TileRect{x, y, x + size, y + size}.grown(kScrubReach), true, false);
}

}  // namespace orvo
