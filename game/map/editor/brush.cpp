#include "game/map/editor/brush.h"

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/farms/farms.h"
#include "game/map/construction/tool.h"
#include "game/map/editor/paint.h"
#include "game/map/editor/shores.h"
#include "game/map/footprints.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/regrowth.h"

namespace orvo {

bool map_edited = false;
int last_brush_tile = -1;

namespace {

// clang-format off
constexpr TilePos kDiamond[] = {
    {0, 0},
    {0, -1}, {1, 0}, {0, 1}, {-1, 0},
    {1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, -2}, {2, 0}, {0, 2}, {-2, 0},
    {0, -3}, {1, -2}, {2, -1}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {-1, 2}, {-2, 1}, {-3, 0}, {-2, -1}, {-1, -2},
    {0, -4}, {1, -3}, {2, -2}, {3, -1}, {4, 0}, {3, 1}, {2, 2}, {1, 3},
    {0, 4}, {-1, 3}, {-2, 2}, {-3, 1}, {-4, 0}, {-3, -1}, {-2, -2}, {-1, -3}};

constexpr TilePos kSquare[] = {
    {0, 0}, {-1, 0}, {-1, 1}, {0, 1},
    {1, 1}, {1, 0}, {-1, -1}, {0, -1}, {1, -1},
    {-1, 2}, {0, 2}, {1, 2}, {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1},
    {2, 2}, {2, 1}, {2, 0}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2},
    {-3, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-3, 2}, {-3, 3}, {-2, 3}, {-1, 3}, {0, 3}, {1, 3}, {2, 3}};
// clang-format on

struct BrushShape {
    const TilePos* offsets;
    int ring_ends[5];  // how many tiles it has up to each of its rings
    int reach;         // how far from the cursor the images are refreshed

