#include "game/map/construction/drags.h"

#include "game/economy/buildings/lifecycle.h"
#include "game/map/construction/backup.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/road_laying.h"
#include "game/map/routes/route_grids.h"
#include "game/map/searches/road_access.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/road_images.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/screen.h"

namespace orvo {

namespace {

constexpr int kHouseSide = 2;
constexpr int kRoadGroundReach = 5;

constexpr TerrainFlags kBlocksPlanting = BLOCKS_BUILDING_OR_BEACH | TERRAIN_MONUMENT_GROUND;
constexpr TerrainFlags kBlocksWall =
    NATURAL_OBSTACLES | TERRAIN_BUILDING | TERRAIN_ROAD | TERRAIN_RAMP | TERRAIN_BEACH | TERRAIN_MONUMENT_GROUND;

TileRect area_of(const Drag& drag) { return TileRect::between(drag.x1, drag.y1, drag.x2, drag.y2); }

bool is_open_ground(int x, int y, TerrainFlags obstacles) {
    const int tile = tile_index(x, y);
    return !terrain_has(tile, obstacles) && !is_beach_bank(tile) && !drag_covers_reserved_point(x, y, x, y);
}

bool is_previewed(TileRect block) {
    return any_tile(block, [](int, int, int tile) { return grids.tile_marks[tile] & MARK_PREVIEW; });
}

void advise_on_new_houses(bool some_lack_road) {
    advise_house_supply(BUILD_HOUSE1);
    advise_on_large_city_a(BUILD_HOUSE1);
    advise_on_large_city_b(BUILD_HOUSE1);
    advise_on_city_needs(true);
    if (some_lack_road) show_popup_message(ADVICE_HOUSE_NEEDS_ROAD);
}

void drag_houses(const Drag& drag) {
    const TilePos from = footprint_top_left(drag.x1, drag.y1, kHouseSide);
    const TilePos to = footprint_top_left(drag.x2, drag.y2, kHouseSide);
    release_undo_marks();
    bool some_lack_road = false;
    for_each_tile(TileRect::between(from.x, from.y, to.x, to.y), [&](int x, int y, int) {
        const TileRect lot = TileRect::square(x, y, kHouseSide);
        if (!fits_footprint(x, y, kHouseSide, kHouseSide) || is_previewed(lot)) return;
        if (drag.preview) {
            mark_preview_footprint(lot);
        } else {
            const int id = building_create(BUILD_HOUSE1, x, y);
            if (id == 0) return;
            add_building_to_undo(id);
            mark_footprint_on_grids(id, x, y, kHouseSide, kHouseSide, vacant_lot_image(), TERRAIN_BUILDING);
            some_lack_road |= !find_road_next_to_footprint(x, y, kHouseSide);
        }
        ++construction.drag_count;
    });
    if (!drag.preview) advise_on_new_houses(some_lack_road);
}

// A ramp among the obstacles is a slope that a road may climb; its cliff image is drawn afresh for the road.
bool road_may_end_on(int tile, bool passes_obstacles) {
    if (grids.building_id[tile] != 0 && !is_built_on_road(buildings[grids.building_id[tile]].type)) return false;
    if (!passes_obstacles && terrain_has(tile, NATURAL_OBSTACLES)) {
        if (!terrain_has(tile, TERRAIN_RAMP)) return false;
        reapply_cliff_image(tile);
    }
    return !terrain_has(tile, TERRAIN_WALL);
}

void lay_dragged_road(const Drag& drag) {
    restore_ground_from_backup();
    const int end = tile_index(drag.x2, drag.y2);
    const bool ends_on_crack = is_quake_rock(end) && elevation_rock_takes_road(end);
    if (!road_may_end_on(tile_index(drag.x1, drag.y1), false) || !road_may_end_on(end, ends_on_crack)) return;
    if (!(editor_active ? search_route_from_site_a : search_road_route)(drag.x1, drag.y1)) return;
    if (!lay_road_along_route(drag.x1, drag.y1, drag.x2, drag.y2)) return;
    rebuild_garden_images();
    if (drag.preview) return;
    rebuild_ground_images(area_of(drag).grown(kRoadGroundReach), false, false);
    recompute_terrain_rect(area_of(drag));
}

// A road that stops part-way stays as far as it was laid, and may reach into an avenue's or a boulevard's verge: both
// are counted and drawn again however the laying ended.
void drag_road(const Drag& drag) {
    lay_dragged_road(drag);
    if (drag.preview) return;
    boulevard.refresh();
    avenue.refresh();
}

// A wall runs straight, and is at most two tiles thick.
void drag_wall(const Drag& pulled) {
    Drag drag = pulled;
    restore_ground_from_backup();
    if (std::abs(drag.x2 - drag.x1) > std::abs(drag.y2 - drag.y1)) {
        drag.y2 = std::clamp(drag.y2, drag.y1 - 1, drag.y1 + 1);
    } else {
        drag.x2 = std::clamp(drag.x2, drag.x1 - 1, drag.x1 + 1);
    }
    for_each_tile(area_of(drag), [](int x, int y, int tile) {
        if (is_open_ground(x, y, kBlocksWall) && is_playable(x, y) && !has_blocking_figure(tile))
            construction.drag_count += set_wall_tile(x, y, true);
    });
}

void drag_gardens(const Drag& drag) {
    restore_ground_from_backup();
    for_each_tile(area_of(drag), [](int x, int y, int tile) {
        if (!is_open_ground(x, y, kBlocksPlanting)) return;
        grids.terrain[tile] |= TERRAIN_GARDEN;
        ++construction.drag_count;
    });
    rebuild_garden_images();
}

// Columns, vines and olive trees: a building on each tile.
void drag_single_tiles(const Drag& drag) {
    const bool is_tree = is_orchard_tree_type(drag.type);
    for_each_tile(area_of(drag), [&](int x, int y, int tile) {
        if (!is_open_ground(x, y, kBlocksPlanting) || has_blocking_figure(tile) ||
            (is_tree && !terrain_has(tile, TERRAIN_MEADOW)))
            return;
        if (drag.preview) {
            mark_preview_if_fits(1, x, y, ~TERRAIN_ROAD, false, false);
        } else {
            const int id = building_create(drag.type, x, y);
            if (id == 0) return;
            if (!is_tree) add_building_to_undo(id);
            mark_footprint_on_grids(id, x, y, 1, 1, default_building_image(drag.type), TERRAIN_BUILDING);
            if (is_tree) show_curse_on_building(id);
        }
        ++construction.drag_count;
    });
}

void drag_linear_structure(const Drag& drag) {
    linear_structure_of(drag.type)->drag(drag.preview, drag.x1, drag.y1, drag.x2, drag.y2);
    if (!drag.preview) (drag.type == BUILD_AVENUE ? boulevard : avenue).refresh();
}

using DragTool = void (*)(const Drag&);

DragTool drag_tool(int type) {
    switch (type) {
        case BUILD_HOUSE1: return drag_houses;
        case BUILD_ROAD: return drag_road;
        case BUILD_WALL: return drag_wall;
        case BUILD_GARDENS: return drag_gardens;
        case BUILD_GRAPEVINE:
        case BUILD_OLIVE_TREE:
        case BUILD_DORIC_COLUMN:
        case BUILD_IONIC_COLUMN:
        case BUILD_CORIN_COLUMN: return drag_single_tiles;
        case BUILD_AVENUE:
        case BUILD_BOULEVARD: return drag_linear_structure;
        default: return nullptr;
    }
}

}  // namespace

bool is_drag_built(int type) { return drag_tool(type) != nullptr; }

void run_drag(const Drag& drag) {
    construction.drag_count = 0;
    drag_tool(drag.type)(drag);
    if (!drag.preview) request_redraw();
}

}  // namespace orvo
