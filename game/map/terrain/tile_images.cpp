#include "game/map/terrain/tile_images.h"

#include "game/map/disasters/disasters.h"
#include "game/map/terrain/deep_water.h"
#include "game/map/terrain/patterns.h"
#include "game/map/terrain/regrowth.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kSandVariants = 6;
constexpr int kFirstShorePiece = 8;
constexpr int kDeepWaterPieces = 15;
constexpr int kOpenSeaPiece = 14;
constexpr int kDeepWaterReach = 5;

NeighbourSamples neighbours_without(int tile, TerrainFlags mask) {
    return invert_samples(sample_neighbours_with_flags(tile, mask));
}

PatternMatch match_for_tile(PatternTable table, NeighbourSamples samples, int tile) {
    return match_or_first(table, samples, grids.random_byte[tile]);
}

void show_growth(int tile) {
    update_regrowth_image(tile);
    grids.info_mark[tile] = 0;
    finish_tile(tile);
}

void show_quake_rock(int tile) {
    const PatternMatch match = match_for_tile(PatternTable::Crack, sample_quake_rock_neighbours(tile), tile);
    set_tile_image(tile, first_image(ImageGroup::QuakeCrack) + match.piece());
}

void show_quake_zone(int tile) {
    const NeighbourSamples zone = sample_neighbours_with_flags(tile, TERRAIN_QUAKE_ZONE);
    set_tile_image(
        tile, first_image(ImageGroup::QuakeCrack) + match_or_first(PatternTable::Crack, zone, kCycleVariants).piece());
}

void show_marsh(int tile) {
    const PatternMatch match = match_for_tile(PatternTable::Shore, neighbours_without(tile, TERRAIN_MARSH), tile);
    set_tile_image(tile, first_image(ImageGroup::Marsh) + match.piece());
    update_regrowth_image(tile);
}

void show_beach(int tile) {
    const int variant = grids.depth_records[tile].level != 0 ? grids.random_byte[tile] % kSandVariants : 0;
    set_tile_image(tile, first_image(ImageGroup::Beach) + variant);
    grids.info_mark[tile] = 0;
}

// A quarry is dug in terraces. The editor shows it as it will look when it is worked out.
int quarry_image(int tile) {
    const PatternMatch edge =
        match_for_tile(PatternTable::QuarryEdge, neighbours_without(tile, TERRAIN_REGROWING), tile);
    const bool untouched = !editor_active && grids.regrowth[tile] == kFullyGrown;
    if (edge.offset != 0 || untouched) return first_image(ImageGroup::QuarryTop) + edge.piece();

    const auto terrace = [tile](NeighbourSamples inside) {
        return match_for_tile(PatternTable::QuarryInterior, invert_samples(inside), tile);
    };
    const PatternMatch middle = terrace(editor_active ? sample_neighbour_blocks_3x3(tile, TERRAIN_REGROWING)
                                                      : sample_regrowth_at_most(tile, kQuarryMiddleLevel));
    if (middle.offset != 0 || (!editor_active && grids.regrowth[tile] >= kQuarryMiddleLevel)) {
        return first_image(ImageGroup::QuarryMiddle) + middle.piece();
    }
    const PatternMatch deep = terrace(editor_active ? sample_neighbour_blocks_5x5(tile, TERRAIN_REGROWING)
                                                    : sample_regrowth_at_most(tile, 0));
    return first_image(ImageGroup::QuarryDeep) + deep.piece();
}

void show_quarry(int tile) { set_tile_image(tile, quarry_image(tile)); }

