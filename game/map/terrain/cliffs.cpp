#include <array>
#include <span>

#include "game/economy/building_types.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/map/rings.h"
#include "game/map/terrain/cliff_rules.h"
#include "game/map/terrain/heights.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

using enum CliffShape;
using G = ImageGroup;

// The groups of one shape, by its quarter turns as seen in the view.
using Family = std::array<ImageGroup, 4>;

constexpr Family kStepsLeft = {G::CliffStepLeftS, G::CliffStepLeftW, G::CliffStepLeftN, G::CliffStepLeftE};
constexpr Family kStepsRight = {G::CliffStepRightS, G::CliffStepRightW, G::CliffStepRightN, G::CliffStepRightE};
constexpr Family kTall = {G::TallCliffS, G::TallCliffW, G::TallCliffN, G::TallCliffE};
constexpr Family kTallCorners = {G::TallCliffCornerSE, G::TallCliffCornerSW, G::TallCliffCornerNW,
                                 G::TallCliffCornerNE};
constexpr Family kTallNooks = {G::TallCliffNookNW, G::TallCliffNookNE, G::TallCliffNookSE, G::TallCliffNookSW};
constexpr Family kLow = {G::CliffS, G::CliffW, G::CliffN, G::CliffE};
constexpr Family kCorners = {G::CliffCornerSE, G::CliffCornerSW, G::CliffCornerNW, G::CliffCornerNE};
constexpr Family kNooks = {G::CliffNookNW, G::CliffNookNE, G::CliffNookSE, G::CliffNookSW};
constexpr Family kRamps = {G::RampS, G::RampW, G::RampN, G::RampE};
constexpr Family kRoadRamps = {G::RampRoadS, G::RampRoadW, G::RampRoadN, G::RampRoadE};
constexpr Family kPavedRamps = {G::RampPavedS, G::RampPavedW, G::RampPavedN, G::RampPavedE};
constexpr Family kLongRamps = {G::LongRampS, G::LongRampW, G::LongRampN, G::LongRampE};
constexpr Family kLongRoadRamps = {G::LongRampRoadS, G::LongRampRoadW, G::LongRampRoadN, G::LongRampRoadE};
constexpr Family kLongPavedRamps = {G::LongRampPavedS, G::LongRampPavedW, G::LongRampPavedN, G::LongRampPavedE};
constexpr Family kSlopes = {G::SlopeS, G::SlopeW, G::SlopeN, G::SlopeE};
constexpr Family kSlopeEndsA = {G::SlopeEndAS, G::SlopeEndAW, G::SlopeEndAN, G::SlopeEndAE};
constexpr Family kSlopeEndsB = {G::SlopeEndBS, G::SlopeEndBW, G::SlopeEndBN, G::SlopeEndBE};
constexpr Family kLoneSlopes = {G::LoneSlopeS, G::LoneSlopeW, G::LoneSlopeN, G::LoneSlopeE};
constexpr Family kSlopeCorners = {G::SlopeCornerSE, G::SlopeCornerSW, G::SlopeCornerNW, G::SlopeCornerNE};
constexpr Family kSlopeNooks = {G::SlopeNookNW, G::SlopeNookNE, G::SlopeNookSE, G::SlopeNookSW};
constexpr Family kWideSlopes = {G::WideSlopeS, G::WideSlopeW, G::WideSlopeN, G::WideSlopeE};
constexpr Family kWideEndsA = {G::WideSlopeEndAS, G::WideSlopeEndAW, G::WideSlopeEndAN, G::WideSlopeEndAE};
constexpr Family kWideEndsB = {G::WideSlopeEndBS, G::WideSlopeEndBW, G::WideSlopeEndBN, G::WideSlopeEndBE};

// In the order of CliffShape.
constexpr Family kFamilyOfShape[] = {{},          kStepsLeft,  kStepsRight,   kTall,       kTallCorners, kTallNooks,
                                     kLow,        kCorners,    kNooks,        kRamps,      kSlopes,      kSlopeEndsA,
                                     kSlopeEndsB, kLoneSlopes, kSlopeCorners, kSlopeNooks, kLongRamps};

// The groups that have other looks, which lie side by side.
struct Variants {
    ImageGroup group;
    ImageGroup first_other;
    int others = 1;
};

