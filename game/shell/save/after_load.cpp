#include <algorithm>
#include <numeric>
#include <utility>

#include "game/economy/buildings/access.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/road_networks.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/games.h"
#include "game/economy/people/sentiment.h"
#include "game/economy/storage/food.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/searches.h"
#include "game/economy/storage/storage.h"
#include "game/economy/storage/workshops.h"
#include "game/economy/trade/partners.h"
#include "game/figures/figure_table.h"
#include "game/figures/map_start_figures.h"
#include "game/figures/routes.h"
#include "game/map/after_load.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/disasters/disasters.h"
#include "game/map/editor/brush.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/regrowth.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/rally_points.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/save/chunk_tables.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"
#include "game/shell/save/upgrades.h"

namespace orvo {
namespace {

constexpr int kLastRotation = 6;

void reload_models() {
    load_building_model();
    load_figure_model();
    load_tax_sentiment_model();
    load_monster_behaviour();
}

// By the rotation in which it is the front edge: south-east, south-west, north-west, north-east. Each also takes the
// heights of those before it, beginning with the second.
void compute_edge_heights() {
    std::uint8_t own[4] = {};
    for (int y = 0; y < map_height; ++y) {
        const bool southern = y >= map_height / 2;
        std::uint8_t& west = own[southern ? 1 : 2];
        std::uint8_t& east = own[southern ? 0 : 3];
        west = std::max(west, grids.height[tile_index(row_first_x[y], y)]);
        east = std::max(east, grids.height[tile_index(row_end_x[y] - 1, y)]);
    }
    std::uint8_t highest = 0;
    for (const int edge : {1, 2, 3, 0}) view_edge_heights[edge] = highest = std::max(highest, own[edge]);
}

void show_player_world_city() {
    if (WorldCity* place = get_world_city(find_player_world_city())) {
        place->shown = 1;
        place->set_flag(CITY_FLAG_HIDDEN, false);
    }
}

void recount_granary_space() {
    for_each_building_of_type(BUILD_GRANARY, [](Building& granary) {
        const int stored = std::accumulate(&granary.stock[GOOD_NONE + 1], &granary.stock[kStoredGoodCount], 0);
        granary.stock[kGranaryFreeSpaceSlot] = std::max(0, storage_capacity(BUILD_GRANARY) - stored);
    });
}

void refresh_world_map() {
    refresh_world_slot_sprites();
    refresh_world_slot_images();
}

// What the player was in the middle of belongs to the city that is gone.
void drop_work_in_hand() {
    cancel_pending_undo();
    construction.build_type = BUILD_NOTHING;
    construction.press_active = false;
    company_selection_clear();
    rally_points_stale = true;
}

void rebuild_map_and_view() {
    if (view_rotation < 0 || view_rotation > kLastRotation || view_rotation % 2 != 0) view_rotation = 0;
    map_settings.map_orientation = view_rotation;
    boulevard.find_building();
    avenue.find_building();
    rebuild_map_after_load();
    build_disaster_zones(false);
    refresh_whole_map();
    compute_terrain_depth(whole_map());
    build_screen_cell_map(view_rotation);
    compute_edge_heights();
    compute_minimap_extent();
    layout_city_view();
    recompute_route_grids();
    compute_view_occlusion();
    request_minimap_redraw();
    request_redraw();
    top_bar_dirty = true;
}

void rederive_city() {
    validate_route_store();
    road_networks_update();
    buildings_update_entry_connection();
    storage_recount_highest();
    refresh_build_availability();
    refresh_overseer_buttons();
    layout_popup_messages();
    init_city_sounds();
    sort_city_messages();
    buildings_after_load();
    deliveries_recount();
    count_enemy_ships();
    refresh_world_map();
    city.warship_wharf_count = count_warship_wharves();
    recount_granary_space();
    build_city_goods_lists();
    trade_table_reset();
    buildings_recount_highest();
    open_world_map();
    reselect_overseer();
    init_message_list_panel();
    load_ambient_set(scenario.episode.mission_number);
    rebuild_active_event_list();
    rebuild_goal_editor_status();
    show_player_world_city();
    stock_totals_recount();
    reset_scratch_event();
    if (settings.custom_game) world_map_lock = 0;
}

void prepare_terrain() {
    grids.terrain_image.fill(0);
    scenario.load_marker = 0;
    terrain_depth_params_restore();
    build_disaster_zones(true);
    grids.regrowth.fill(kFullyGrown);
    regrow_terrain_tick();
    compute_terrain_depth(whole_map());
}

void prepare_world() {
    prepare_event_list();
    sort_city_messages();
    reset_world_cities();
    god_records_reset();
    refresh_world_map();
    for (WorldCity& place : world_cities) place.trade_open = 1;
    compute_minimap_extent();
    city.warship_wharf_count = count_warship_wharves();
    clear_city_goods_lists();
    open_world_map();
}

void forget_last_city() {
    boulevard.delete_building();
    avenue.delete_building();
    build_permission_counters.fill(0);
    clamp_scenario_value();
    number_myth_records();
    reset_heroes();
    games.outcome = {};
    games.holder = 0;
    games.games_on = 0;  // the games that the last city was holding are not this map's
    load_ambient_set(scenario.episode.mission_number);
    prepared_advice_text.fill(0);
    walker_ban_days.fill(0);
    reset_editor_goal_progress();
    goods_tables_clear();
    drop_work_in_hand();
    sort_city_messages();
}

}  // namespace

void after_game_load() {
    unload_optional_sprite_sets();
    grids.terrain_image.fill(0);
    apply_scenario_map_size();
    player_world_slot = scenario.player_map_slot;
    drop_work_in_hand();
    music_state_reset();
    rebuild_figure_ids();
    refresh_figure_images(true);
    reload_models();
    clamp_scenario_value();
    number_myth_records();
    upgrade_loaded_game(std::exchange(file_version, kFileVersion));
    update_supply_figures();
    compute_housing_rating_class();
    clear_points_outside_playable_area();
    city_recount_buildings();
    ratings_update();
    rebuild_map_and_view();
    rederive_city();
}

void after_map_load() {
    unload_optional_sprite_sets();
    prepare_terrain();
    prepare_world();
    forget_last_city();
    upgrade_loaded_map(std::exchange(file_version, kFileVersion));
    height_tools.heights_edited = height_tools.ramps_edited = false;
    map_edited = false;
    show_player_world_city();
    compute_housing_rating_class();
    compute_edge_heights();
    music_state_reset();
}

void clear_city_goods_lists() {
    city_goods_list = {};
    city_food_list = {};
    city.good_was_listed.fill(0);
}

}  // namespace orvo
