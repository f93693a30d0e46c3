#include "game/figures/animals/wild_animals.h"
#include "game/map/construction/tool.h"
#include "game/map/editor/brush.h"
#include "game/map/footprints.h"
#include "game/map/terrain/deep_water.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/neighbours.h"
#include "game/render/city/geometry.h"
#include "game/render/construction/ghost_kinds.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

namespace {

constexpr int kEdgeZone = 4;
constexpr int kBrushLift = 3;  // pixels
constexpr int kBrushOutline = 2;

bool must_be_near_edge(int type) {
    return (type >= BUILD_MAP_INVASION_POINT && type <= BUILD_MAP_EXIT_POINT) || type == BUILD_MAP_RIVER_IN ||
           type == BUILD_MAP_RIVER_OUT;
}

// The bits of the ground that keep a point off a tile.
TerrainFlags point_obstacles(int type) {
    switch (type) {
        case BUILD_MAP_INVASION_POINT:
            return construction.invasion_point > kLandInvasionPoints ? 0 : BLOCKS_BUILDING & ~TERRAIN_ROAD;
        case BUILD_MAP_EARTHQUAKE:
        case BUILD_MAP_ENTRY_POINT:
        case BUILD_MAP_EXIT_POINT: return BLOCKS_BUILDING & ~TERRAIN_ROAD;
        case BUILD_MAP_RIVER_IN:
        case BUILD_MAP_RIVER_OUT:
        case BUILD_MAP_FISHING_POINT:
        case BUILD_MAP_KILLER_POINT:
        case BUILD_MAP_URCHIN_POINT:
        case BUILD_MAP_PREY_POINT:
        case BUILD_MAP_MONSTER_POINT:
        case BUILD_MAP_DISEMBARK_POINT: return 0;
        default: return BLOCKS_BUILDING;
    }
}

// What every point asks of its tile. The points that belong at the edge are not kept off it.
bool tile_may_take_point(int type, int x, int y) {
    const int tile = tile_index(x, y);
    if (!is_playable(x, y) || terrain_has(tile, point_obstacles(type) | TERRAIN_MONUMENT_GROUND)) return false;
    if (is_beach_bank(tile) || terrain_has(tile, TERRAIN_BEACH) || has_blocking_figure(tile)) return false;
    return must_be_near_edge(type) || !is_near_playable_edge(x, y, kBuildMargin);
}

bool point_may_stand(int type, int x, int y) {
    const int tile = tile_index(x, y);
    const bool is_water = terrain_has(tile, TERRAIN_WATER);
    const bool at_edge = is_near_playable_edge(x, y, kEdgeZone);
    if (!tile_may_take_point(type, x, y)) return false;
    switch (type) {
        case BUILD_MAP_ENTRY_POINT:
        case BUILD_MAP_EXIT_POINT: return at_edge;
        case BUILD_MAP_INVASION_POINT:
            return at_edge && (construction.invasion_point <= kLandInvasionPoints || is_water);
        case BUILD_MAP_RIVER_IN:
        case BUILD_MAP_RIVER_OUT: return at_edge && is_water && is_water_on_four_sides(tile);
        case BUILD_MAP_FISHING_POINT: return !at_edge && is_water && is_water_on_four_sides(tile);
        case BUILD_MAP_URCHIN_POINT: return !at_edge && grids.ship_water[tile] == SHIP_SHORE_WATER;
        case BUILD_MAP_KILLER_POINT: return terrain_flags_compatible(grids.terrain[tile], WildKind::Wolf);
        case BUILD_MAP_PREY_POINT: return terrain_flags_compatible(grids.terrain[tile], WildKind::Boar);
        case BUILD_MAP_DISEMBARK_POINT: return is_deep_water_edge(x, y);
        default: return true;
    }
}

// The plateau tools show the level that they would make.
int brush_height_at(int tile, int cursor_tile) {
    const int base = grids.height[cursor_tile];
    if (construction.build_type == BUILD_MAP_PLATEAU) return std::min(base + height_tools.height_step, kMaxHeight);
    if (construction.build_type == BUILD_MAP_ANTI_PLATEAU) return std::max(base - height_tools.height_step, 0);
    return grids.height[tile];
}

}  // namespace

void draw_point_tool_ghost(int type) {
    draw_tile_marker(ghost_position(cursor_pos()),
                     !point_may_stand(type, construction.cursor_x, construction.cursor_y));
}

void draw_ramp_cursor(bool usable) { draw_tile_marker(ghost_position(cursor_pos()), !usable); }

void draw_brush_preview(int x, int y) {
    for (const TilePos step : current_brush_offsets()) {
        const int height = brush_height_at(tile_index(x + step.x, y + step.y), tile_index(x, y));
        const Point at = tile_to_screen(x + step.x, y + step.y) - Point{0, kPixelsPerHeightLevel * height + kBrushLift};
        draw_tile_marker(at, false);
        draw_image(ImageGroup::BrushCursor, kBrushOutline, at.x, at.y);
    }
}

}  // namespace orvo
