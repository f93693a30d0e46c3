#include "game/render/construction/ghost.h"

#include <utility>

#include "game/economy/city.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/map/terrain/heights.h"
#include "game/myth/monuments/monument.h"
#include "game/render/city/geometry.h"
#include "game/render/construction/agora_ghost.h"
#include "game/render/construction/ghost_kinds.h"
#include "game/render/draw/sprites.h"
#include "game/render/monuments/monument_drawing.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"

namespace orvo {

namespace {

constexpr Pixel kAffordableCost = 0xfac1;
constexpr Pixel kCostShadow = 0;  // the glyphs as the font holds them

bool is_point_tool(int type) {
    return type == BUILD_MAP_DISASTER_POINT || type == BUILD_MAP_EARTHQUAKE ||
           (type >= BUILD_MAP_INVASION_POINT && type <= BUILD_MAP_PREY_POINT && type != BUILD_MAP_BEACH &&
            type != BUILD_MAP_RAMP) ||
           type == BUILD_MAP_MONSTER_POINT || type == BUILD_MAP_DISEMBARK_POINT;
}

void draw_editor_cursor(int type) {
    if (type == BUILD_MAP_RAMP) return draw_ramp_cursor(can_place_ramp(construction.cursor_tile));
    if (type == kCliffRampTool) return draw_ramp_cursor(can_place_cliff_ramp(construction.cursor_tile));
    if (is_point_tool(type)) return draw_point_tool_ghost(type);
    draw_brush_preview(construction.cursor_x, construction.cursor_y);
}

void draw_building_ghost(int type) {
    if (is_agora_type(type)) return agora_draw_placement(type, cursor_pos());
    if (is_agora_stall_type(type)) return agora_draw_preview(type, cursor_pos());
    if (is_monument_type(type)) return monument_place_preview(type);
    if (type == BUILD_COMMEMORATIVE && is_paved_statue(construction.sub_kind)) return draw_commemorative_ghost();
    switch (type) {
        case BUILD_ELITE_VACANT: return draw_elite_house_ghost();
        case BUILD_ROAD: return draw_road_ghost();
        case BUILD_FISHING_WHARF:
        case BUILD_URCHIN_COLLECTOR: return draw_wharf_ghost(type);
        case BUILD_WARSHIP_WHARF: return draw_warship_wharf_ghost(ImageGroup::WarshipWharf);
        case BUILD_DOCK: return draw_dock_ghost();
        case BUILD_STADIUM: return draw_stadium_ghost();
        case BUILD_AVENUE:
        case BUILD_BOULEVARD: return draw_linear_structure_ghost(type);
        case BUILD_LARGE_BRIDGE: return draw_bridge_preview();
        case BUILD_GATEHOUSE: return draw_gatehouse_ghost();
        case BUILD_HORSE_RANCH: return draw_horse_ranch_ghost();
        default: return draw_generic_ghost(type);
    }
}

}  // namespace

TilePos cursor_pos() { return {construction.cursor_x, construction.cursor_y}; }

Point ghost_position(TilePos pos) {
    return tile_to_screen(pos.x, pos.y) - Point{0, kPixelsPerHeightLevel * grids.height[tile_index(cursor_pos())]};
}

Point footprint_tile_screen(int k) {
    const auto [across, down] = footprint_tile_order(k);
    return {kHalfCellWidth * (across - down), kRowHeight * (across + down)};
}

void draw_sprite_and_top(int image, int x, int y) {
    draw_sprite_facing(image, {x, y}, is_view_mirrored());
    draw_tile_top_facing(image, {x, y}, is_view_mirrored());
}

void draw_ghost_image(int image, Point at) {
    const ScopedTint tint(kGreenTint);
    draw_sprite_and_top(image, at.x, at.y);
}

void draw_tile_marker(Point at, bool blocked) {
    draw_sprite_and_mask(first_image(ImageGroup::TileMarker), at.x, at.y, blocked ? kRedTint : kGreenTint);
}

bool GhostSquare::is_blocked(int k) const {
    const int tile = tile_index(held) + footprint_tile_offset(k);
    return terrain_has(tile, obstacles | TERRAIN_MONUMENT_GROUND | TERRAIN_OUTSIDE_MAP) || is_beach_bank(tile) ||
           is_near_playable_edge(tile_x(tile), tile_y(tile), kBuildMargin) ||
           (minds_figures && has_blocking_figure(tile));
}

bool GhostSquare::is_free() const {
    for (int k = 0; k < side * side; ++k) {
        if (is_blocked(k)) return false;
    }
    return true;
}

void GhostSquare::draw_markers(bool all_red) const {
    for (int k = 0; k < side * side; ++k)
        draw_tile_marker(ghost_position(held) + footprint_tile_screen(k), all_red || is_blocked(k));
}

void draw_construction_preview() {
    const int type = construction.build_type;
    const bool is_dragging = mouse.left_held && !construction.cursor_locked;
    if (construction.cursor_tile != 0 && type > BUILD_NOTHING && !is_dragging && !construction.preview_shown) {
        editor_active ? draw_editor_cursor(type) : draw_building_ghost(type);
    }
    consume_rotate_key();  // a press that no ghost wanted must not turn the next one
}

void draw_construction_cost() {
    const int cost = std::exchange(construction.preview_cost, 0);
    if (construction.cursor_tile == 0 || cost == 0) return;
    const ScopedClip clip(city_view.clip());
    const Point at = ghost_position(cursor_pos()) + Point{kTileWidth, 0};
    draw_number(cost, '@', " ", at.x + 1, at.y + 1, Font::Plain, kCostShadow);
    draw_number(cost, '@', " ", at.x, at.y, Font::Plain, cost <= city.treasury ? kAffordableCost : kRed);
}

}  // namespace orvo
