#include "game/ui/construction/construction_cursor.h"

#include <climits>
#include <utility>

#include "game/economy/buildings/type_info.h"
#include "game/figures/animals/herding.h"
#include "game/map/construction/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/editor/brush.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/heights.h"
#include "game/render/city/geometry.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/ui/construction/map_points.h"

namespace orvo {
namespace {

constexpr int kDockSnapRadius = 4;

TilePos cursor_pos() { return {construction.cursor_x, construction.cursor_y}; }

void set_mouse_tile(int tile) {
    const TilePos pos = tile == 0 ? TilePos{} : tile_pos(tile);
    map_settings.mouse_tile = construction.mouse_tile = tile;
    map_settings.mouse_tile_x = construction.mouse_x = pos.x;
    map_settings.mouse_tile_y = construction.mouse_y = pos.y;
}

bool dock_fits_at(int x, int y) {
    return is_playable(x, y) && fit_shore_2x2(x, y, true) == 0 && !compute_footprint_cost(x, y);
}

// Sheep and goats keep off the ground that the cursor covers.
void shoo_animals() {
    const int side = building_type_info(construction.build_type).size;
    const TilePos first = footprint_top_left(construction.cursor_x, construction.cursor_y, side);
    herd_area.active = true;
    for_each_tile(TileRect::square(first.x, first.y, side), [&](int, int, int tile) {
        herd_area_set(grids.first_figure[tile], first, first + TilePos{side, side});
    });
}

void set_drag_end() {
    construction.drag_end_x = construction.cursor_x;
    construction.drag_end_y = construction.cursor_y;
    construction.drag_end_tile = construction.cursor_tile;
}

// Only the editor's tools act at the press; roads and walls search their routes with every preview.
// False for a point that may not lie on the tile: such a press changes nothing.
bool press_tool(int x, int y) {
    switch (construction.build_type) {
        case kCliffRampTool: toggle_cliff_ramp(x, y); return true;
        case BUILD_MAP_RAMP: toggle_ramp(x, y); return true;
        case BUILD_MAP_PLATEAU: begin_plateau(x, y); return true;
        case BUILD_MAP_ANTI_PLATEAU: begin_anti_plateau(x, y); return true;
        default: return place_map_point({x, y}) || !is_map_point_type(construction.build_type);
    }
}

bool holds_brush() {
    return editor_active && construction.build_type != BUILD_NOTHING && construction.build_type != BUILD_ROAD;
}

void paint_with_brush() {
    apply_editor_brush(construction.drag_end_x, construction.drag_end_y,
                       {.erase = keyboard.ctrl_held, .alt = key_is_down(Key::Alt)});
}

bool is_height_tool(int type) {
    return type == kCliffRampTool || type == BUILD_MAP_RAMP || type == BUILD_MAP_PLATEAU ||
           type == BUILD_MAP_ANTI_PLATEAU;
}

}  // namespace

void update_construction_cursor() { move_construction_cursor(tile_under_mouse()); }

void move_construction_cursor(int tile) {
    set_mouse_tile(tile);
    if (tile == 0) return;
    herd_area.active = false;
    if (construction.cursor_locked) return;

    const bool building = current_screen == ScreenId::City && construction.build_type != BUILD_NOTHING;
    const bool snaps = building && construction.build_type == BUILD_DOCK;
    const TilePos pos = snaps ? snap_dock_to_shore(tile_pos(tile), kDockSnapRadius) : tile_pos(tile);
    construction.cursor_tile = tile;
    construction.cursor_x = pos.x;
    construction.cursor_y = pos.y;
    if (building) shoo_animals();
}

TilePos snap_dock_to_shore(TilePos tile, int radius) {
    TilePos nearest = tile;
    int nearest_distance = INT_MAX;
    for_each_tile(TileRect::around(tile.x, tile.y, radius), [&](int x, int y, int) {
        const int distance = tile_distance({x, y}, tile);
        if (distance >= nearest_distance || !dock_fits_at(x, y)) return;
        nearest = {x, y};
        nearest_distance = distance;
    });
    return nearest;
}

void apply_construction_click() {
    if (construction.cursor_tile == 0) return;
    construction.drag_start_x = construction.cursor_x;
    construction.drag_start_y = construction.cursor_y;
    construction.drag_start_tile = construction.cursor_tile;
    set_drag_end();
    construction.dragged = false;
    if (!begin_undo_capture()) return;
    construction.press_active = true;
    const bool changed = press_tool(cursor_pos().x, cursor_pos().y);
    if (editor_active && construction.build_type != BUILD_NOTHING && changed) map_edited = true;
    // A quick click has no frame in which the button is held; a point has been placed, or refused, already.
    if (holds_brush() && !is_map_point_type(construction.build_type)) paint_with_brush();
}

void drag_construction() {
    const ConstructionTool& tool = construction;
    if (!tool.press_active || tool.cursor_tile == 0) return;
    construction.dragged = true;
    if (!tool.cursor_locked) set_drag_end();
    if (holds_brush()) {
        paint_with_brush();
    } else {
        preview_construction(tool.drag_start_x, tool.drag_start_y, tool.drag_end_x, tool.drag_end_y, tool.build_type);
    }
}

void release_construction() {
    const ConstructionTool& tool = construction;
    const bool pressed = std::exchange(construction.press_active, false);
    last_brush_tile = -1;
    if (editor_active) recompute_ship_water_grid();
    if (is_height_tool(tool.build_type)) return smooth_heights();
    if (!pressed) return;
    if (tool.mouse_tile == 0) {
        if (!tool.dragged) return;
        set_mouse_tile(tool.drag_end_tile);
    }
    build_drag_structure(tool.drag_start_x, tool.drag_start_y, tool.drag_end_x, tool.drag_end_y, tool.build_type);
}

void clear_construction_drag() {
    if (std::exchange(construction.press_active, false) && !editor_active) {
        cancel_construction_preview();
        clear_preview_marks();
    }
    construction.drag_start_x = construction.drag_start_y = 0;
    construction.drag_end_x = construction.drag_end_y = 0;
}

bool cancel_construction() {
    const bool cancelled = construction.build_type != BUILD_NOTHING || current_screen != ScreenId::City;
    clear_construction_drag();
    construction.build_type = BUILD_NOTHING;
    open_screen(ScreenId::City);
    return cancelled;
}

}  // namespace orvo