constexpr Variants kVariants[] = {
    {G::TallCliffS, G::TallCliffS2},
    {G::TallCliffW, G::TallCliffW2, 3},
    {G::TallCliffN, G::TallCliffN2, 3},
    {G::TallCliffE, G::TallCliffE2},
    {G::TallCliffCornerSE, G::TallCliffCornerSE2},
    {G::TallCliffCornerSW, G::TallCliffCornerSW2},
    {G::TallCliffCornerNW, G::TallCliffCornerNW2},
    {G::TallCliffCornerNE, G::TallCliffCornerNE2},
    {G::CliffS, G::CliffS2},
    {G::CliffW, G::CliffW2, 3},
    {G::CliffN, G::CliffN2, 3},
    {G::CliffE, G::CliffE2},
    {G::CliffCornerSE, G::CliffCornerSE2},
    {G::CliffCornerSW, G::CliffCornerSW2},
    {G::CliffCornerNW, G::CliffCornerNW2},
    {G::CliffCornerNE, G::CliffCornerNE2},
    {G::SlopeCornerSE, G::SlopeCornerSE2},
    {G::SlopeCornerSW, G::SlopeCornerSW2},
    {G::SlopeCornerNW, G::SlopeCornerNW2},
    {G::SlopeCornerNE, G::SlopeCornerNE2},
    {G::WideSlopeS, G::WideSlopeS2, 3},
    {G::WideSlopeW, G::WideSlopeW2, 3},
    {G::WideSlopeN, G::WideSlopeN2, 3},
    {G::WideSlopeE, G::WideSlopeE2, 3},
};

Grid<Cliff> cliffs;

const Variants* variants_of(ImageGroup group) {
    const auto* found = std::find_if(std::begin(kVariants), std::end(kVariants),
                                     [group](const Variants& row) { return row.group == group; });
    return found == std::end(kVariants) ? nullptr : found;
}

ImageGroup pick_cliff_variant(ImageGroup group, int tile) {
    const Variants* variants = variants_of(group);
    const int choice = variants ? grids.random_byte[tile] % (variants->others + 1) : 0;
    return choice == 0 ? group : variants->first_other + (choice - 1);
}

ImageGroup in_view(const Family& family, Cliff cliff) { return family[(cliff.turns - view_orientation() / 2) & 3]; }

const Family& family_of(int tile, CliffShape shape) {
    if ((shape == Ramp || shape == LongRamp) && terrain_has(tile, TERRAIN_ROAD)) {
        if (is_desirable_non_beach(tile)) return shape == Ramp ? kPavedRamps : kLongPavedRamps;
        return shape == Ramp ? kRoadRamps : kLongRoadRamps;
    }
    return kFamilyOfShape[static_cast<int>(shape)];
}

int cliff_image(int tile, Cliff cliff) {
    return first_image(pick_cliff_variant(in_view(family_of(tile, cliff.shape), cliff), tile));
}

bool is_slope_bend(CliffShape shape) { return shape == SlopeCorner || shape == SlopeNook; }

// These reach onto the tile below them.
bool has_lower_half(CliffShape shape) {
    return shape == Slope || shape == SlopeEndA || shape == SlopeEndB || shape == LoneSlope || shape == LongRamp;
}

int tile_below(int tile, Cliff cliff) { return tile + direction_offsets[cliff.direction()]; }

void set_cliff_image(int tile, Cliff cliff) {
    const int image = cliff_image(tile, cliff);
    set_tile_image(tile, image);
    grids.draw_bits[tile] = DRAW_ANCHOR;
    if (!has_lower_half(cliff.shape)) return;
    const int below = tile_below(tile, cliff);
    set_tile_image(below, image + 1);
    grids.draw_bits[below] = DRAW_ANCHOR | 1;
    grids.terrain[below] |= TERRAIN_BLOCKED;
}

// Whether the tile shows a low cliff or a slope into which a bend of a slope can run.
bool shows_straight_cliff(int tile) {
    const int image = grids.terrain_image[tile];
    for (const ImageGroup group : kLow) {
        const Variants& variants = *variants_of(group);
        for (int other = 0; other < variants.others; ++other) {
            if (image == first_image(variants.first_other + other)) return true;
        }
    }
    for (const Family& family : {kLow, kSlopes, kSlopeNooks, kWideEndsA, kWideEndsB, kSlopeEndsA, kSlopeEndsB,
                                 kLoneSlopes, kWideSlopes, kLongRamps, kLongRoadRamps, kLongPavedRamps}) {
        if (std::any_of(family.begin(), family.end(),
                        [image](ImageGroup group) { return image == first_image(group); }))
            return true;
    }
    return false;
}

