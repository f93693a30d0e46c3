#include "game/map/construction/placement.h"

#include <optional>

#include "game/economy/buildings/type_info.h"
#include "game/economy/finance.h"
#include "game/economy/models.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/backup.h"
#include "game/map/construction/bridges.h"
#include "game/map/construction/clearing.h"
#include "game/map/construction/drags.h"
#include "game/map/construction/single_building.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

namespace {

// A tool for testing: it throws a missile at the tile.
constexpr int kProjectileTool = BUILD_TEMP_SMALL5;

template <class Points>
bool any_point_in(const Points& points, TileRect area) {
    for (int i = 0; i < points.size(); ++i) {
        if (points.is_set(i) && area.contains(points.x[i], points.y[i])) return true;
    }
    return false;
}

bool is_herd_animal(int type) { return type == BUILD_SHEEP || type == BUILD_GOAT; }

// The previews of these write into the grids; all others only set marks.
bool previews_in_the_grids(int type) { return type == BUILD_ROAD || type == BUILD_WALL || type == BUILD_GARDENS; }

void take_back_preview(int type) {
    if (type == BUILD_DIG) take_back_clearing_preview();
    if (previews_in_the_grids(type)) restore_ground_from_backup();
    if (type == BUILD_LARGE_BRIDGE) bridge_builder.span_length = 0;
    clear_preview_marks();
}

void refuse(int type, AdviceText advice) {
    take_back_preview(type);
    show_popup_message(advice);
}

// The commits give the number of things that they built, or nothing when they were refused.
std::optional<int> commit_drag(const Drag& drag) {
    const bool minds_points = drag.type == BUILD_ROAD || drag.type == BUILD_HOUSE1 || is_orchard_tree_type(drag.type);
    const bool goes_around_points = drag.type == BUILD_WALL || drag.type == BUILD_GARDENS;
    if ((minds_points || goes_around_points) && drag_covers_reserved_point(drag.x1, drag.y1, drag.x2, drag.y2)) {
        refuse(drag.type, ADVICE_RESERVED_POINT);
        if (minds_points) return std::nullopt;
    }
    run_drag(drag);
    return construction.drag_count;
}

std::optional<int> commit_bridge(TilePos start) {
    find_bridge_span(start.x, start.y);
    build_bridge();
    if (bridge_builder.span_length < 1) {
        show_popup_message(ADVICE_NEEDS_SHORE);
        return std::nullopt;
    }
    refresh_road_images_rect(TileRect::around(start.x, start.y, bridge_builder.span_length));
    return bridge_builder.span_length;
}

std::optional<int> commit(const Drag& drag) {
    if (is_drag_built(drag.type)) return commit_drag(drag);
    if (drag.type == BUILD_LARGE_BRIDGE) return commit_bridge({drag.x2, drag.y2});
    if (drag.type == BUILD_DIG) {
        start_clearing(false, drag.x1, drag.y1, drag.x2, drag.y2);
        return construction.drag_count;
    }
    // The editor's tools have done their work before the release.
    if (construction.footprint_size == 0) return 0;
    return place_single_building(drag.type, {drag.x1, drag.y1}, {drag.x2, drag.y2}) ? std::optional(1) : std::nullopt;
}

int preview(const Drag& drag) {
    if (is_drag_built(drag.type)) {
        run_drag(drag);
        return construction.drag_count;
    }
    if (drag.type == BUILD_DIG) {
        start_clearing(true, drag.x1, drag.y1, drag.x2, drag.y2);
        return construction.drag_count;
    }
    if (drag.type == BUILD_LARGE_BRIDGE) {
        find_bridge_span(drag.x2, drag.y2);
        return std::max(bridge_builder.span_length, 1);
    }
    preview_single_building(drag.type, {drag.x2, drag.y2});
    return 1;
}

void finish_construction(int type, TilePos end) {
    recompute_land_routes();
    recompute_wall_walk_grid();
    alarm_companies_near(end);
    finance_spend_construction(construction.build_cost);
    // A clearing can be undone once the sweep has removed its buildings.
    if (type != BUILD_DIG) arm_undo();
    compute_view_occlusion();
    if (!is_monument_type(type)) return;
    construction.build_type = BUILD_NOTHING;
    refresh_build_availability();
    refresh_overseer_buttons();
}

}  // namespace

bool drag_covers_reserved_point(int x1, int y1, int x2, int y2) {
    const TileRect area = TileRect::between(x1, y1, x2, y2);
    return any_point_in(scenario.killer_points, area) || any_point_in(scenario.prey_points, area);
}

void preview_construction(int x1, int y1, int x2, int y2, int type) {
    construction.preview_cost = 0;
    if (type == BUILD_NOTHING || is_too_deep_in_debt()) return;
    clear_preview_marks();
    construction.footprint_size = building_type_info(type).size;
    construction.preview_cost = building_model_value(type, MODEL_COST) * preview({type, x1, y1, x2, y2, true});
}

void cancel_construction_preview() { take_back_preview(construction_undo.undo_type); }

void build_drag_structure(int x1, int y1, int x2, int y2, int type) {
    construction.build_cost = 0;
    popup_showing = false;
    if (type == BUILD_NOTHING) return;
    clear_preview_marks();
    if (type == kProjectileTool) return spawn_projectile_effect(tile_at_view_origin(), {x2, y2});
    if (is_too_deep_in_debt()) return refuse(type, ADVICE_OUT_OF_MONEY);
    if (type != BUILD_DIG && enemy_soldiers_near(x1, y1, x2, y2)) return refuse(type, ADVICE_ENEMY_NEAR);

    const int unit_cost = building_model_value(type, MODEL_COST);
    construction.footprint_size = building_type_info(type).size;
    if (is_herd_animal(type)) {
        if (place_herd_animal(type, {x2, y2})) finance_spend_construction(construction.build_cost = unit_cost);
    } else if (const std::optional<int> count = commit({type, x1, y1, x2, y2, false})) {
        construction.build_cost = unit_cost * *count;
        finish_construction(type, {x2, y2});
    }
}

}  // namespace orvo
