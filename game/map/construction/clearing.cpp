#include "game/map/construction/clearing.h"

#include "game/economy/agora/agora.h"
#include "game/economy/people/immigration.h"
#include "game/map/construction/backup.h"
#include "game/map/construction/bridges.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/screen.h"

namespace orvo {

namespace {

// The texts of the three questions.
constexpr int kAskAboutAgora = 16;
constexpr int kAskAboutBridge = 20;
constexpr int kAskAboutMonument = 104;

// How far the images around the cleared area can change.
constexpr int kReachOfAvenue = 4;
constexpr int kReachOfBuilding = 5;

constexpr TerrainFlags kSurvivesClearing = GROUND_KEEP | TERRAIN_ROCK;

// A release, kept until its question is answered.
struct ClearingRequest {
    TileRect area;
    bool agora_pending = false;
    bool may_clear_monument = false;
    bool may_clear_bridge = false;
    bool may_clear_agora = false;
};

ClearingRequest request;

template <bool ClearingRequest::*Permission>
void confirm_drag() {
    request.*Permission = message_box_answer;
    apply_drag_area(false, request.area);
}

void confirm_drag_a() { confirm_drag<&ClearingRequest::may_clear_monument>(); }
void confirm_drag_b() { confirm_drag<&ClearingRequest::may_clear_bridge>(); }
void confirm_drag_c() { confirm_drag<&ClearingRequest::may_clear_agora>(); }

// The grounds of a monument, and the trees that it planted, stand for the monument.
int building_to_clear(int tile) {
    const int id = grids.building_id[tile];
    if (id == 0) return monument_extra_part_at_tile(tile);
    return is_orchard_tree_type(buildings[id].type) && buildings[id].owner_monument > 0 ? buildings[id].owner_monument
                                                                                        : id;
}

bool is_in_working_agora(int id) {
    const int root = get_building_root_part(id);
    return is_agora_type(buildings[root].type) && agora_has_stalls(root);
}

bool may_be_cleared(int id, bool preview) {
    const Building& building = buildings[id];
    const bool is_permanent = building.type >= BUILD_THINGAMABOB && building.type <= BUILD_UNUSED_167;
    if (is_permanent || building.burning || building.state == BuildingState::Demolished) return false;
    if (is_monument_type(building.type)) return request.may_clear_monument;
    return preview || !request.agora_pending || request.may_clear_agora || !is_in_working_agora(id);
}

void vacate(Building& building) {
    if (building.storage_id != 0) storage_of(building).in_use = 0;
    if (building.is_house && building.pop > 0) {
        vagrants_from_tile(building.x, building.y, building.pop);
        building.pop = 0;
    }
    if (building.type == BUILD_ORCHARD || building.type == BUILD_HUNTING_LODGE || building.type == BUILD_TIMBER_MILL)
        building.figures_out = 0;
}

void clear_building(int id, bool preview) {
    if (!preview) vacate(buildings[id]);
    ++construction.drag_count;
    mark_building_cleared(id, preview);
    // Also while the rectangle is only shown; the sound is not begun again while it plays.
    play_ui_effect(UiEffect::ClearBuilding);
    if (is_agora_stall_type(buildings[id].type)) return;
    for_each_part(get_building_root_part(id),
                  [preview](Building& part) { mark_building_cleared(building_id_of(part), preview); });
}

void clear_ramp_road(int tile, bool preview) {
    if (is_quake_rock(tile) || !terrain_has(tile, TERRAIN_RAMP) || !terrain_has(tile, TERRAIN_ROAD)) return;
    ++construction.drag_count;
    if (preview) return;
    grids.terrain[tile] &= kSurvivesClearing;
    reapply_cliff_image(tile);
}

void clear_bridge(int tile, bool preview) {
    if (!is_bridge_tile(tile)) return;
    if (!preview && unmark_bridge(tile) > 0) return show_popup_message(ADVICE_PEOPLE_ON_BRIDGE);
    if (military.enemy_strength != 0) return show_popup_message(ADVICE_ENEMY_GUARDS_BRIDGE);
    if (!request.may_clear_bridge) return;
    walk_bridge(tile, preview, false);
    ++construction.drag_count;
}

void clear_terrain(int tile, bool preview) {
    const bool is_ramp = terrain_has(tile, TERRAIN_RAMP);
    if (!is_ramp || terrain_has(tile, TERRAIN_ROAD)) ++construction.drag_count;
    grids.terrain[tile] &= kSurvivesClearing;
    if (is_ramp) reapply_cliff_image(tile);
    finish_tile(tile);
    if (!preview) grids.tile_marks[tile] &= ~MARK_QUAKE;
}

// Returns how far beyond the tile the images may have changed.
int clear_tile(int x, int y, int tile, bool preview) {
    const TerrainFlags flags = grids.terrain[tile] & BLOCKS_BUILDING;
    const int id = building_to_clear(tile);
    if (id != 0 && ((flags & TERRAIN_BUILDING) || grids.building_id[tile] == 0)) {
        if (LinearStructure* structure = linear_structure_of(buildings[id].type)) {
            structure->remove_at(preview, x, y);
            return kReachOfAvenue;
        }
        if (!may_be_cleared(id, preview)) return 0;
        clear_building(id, preview);
    } else if (flags == 0 || (flags & TERRAIN_LAVA)) {
        return 0;
    } else if (flags & (TERRAIN_ROCK | TERRAIN_BLOCKED | TERRAIN_REGROWING | TERRAIN_MARSH)) {
        clear_ramp_road(tile, preview);
        return 0;
    } else if (flags & TERRAIN_WATER) {
        clear_bridge(tile, preview);
        return 0;
    } else {
        clear_terrain(tile, preview);
    }
    return !preview && (flags & (TERRAIN_BUILDING | TERRAIN_ROAD)) ? kReachOfBuilding : 0;
}

void refresh_cleared_images(TileRect area, int reach) {
    const TileRect around = area.grown(reach);
    const int side = std::max(area.width(), area.height()) + 2;
    rebuild_ground_images(area, false, true);
    if (reach == kReachOfBuilding) rebuild_ground_images(around, true, false);
    refresh_meadow_images_rect(around);
    refresh_marsh_images_rect(around);
    refresh_beach_images_rect(around);
    refresh_quake_rock_images_rect(around);
    refresh_road_images_around(area.x0, area.y0, side + reach + 1);
    refresh_road_images_rect(around);
    refresh_rubble_images_rect(around);
    rebuild_garden_images();
    refresh_lava_images_rect(around);
    refresh_wall_images_around(area.x0, area.y0, side);
    refresh_water_images_rect(area, false);
}

void finish_clearing(TileRect area) {
    for (LinearStructure* structure : {&boulevard, &avenue}) {
        structure->remove_isolated_sections();
        structure->refresh();
    }
    refresh_road_images_rect(area.grown(1));
    recompute_terrain_rect(whole_map());
    recompute_ship_water_grid();
    recompute_land_routes();
    recompute_wall_walk_grid();
    refresh_build_availability();
    refresh_overseer_buttons();
    storage_relink_all();
    request_redraw();
}

// The clearing is charged before the answer comes, by what its preview counts.
void ask(int question, void (*on_answer)()) {
    apply_drag_area(true, request.area);
    take_back_clearing_preview();
    open_message_box(question, on_answer, 2);
}

}  // namespace

void take_back_clearing_preview() {
    release_undo_marks();
    restore_building_ids_from_backup();
    restore_ground_from_backup();
}

void apply_drag_area(bool preview, TileRect area) {
    construction.drag_count = 0;
    take_back_clearing_preview();
    area = area.clamped();
    int reach = 0;
    for_each_tile(area, [&](int x, int y, int tile) { reach = std::max(reach, clear_tile(x, y, tile, preview)); });
    refresh_cleared_images(area, reach);
    if (!preview) finish_clearing(area);
}

void start_clearing(bool preview, int x1, int y1, int x2, int y2) {
    request = {TileRect::between(x1, y1, x2, y2)};
    if (preview) return apply_drag_area(true, request.area);

    request.agora_pending = any_tile(request.area, [](int, int, int tile) {
        const int id = grids.building_id[tile];
        return id != 0 && !is_agora_stall_type(buildings[id].type) && is_in_working_agora(id);
    });
    if (any_tile(request.area,
                 [](int, int, int tile) { return is_monument_type(buildings[building_to_clear(tile)].type); })) {
        ask(kAskAboutMonument, confirm_drag_a);
    } else if (any_tile(request.area, [](int, int, int tile) { return is_bridge_tile(tile); })) {
        ask(kAskAboutBridge, confirm_drag_b);
    } else if (request.agora_pending) {
        ask(kAskAboutAgora, confirm_drag_c);
    } else {
        apply_drag_area(false, request.area);
    }
}

}  // namespace orvo