// The two cliffs that meet in a corner or a nook.
bool sides_show_cliff(int tile, Cliff cliff) {
    const bool nook = cliff.shape == Nook || cliff.shape == SlopeNook;
    const int side = nook ? opposite_direction(cliff.direction()) : cliff.direction();
    return shows_straight_cliff(tile + direction_offsets[side]) &&
           shows_straight_cliff(tile + direction_offsets[(side + DIR_W) & 7]);
}

// Keeps a tile within a cliff's height of its neighbours. Where both limits cannot be kept, the last edit wins.
void clamp_tile_height(int tile) {
    int highest = 0;
    int lowest = kMaxHeight;
    for (const int offset : direction_offsets) {
        highest = std::max<int>(highest, grids.height[tile + offset]);
        lowest = std::min<int>(lowest, grids.height[tile + offset]);
    }
    const int floor = highest - kMaxCliffSteps;
    const int ceiling = lowest + kMaxCliffSteps;
    const int height = grids.height[tile];
    grids.height[tile] = static_cast<std::uint8_t>(height_tools.lowering ? std::min(std::max(height, floor), ceiling)
                                                                         : std::max(std::min(height, ceiling), floor));
}

void drop_stale_flags(int tile) {
    const bool is_cliff = terrain_has(tile, TERRAIN_BLOCKED);
    grids.terrain[tile] &= is_cliff ? ~(TERRAIN_MEADOW | TERRAIN_SCRUB) : ~(TERRAIN_RAMP | TERRAIN_CLIFF_RAMP);
}

bool has_higher_neighbour(int tile) {
    return std::any_of(direction_offsets.begin(), direction_offsets.end(),
                       [tile](int offset) { return grids.height[tile + offset] > grids.height[tile]; });
}

void derive_cliff(int tile) {
    cliffs[tile] = {};
    if (const int steps = monument_slope_image(tile); steps != 0) {
        grids.terrain_image[tile] = steps;
        return;
    }
    clamp_tile_height(tile);
    grids.terrain[tile] &= ~(TERRAIN_BLOCKED | TERRAIN_STEEP_CLIFF | TERRAIN_LOW_CLIFF);
    const Cliff cliff = cliffs[tile] = match_cliff_rules(tile);
    if (cliff.shape == None) {
        if (has_higher_neighbour(tile)) grids.terrain_image[tile] = first_image(G::TerrainFiller);
    } else if (!is_slope_bend(cliff.shape)) {
        set_cliff_image(tile, cliff);
        grids.terrain[tile] |= cliff.flags();
    }
}

// The picture that a slope shares with the one on its left.
std::optional<ImageGroup> paired_slope_group(int tile, Cliff cliff) {
    struct Pair {
        Family own, left, both;
    };
    static constexpr Pair kPairs[] = {
        {kSlopeEndsA, kSlopes, kWideEndsA}, {kSlopes, kSlopeEndsB, kWideEndsB}, {kSlopes, kSlopes, kWideSlopes}};
    const int left = tile + direction_offsets[(cliff.direction() + DIR_W) & 7];
    for (const Pair& pair : kPairs) {
        if (grids.terrain_image[tile] == first_image(in_view(pair.own, cliff)) &&
            grids.terrain_image[left] == first_image(in_view(pair.left, cliff))) {
            return pick_cliff_variant(in_view(pair.both, cliff), tile);
        }
    }
    return std::nullopt;
}

// Covers the tile and the three towards a corner with one picture.
void place_large_cliff(TilePos pos, int corner, int image, Cliff cliff) {
    const TilePos step = direction_steps[corner & 7];
    mark_footprint_on_grids(0, pos.x + std::min(step.x, 0), pos.y + std::min(step.y, 0), 2, 2, image, TERRAIN_BLOCKED);
    grids.terrain[tile_index(pos)] |= cliff.flags();
}

