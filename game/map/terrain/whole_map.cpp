#include "game/economy/building.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/figures/military/wall_guards.h"
#include "game/map/construction/bridges.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/searches/area_queries.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

EntryExitMarkers entry_exit_markers;

namespace {

constexpr int kMarkerReach = 9;
constexpr int kFirstEntryImage = 0;
constexpr int kFirstExitImage = 4;

// The way that one walks into the map from a point on its border.
std::optional<int> way_in_from(TilePos point) {
    if (point.x == 0) return DIR_E;
    if (point.x == map_width - 1) return DIR_W;
    if (point.y == 0) return DIR_N;
    if (point.y == map_height - 1) return DIR_S;
    return std::nullopt;
}

std::optional<TilePos> place_marker(TilePos point, int first_offset) {
    const std::optional<int> side = way_in_from(point);
    for (int margin = 1; side && margin <= kMarkerReach; ++margin) {
        const std::optional<TilePos> place = rect_has_empty_cell(point.x, point.y, 1, margin, tile_index(point));
        if (!place) continue;
        const int facing = ((*side + view_orientation()) & 7) / 2;
        grids.terrain[tile_index(*place)] |= TERRAIN_ROCK;
        set_tile_image(tile_index(*place), first_image(ImageGroup::EntryExitMarker) + first_offset + facing);
        return place;
    }
    return std::nullopt;
}

void remove_markers() {
    for (const int tile : {entry_exit_markers.entry_tile, entry_exit_markers.exit_tile}) {
        if (tile > 0) grids.terrain[tile] &= ~TERRAIN_ROCK_MASK;
    }
    entry_exit_markers = {};
}

void forget_missing_buildings() {
    for (std::int16_t& id : grids.building_id) {
        if (id != 0 && buildings[id].type == BUILD_NOTHING) id = 0;
    }
}

}  // namespace

void update_entry_exit_markers(bool remove) {
    if (remove) return remove_markers();
    EntryExitMarkers& markers = entry_exit_markers;
    if (const auto place = place_marker(scenario.entry_point.pos(), kFirstEntryImage)) {
        markers.entry_x = place->x;
        markers.entry_y = place->y;
        markers.entry_tile = tile_index(*place);
    }
    if (const auto place = place_marker(scenario.exit_point.pos(), kFirstExitImage)) {
        markers.exit_x = place->x;
        markers.exit_y = place->y;
        markers.exit_tile = tile_index(*place);
    }
}

void refresh_whole_map() {
    const TileRect map = whole_map();
    forget_missing_buildings();
    // Otherwise each refresh would leave the last one's markers behind as rocks.
    update_entry_exit_markers(true);
    refresh_quake_rock_images_rect(map);
    rebuild_rock_images();
    refresh_tree_images_rect(map);
    rebuild_garden_images();
    if (!editor_active) update_entry_exit_markers(false);
    rebuild_ground_images(map, false, true);
    // Beaches go first so that meadow and marsh edges see them, and again over what those two changed.
    refresh_beach_images_rect(map);
    refresh_meadow_images_rect(map);
    refresh_marsh_images_rect(map);
    refresh_beach_images_rect(map);
    refresh_water_images_rect(map, false);
    refresh_rubble_images_rect(map);
    refresh_all_road_images();
    rebuild_paved_road_images(map, true);
    refresh_all_wall_images();
    recompute_terrain_rect(map);
    refresh_lava_images_rect(map);
    refresh_regrowing_images_rect(map);
    if (editor_active) refresh_quake_zone_images_rect(map);
}

void rebuild_all_tile_images(int quarter_turns) {
    update_entry_exit_markers(true);
    cancel_pending_undo();
    for (int turn = 0; turn < std::abs(quarter_turns); ++turn) rotate_bridge_pieces(quarter_turns < 0);
    update_draw_anchors();
    refresh_whole_map();
    buildings_after_load();
    boulevard.refresh();
    avenue.refresh();
    recompute_wall_walk_grid();
    relocate_wall_guards();
    compute_minimap_extent();
    // Avenues and boulevards are refreshed once more, with the guards and the view extents in place.
    boulevard.refresh();
    avenue.refresh();
    compute_view_occlusion();
}

}  // namespace orvo