// Water where a beach ends and its bank comes down to the shore. The sides are as seen in the view.
std::optional<int> beach_end_image(int tile, int shore_piece, NeighbourSamples sand) {
    struct LandSides {
        int piece;
        int first, second;
    };
    static constexpr LandSides kShores[] = {
        {8, DIR_S, DIR_S},  {12, DIR_W, DIR_W}, {16, DIR_N, DIR_N}, {20, DIR_E, DIR_E},
        {24, DIR_W, DIR_S}, {28, DIR_W, DIR_N}, {32, DIR_E, DIR_N}, {36, DIR_E, DIR_S},
    };
    static constexpr int kFirstImageBySide[] = {30, 36, 18, 24};

    const NeighbourSamples banks = sample_neighbours(tile, is_beach_bank);
    const int rotation = view_orientation();
    for (const LandSides& shore : kShores) {
        if (shore.piece != shore_piece) continue;
        const int side = banks[rotation + shore.first] ? shore.first : shore.second;
        if (!banks[rotation + side]) break;

        int offset = kFirstImageBySide[side / 2];
        if (shore.first != shore.second) {
            const bool much_sand = count_samples(sand) > 1 || count_edge_neighbours_with_flags(tile, TERRAIN_BEACH) > 0;
            offset += much_sand ? 4 : 2;
        }
        const bool sand_clockwise = sand[rotation + side + 1] || sand[rotation + side + 2];
        return first_image(ImageGroup::Beach) + offset + sand_clockwise;
    }
    return std::nullopt;
}

int water_image(int tile) {
    const PatternMatch shore = match_for_tile(PatternTable::Shore, neighbours_without(tile, TERRAIN_WATER), tile);
    const int sandy_shore = first_image(ImageGroup::Water) + shore.piece();
    if (terrain_has(tile, TERRAIN_BEACH)) {
        if (shore.offset >= kFirstShorePiece) return sandy_shore;
    } else if (const NeighbourSamples sand = sample_neighbours_with_flags(tile, TERRAIN_BEACH); sand.bits != 0) {
        return beach_end_image(tile, shore.offset, sand).value_or(sandy_shore);
    }
    if (terrain_has(tile, TERRAIN_DEEP_WATER)) {
        const PatternMatch deep =
            match_neighbour_pattern(PatternTable::Border, neighbours_without(tile, TERRAIN_DEEP_WATER),
                                    grids.random_byte[tile], true)
                .value_or(PatternMatch{kOpenSeaPiece, 0});
        return first_image(ImageGroup::DeepWater) + kDeepWaterPieces * deep.variant + deep.offset;
    }
    return first_image(shore.offset > 0 ? ImageGroup::Shore : ImageGroup::Water) + shore.piece();
}

void show_water(int tile) { set_tile_image(tile, water_image(tile)); }

// A kind of terrain whose image depends on its neighbours.
struct TerrainKind {
    TerrainFlags flag;
    TerrainFlags hidden_by;
    void (*show)(int tile);
    std::uint8_t mark = 0;  // of `tile_marks`, which the tile must have too

    bool shows_on(int tile) const {
        return terrain_has(tile, flag) && !terrain_has(tile, hidden_by) && (grids.tile_marks[tile] & mark) == mark;
    }
};

constexpr TerrainFlags kCoversGround = TERRAIN_BUILDING | TERRAIN_GARDEN | TERRAIN_ROAD;

constexpr TerrainKind kTrees{TERRAIN_TREES, 0, show_growth};
constexpr TerrainKind kMeadow{TERRAIN_MEADOW, kCoversGround | TERRAIN_RUBBLE | TERRAIN_MONUMENT_GROUND, show_growth};
constexpr TerrainKind kQuakeRock{TERRAIN_ROCK, 0, show_quake_rock, MARK_QUAKE};
constexpr TerrainKind kQuakeZone{TERRAIN_QUAKE_ZONE, 0, show_quake_zone};
constexpr TerrainKind kBeach{TERRAIN_BEACH, TERRAIN_BUILDING | TERRAIN_ROAD, show_beach};
constexpr TerrainKind kWater{TERRAIN_WATER, TERRAIN_BUILDING, show_water};
constexpr TerrainKind kMarsh{TERRAIN_MARSH, TERRAIN_BUILDING, show_marsh};
constexpr TerrainKind kQuarry{TERRAIN_REGROWING, 0, show_quarry};

void show_around(const TerrainKind& kind, int x, int y) {
    for_each_tile(TileRect::around(x, y, 1), [&](int, int, int tile) {
        if (kind.shows_on(tile)) kind.show(tile);
    });
}

// `goes_with_it` is cleared together with the kind's own flag.
void set_kind(const TerrainKind& kind, int x, int y, bool on, TerrainFlags goes_with_it = 0) {
    if (!is_playable(x, y)) return;
    const int tile = tile_index(x, y);
    set_terrain(tile, on ? kind.flag : kind.flag | goes_with_it, on);
    grids.tile_marks[tile] = on ? grids.tile_marks[tile] | kind.mark : grids.tile_marks[tile] & ~kind.mark;
    show_around(kind, x, y);
}