    int tile_count() const { return *std::max_element(std::begin(ring_ends), std::end(ring_ends)); }
    // 1 on the outermost ring, and one more on each ring further in.
    int ring_weight(int entry) const {
        return static_cast<int>(
            std::count_if(std::begin(ring_ends), std::end(ring_ends), [entry](int end) { return entry < end; }));
    }
};

constexpr BrushShape kShapes[] = {
    {kDiamond, {1}, 2},
    {kDiamond, {1, 5}, 3},
    {kDiamond, {1, 5, 13}, 4},
    {kDiamond, {1, 5, 13, 25}, 5},
    {kDiamond, {1, 5, 13, 25, 41}, 6},
    {kSquare, {4}, 3},
    {kSquare, {1, 9}, 4},
    {kSquare, {4, 16}, 5},
    {kSquare, {1, 9, 25}, 6},
    {kSquare, {4, 16, 36}, 7},
};

constexpr int kQuarryBrushSize = 9;
constexpr int kFullScrubReach = 12;
constexpr int kMeadowReach = 9;

const BrushShape& sized_shape() {
    if (construction.build_type == BUILD_MAP_QUARRY) construction.brush_size = kQuarryBrushSize;
    return kShapes[std::clamp<int>(construction.brush_size, 0, std::size(kShapes) - 1)];
}

const BrushShape& current_shape() {
    const int type = construction.build_type;
    const bool single = construction.editor_tool == kEditorRoadTool || type == BUILD_MAP_RAMP || type == kCliffRampTool;
    return single ? kShapes[0] : sized_shape();
}

// One call of the brush.
struct Dab {
    TilePos centre;
    BrushKeys keys;
    bool starts_stroke;
};

// A quarry needs level, empty ground. One that is there can always be erased by its centre.
bool quarry_fits(const Dab& dab) {
    if (dab.keys.erase && (grids.draw_bits[tile_index(dab.centre)] & DRAW_SIDE)) return true;
    int level = -1;
    for (const TilePos step : current_brush_offsets()) {
        const TilePos pos = dab.centre + step;
        if (!is_on_map(pos.x, pos.y)) continue;
        const int tile = tile_index(pos);
        if (level < 0) level = grids.height[tile];
        if (terrain_has(tile, NATURAL_OBSTACLES | TERRAIN_ROAD | TERRAIN_BEACH) || grids.height[tile] != level)
            return false;
    }
    return true;
}

void paint_quarry(const Dab& dab, int x, int y) {
    paint_regrowing(x, y, dab.keys.erase);
    if (TilePos{x, y} != dab.centre) return;
    std::uint8_t& bits = grids.draw_bits[tile_index(x, y)];
    bits = dab.keys.erase ? bits & ~DRAW_SIDE : bits | DRAW_SIDE;
}

void paint_scrub(const Dab& dab, int x, int y, int ring_weight) {
    if (dab.keys.alt) return paint_full_scrub(x, y);
    const int units = dab.starts_stroke ? ring_weight : 1;
    add_scrub(x, y, dab.keys.erase ? -units : units);
}

void paint_height(int type, int x, int y) {
    height_tools.heights_edited = true;
    const bool one_step = height_tools.height_step == 1;
    if (type == BUILD_MAP_PLATEAU) return one_step ? raise_to_level_1(x, y) : raise_to_level_2(x, y);
    if (type == BUILD_MAP_ANTI_PLATEAU) return one_step ? lower_to_level_1(x, y) : lower_to_level_2(x, y);
    refresh_tree_area({x, y, x, y});
    set_tile_height(x, y);
    refresh_ground_area({x, y, x, y});
}

void paint_with_tool(const Dab& dab, int x, int y, int ring_weight) {
    switch (const int type = construction.build_type) {
        case BUILD_MAP_QUARRY: return paint_quarry(dab, x, y);
        case kLavaZoneTool: return paint_lava_zone(x, y, dab.keys.erase);
        case kFloodZoneTool: return paint_flood_zone(x, y, dab.keys.erase);
        case BUILD_MAP_DIRT: return paint_dirt(x, y);
        case BUILD_MAP_TREES: return paint_trees(x, y);
        case BUILD_MAP_WATER: return paint_water(x, y);
        case BUILD_MAP_EARTHQUAKE: return paint_quake_zone(x, y);
        case BUILD_MAP_SCRUB: return paint_scrub(dab, x, y, ring_weight);
        case BUILD_MAP_MEADOW: return paint_meadow(x, y);
        case BUILD_MAP_PLATEAU:
        case BUILD_MAP_ANTI_PLATEAU:
        case BUILD_MAP_ELEVATION: return paint_height(type, x, y);
        case BUILD_MAP_ROAD: return paint_road(x, y);
        case BUILD_MAP_BEACH: return paint_beach(x, y);
        case BUILD_MAP_ORDINARY_ROCK: return paint_rock(x, y, TERRAIN_ROCK);
        case BUILD_MAP_COPPER_ROCK: return paint_rock(x, y, TERRAIN_COPPER_ROCK);
        case BUILD_MAP_SILVER_ROCK: return paint_rock(x, y, TERRAIN_SILVER_ROCK);
        case BUILD_MAP_CLIFF_ROCK: return paint_rock(x, y, TERRAIN_CLIFF_ROCK);
        case BUILD_MAP_MARSHLAND: paint_marsh(x, y); return scrub_around_marsh(x, y);
        default: return;
    }
}

// Returns the terrain bits that changed.
TerrainFlags paint_tile(const Dab& dab, TilePos pos, int ring_weight) {
    const int tile = tile_index(pos);
    if (const int building = grids.building_id[tile]; building != 0) {
        remove_building_footprint(building, pos.x, pos.y);
        building_delete(building);
    }
    const TerrainFlags before = grids.terrain[tile];
    if ((before & TERRAIN_REGROWING) && construction.build_type != BUILD_MAP_QUARRY) return 0;
    paint_with_tool(dab, pos.x, pos.y, ring_weight);
    apply_shore_rule(pos.x, pos.y);
    return before ^ grids.terrain[tile];
}

void refresh_meadow_levels(TileRect area) { refresh_meadow_fertility_rect(area.x0, area.y0, area.x1, area.y1, true); }

// Scrub and meadow are graded by what lies around them. Returns how much further their images have to be refreshed.
int regrade_growth(const Dab& dab, TerrainFlags changed) {
    int margin = 0;
    if ((changed & TERRAIN_SCRUB) && dab.keys.alt) {
        set_scrub_amounts_rect(TileRect::around(dab.centre.x, dab.centre.y, kFullScrubReach));
        margin = 7;
    }
    if (changed & TERRAIN_MEADOW) {
        refresh_meadow_levels(TileRect::around(dab.centre.x, dab.centre.y, kMeadowReach));
        margin = 4;
    }
    return margin;
}

void refresh_for_tool(TileRect area, int growth_margin) {
    switch (construction.build_type) {
        case BUILD_MAP_QUARRY: return refresh_regrowing_area(area.grown(3));
        case kCliffRampTool:
        case BUILD_MAP_RAMP: return recompute_terrain_rect(area);
        case BUILD_MAP_DIRT: return refresh_ground_area(area);
        case BUILD_MAP_TREES: return refresh_tree_area(area);
        case BUILD_MAP_WATER: return refresh_water_area(area);
        case BUILD_MAP_EARTHQUAKE: return refresh_quake_area(area);
        case BUILD_MAP_SCRUB: refresh_ground_area(area); return refresh_scrub_area(area.grown(growth_margin));
        case BUILD_MAP_MEADOW:
            refresh_meadow_levels(area.grown(1));
            return refresh_meadow_area(area.grown(growth_margin));
        case BUILD_MAP_PLATEAU:
        case BUILD_MAP_ANTI_PLATEAU:
            refresh_tree_area(area);
            recompute_terrain_rect(area);
            return refresh_ground_area(area);
        case BUILD_MAP_ROAD: return refresh_road_area(area);
        case BUILD_MAP_BEACH: return refresh_beach_area(area);
        case BUILD_MAP_ORDINARY_ROCK:
        case BUILD_MAP_COPPER_ROCK:
        case BUILD_MAP_SILVER_ROCK:
        case BUILD_MAP_CLIFF_ROCK: return refresh_rock_area(area);
        case BUILD_MAP_MARSHLAND: return refresh_marsh_area(area);
        default: return;
    }
}

}  // namespace

std::span<const TilePos> current_brush_offsets() {
    const BrushShape& shape = current_shape();
    return {shape.offsets, static_cast<std::size_t>(shape.tile_count())};
}

void apply_editor_brush(int x, int y, BrushKeys keys) {
    map_edited = true;
    const int tile = tile_index(x, y);
    // Scrub adds up, so it is painted once for each tile that the brush enters.
    if (construction.build_type == BUILD_MAP_SCRUB && tile == last_brush_tile) return;
    const Dab dab{{x, y}, keys, last_brush_tile < 0};
    last_brush_tile = tile;
    if (construction.build_type == BUILD_MAP_QUARRY && !quarry_fits(dab)) return;

    const BrushShape& shape = current_shape();
    TerrainFlags changed = 0;
    for (int entry = 0; entry < shape.tile_count(); ++entry) {
        const TilePos pos = dab.centre + shape.offsets[entry];
        if (is_playable(pos.x, pos.y)) changed |= paint_tile(dab, pos, shape.ring_weight(entry));
    }
    const int growth_margin = regrade_growth(dab, changed);
    const int reach = construction.editor_tool == kEditorRoadTool ? 1 : sized_shape().reach;
    refresh_for_tool(TileRect::around(x, y, reach), growth_margin);
}

}  // namespace orvo