void join_slopes(int x, int y, int tile) {
    const Cliff cliff = cliffs[tile];
    if (is_slope_bend(cliff.shape)) {
        if (sides_show_cliff(tile, cliff))
            place_large_cliff({x, y}, cliff.direction() + DIR_SE, cliff_image(tile, cliff), cliff);
    } else if (has_lower_half(cliff.shape)) {
        const std::optional<ImageGroup> group = paired_slope_group(tile, cliff);
        if (group) place_large_cliff({x, y}, cliff.direction() + DIR_NW, first_image(*group), cliff);
    }
}

void claim_lower_half(int tile) {
    const Cliff cliff = cliffs[tile];
    if (!terrain_has(tile, TERRAIN_CLIFF_RAMP) || !has_lower_half(cliff.shape)) return;
    TerrainFlags& below = grids.terrain[tile_below(tile, cliff)];
    below = (below | TERRAIN_BLOCKED) & ~TERRAIN_SCRUB;
    if (cliff.shape == LongRamp) below |= TERRAIN_RAMP | TERRAIN_CLIFF_RAMP;
}

// The tools work on a cliff's own tile, or the first of a large picture.
bool is_cliff_for_tools(int tile) {
    return (grids.draw_bits[tile] & ~DRAW_ANCHOR) == 0 && terrain_has(tile, TERRAIN_BLOCKED);
}

}  // namespace

void forget_cliffs() { cliffs.fill({}); }

void recompute_terrain_rect(TileRect area) {
    if (construction.build_type == BUILD_MAP_PLATEAU) height_tools.lowering = false;
    if (construction.build_type == BUILD_MAP_ANTI_PLATEAU) height_tools.lowering = true;
    project_heights();
    for_each_tile(whole_map(), [](int, int, int tile) { drop_stale_flags(tile); });
    for_each_tile(area, [](int x, int y, int tile) {
        if (is_playable(x, y)) derive_cliff(tile);
    });
    for_each_tile(area, [](int x, int y, int tile) {
        if (!terrain_has(tile, TERRAIN_MONUMENT_GROUND)) join_slopes(x, y, tile);
    });
    for_each_tile(area, [](int, int, int tile) {
        if (!terrain_has(tile, TERRAIN_MONUMENT_GROUND)) claim_lower_half(tile);
    });
}

void reapply_cliff_image(int tile) {
    const Cliff cliff = cliffs[tile];
    if (cliff.shape == Ramp || has_lower_half(cliff.shape)) set_cliff_image(tile, cliff);
}

bool can_place_ramp(int tile) { return is_cliff_for_tools(tile) && !terrain_has(tile, TERRAIN_STEEP_CLIFF); }

bool can_place_cliff_ramp(int tile) {
    if (!is_cliff_for_tools(tile)) return false;
    if (terrain_has(tile, TERRAIN_STEEP_CLIFF) && !terrain_has(tile, TERRAIN_LOW_CLIFF)) return false;
    const Cliff cliff = cliffs[tile];
    return (cliff.shape != Corner && cliff.shape != Nook) || sides_show_cliff(tile, cliff);
}

void toggle_ramp(int x, int y) {
    const int tile = tile_index(x, y);
    if (!can_place_ramp(tile)) return;
    height_tools.ramps_edited = true;
    grids.terrain[tile] ^= TERRAIN_RAMP;
    if (!terrain_has(tile, TERRAIN_RAMP) && has_lower_half(cliffs[tile].shape)) {
        grids.terrain[tile_below(tile, cliffs[tile])] &= ~TERRAIN_RAMP;
    }
}

void toggle_cliff_ramp(int x, int y) {
    const int tile = tile_index(x, y);
    if (!can_place_cliff_ramp(tile)) return;
    height_tools.ramps_edited = true;
    grids.terrain[tile] ^= TERRAIN_CLIFF_RAMP;
    if (terrain_has(tile, TERRAIN_CLIFF_RAMP)) return;
    const Cliff cliff = cliffs[tile];
    if (has_lower_half(cliff.shape)) {
        const int below = tile_below(tile, cliff);
        grids.terrain_image[below] = 0;
        grids.terrain[below] &= ~(TERRAIN_BLOCKED | TERRAIN_RAMP | TERRAIN_CLIFF_RAMP);
    } else if (is_slope_bend(cliff.shape)) {
        remove_building_footprint(0, x, y);
    }
}

}  // namespace orvo