// A pass visits the tiles that carry the kind, and around each of them those that show it.
void refresh_kind(const TerrainKind& kind, TileRect area) {
    for_each_tile(area, [&](int x, int y, int tile) {
        if (kind.shows_on(tile) && is_playable(x, y)) show_around(kind, x, y);
    });
}

// A road over the sand hides the beach, but its neighbours are still drawn anew.
constexpr TerrainKind kBeachUnderRoad{TERRAIN_BEACH, TERRAIN_BUILDING, show_beach};

}  // namespace

void set_tree_tile(int x, int y, bool on) { set_kind(kTrees, x, y, on); }
void set_meadow_tile(int x, int y, bool on) { set_kind(kMeadow, x, y, on); }
void set_quake_rock_tile(int x, int y, bool on) { set_kind(kQuakeRock, x, y, on, TERRAIN_ROCK_KIND); }
void set_quake_zone_tile(int x, int y, bool on) { set_kind(kQuakeZone, x, y, on); }
void set_beach_tile(int x, int y, bool on) { set_kind(kBeach, x, y, on); }
void set_water_tile(int x, int y, bool on) { set_kind(kWater, x, y, on, TERRAIN_DEEP_WATER); }
void set_marsh_tile(int x, int y, bool on) { set_kind(kMarsh, x, y, on); }
void set_regrowing_tile(int x, int y, bool on) { set_kind(kQuarry, x, y, on); }

void set_lava_tile(int x, int y, bool on) {
    if (!is_playable(x, y)) return;
    const int tile = tile_index(x, y);
    set_terrain(tile, TERRAIN_LAVA, on);
    if (!on) return;
    // At the edge of the flow the ground keeps its image, and the lava is drawn over it.
    const PatternMatch match = match_for_tile(PatternTable::Lava, neighbours_without(tile, TERRAIN_LAVA), tile);
    set_lava_overlay(tile, match.offset);
    if (match.offset == 0) grids.terrain_image[tile] = first_image(ImageGroup::Lava) + match.variant;
    finish_tile(tile);
}

void set_rubble_tile(int x, int y) {
    if (!is_playable(x, y)) return;
    const int tile = tile_index(x, y);
    set_tile_image(tile, first_image(ImageGroup::Rubble) + (grids.random_byte[tile] & 7));
    grids.info_mark[tile] = 0;
    grids.terrain[tile] |= TERRAIN_RUBBLE;
}

void refresh_tree_images_rect(TileRect area) { refresh_kind(kTrees, area); }
void refresh_regrowing_images_rect(TileRect area) { refresh_kind(kQuarry, area); }
void refresh_quake_zone_images_rect(TileRect area) { refresh_kind(kQuakeZone, area); }
void refresh_quake_rock_images_rect(TileRect area) { refresh_kind(kQuakeRock, area); }
void refresh_meadow_images_rect(TileRect area) { refresh_kind(kMeadow, area); }
void refresh_marsh_images_rect(TileRect area) { refresh_kind(kMarsh, area); }
void refresh_beach_images_rect(TileRect area) {
    for_each_tile(area, [](int x, int y, int tile) {
        if (kBeachUnderRoad.shows_on(tile) && is_playable(x, y)) show_around(kBeach, x, y);
    });
}

void refresh_water_images_rect(TileRect area, bool mark_deep_water) {
    if (mark_deep_water) mark_deep_water_rect(area.grown(kDeepWaterReach));
    refresh_kind(kWater, area);
}

void refresh_lava_images_rect(TileRect area) {
    for_each_tile(area, [](int x, int y, int tile) {
        if (terrain_has(tile, TERRAIN_LAVA)) set_lava_tile(x, y, true);
    });
}

void refresh_rubble_images_rect(TileRect area) {
    for_each_tile(area, [](int x, int y, int tile) {
        if (terrain_has(tile, TERRAIN_RUBBLE) && !terrain_has(tile, kCoversGround)) set_rubble_tile(x, y);
    });
}

}  // namespace orvo
