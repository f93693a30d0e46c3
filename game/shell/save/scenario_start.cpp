#include "game/shell/save/scenario_start.h"

#include <algorithm>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage_record.h"
#include "game/economy/trade/traders.h"
#include "game/figures/animals/animal_packs.h"
#include "game/figures/figure.h"
#include "game/figures/map_start_figures.h"
#include "game/figures/routes.h"
#include "game/figures/ships/flotsam.h"
#include "game/map/construction/tool.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/ground_images.h"
#include "game/myth/army/company.h"
#include "game/myth/army/invasion/invasion_ai.h"
#include "game/myth/monsters/monster.h"
#include "game/scenario/campaign/adventure.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/difficulty_tables.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/text_fields.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/saved_games.h"

namespace orvo {

MissionFeatures mission_features;

namespace {

constexpr Slots<int, kMapPresetCount> kPresetSides = {{56, 84, 112, 140, 170, 226}};

constexpr int kFirstViewColumn = 109;
constexpr int kFirstViewRow = 218;
constexpr int kNoTimeLimitYears = 1'000'000;
constexpr int kLastEpisodeWithoutWorldMap = 4;

constexpr int kNewMapFunds = 1000;
constexpr int kNewMapYear = -500;
constexpr int kNewMapTitleText = 37;
constexpr int kNewMapDescriptionText = 38;

std::string path_of_map(std::string_view name) { return get_adventure_folder() + replace_file_extension(name, "map"); }

void lay_out_view() {
    build_screen_cell_map(view_rotation);
    compute_minimap_extent();
    layout_city_view();
}

void look_north_at_middle() {
    view_rotation = map_settings.map_orientation = 0;
    map_settings.view_origin_column = kFirstViewColumn;
    map_settings.view_origin_row = kFirstViewRow;
    lay_out_view();
}

void record_player_in_scenario() { set_text(scenario.player_name, text_of(settings.player_name)); }

bool has_river() { return scenario.river_entry.is_set() && scenario.river_exit.is_set(); }

void clear_scenario_points() {
    const auto clear = [](auto&... points) { (points.clear(), ...); };
    clear(scenario.killer_points, scenario.prey_points, scenario.fishing_points, scenario.urchin_points,
          scenario.invasion_points, scenario.disembark_points, scenario.monster_points, scenario.disaster_points,
          scenario.earthquake_point, scenario.entry_point, scenario.exit_point, scenario.river_entry,
          scenario.river_exit);
}

void clear_if_unplayable(auto& points) {
    for (int i = 0; i < points.size(); ++i) {
        if (!is_playable(points.x[i], points.y[i])) points.clear(i);
    }
}

bool start_single_map(std::string_view name) {
    if (!new_game_reset(path_of_map(name))) return false;
    city.overseer_enabled.fill(1);
    city.world_map_allowed = 1;
    return true;
}

void start_adventure_city() {
    record_player_in_scenario();
    load_adventure_city(false);
    city.treasury = scale_funds_by_difficulty(city.treasury);
    settings.custom_game = 0;
}

}  // namespace

bool start_scenario(std::string_view map_name, bool adventure) {
    const SettingsBlock before = settings;
    const PlayMode mode = play_mode;
    clear_view_bookmarks();
    if (adventure || !settings.custom_game) {
        start_adventure_city();
    } else if (!start_single_map(map_name)) {
        return false;
    }
    settings.campaign_episode = before.campaign_episode;
    settings.campaign_index = before.campaign_index;
    settings.previous_episode = before.previous_episode;
    settings.missions_won = before.missions_won & 0xFF;
    play_mode = mode;
    set_up_mission();
    return true;
}

void set_up_mission() {
    const bool in_campaign = !settings.custom_game;
    mission_features = {
        .first_episode_over = !in_campaign || settings.campaign_episode != 0, .unlocked = {}, .pages = {}};
    mission_features.unlocked.fill(1);
    world_map_lock = in_campaign && settings.campaign_episode <= kLastEpisodeWithoutWorldMap;
    refresh_build_availability();
    refresh_overseer_buttons();
    reselect_overseer();
    reset_city_messages();
    city.difficulty = mission_difficulty = settings.difficulty;
}

bool map_file_exists(std::string_view name) {
    return file_exists_with_disc_fallback(replace_file_extension(name, "map"));
}

bool new_game_reset(std::string_view map_path) {
    // The running city is given up only for a map that will load.
    if (!map_path.empty() && !check_map_file(path_of_map(file_name_part(map_path)))) return false;
    reset_game_state();
    const bool started = start_map_or_adventure(map_path);
    record_player_in_scenario();
    commemorative_counts.fill(0);
    return started;
}

void reset_game_state() {
    construction.build_type = BUILD_NOTHING;
    cheat_use_count = 0;
    victory_forced = false;
    mission_outcome = {};
    city_state_reset();
    reset_city_messages();
    reset_alert_locations();
    city_history = {};
    reset_view_and_fields();
    reset_animation_clocks();
    init_city_sounds();
    allow_all_build_entries();
    buildings_clear_all();
    storage_records_clear_all();
    clear_all_figures();
    reset_monsters();
    reset_invasion_ai();
    reset_companies();
    clear_route_store();
    calendar_reset();
    if (!editor_active) return;
    player_world_slot = 0;
    create_empty_map(MAP_140);
    reset_world_map();
    rebuild_world_cities_from_slots();
    trade_ledger_reset();
    reset_map_figures();
}

bool start_map_or_adventure(std::string_view map_path) {
    if (map_path.empty()) {
        return load_adventure_city(false);
    }
    set_text(current_map_name, std::string(file_name_part(map_path)));
    if (!load_map_and_start()) return false;
    init_scenario_view();
    return true;
}

void reset_view_and_fields() {
    clear_debug_selection();
    setup_viewport();
    look_north_at_middle();
    random_warm_up();
    set_up_text_fields();
    layout_popup_messages();
}

bool load_map_and_start() {
    set_text(current_map_name, strip_file_extension(text_of(current_map_name)));
    if (load_map_file(path_of_map(text_of(current_map_name)), false) != FileResult::Ok) return false;
    finish_map_load();
    return true;
}

void finish_map_load() {
    apply_scenario_map_size();
    clear_if_unplayable(scenario.invasion_points);
    set_up_description_field();
    build_screen_cell_map(view_rotation);
    if (editor_active) {
        reset_map_figures();
        if (has_river()) spawn_flotsam(scenario.river_entry.pos(), true);
    }
    spawn_map_ambient_effects();
    spawn_animal_packs();
    after_map_load();
    refresh_whole_map();
    lay_out_view();
    recompute_route_grids();
    compute_view_occlusion();
}

void init_scenario_view() {
    if (!editor_active) spawn_flotsam(scenario.river_entry.pos(), has_river());
    recompute_route_grids();
    if (!scenario.entry_point.is_set()) scenario.entry_point.set({map_width - 1, map_height / 2});
    if (!scenario.exit_point.is_set()) scenario.exit_point = scenario.entry_point;
    city.treasury = city.treasury_at_year_start = scale_funds_by_difficulty(scenario.initial_funds);

    calendar.year = scenario.start_year;
    set_scenario_end_year();

    player_world_slot = scenario.player_map_slot;
    rebuild_world_cities_from_slots();
    trade_ledger_reset();
    reset_world_map_scroll();
    build_city_goods_lists();  // the menu offers workshops by them
    refresh_build_availability();
    refresh_overseer_buttons();
}

void set_scenario_end_year() {
    const int years = find_time_limit_goal().value_or(find_goal_kind13_value().value_or(kNoTimeLimitYears));
    scenario_end_year = scenario.start_year + std::min(years, kNoTimeLimitYears);
}

void create_empty_map(int preset) {
    if (!kPresetSides.holds(preset)) return;
    set_map_size(kPresetSides[preset], kPresetSides[preset]);
    scenario.map_width = map_width;
    scenario.map_height = map_height;
    scenario.map_offset = map_offset;
    scenario.map_row_skip = map_row_gap;
    set_text(scenario.title, text_get(TextGroup::Editor, kNewMapTitleText));
    set_text(scenario.description, text_get(TextGroup::Editor, kNewMapDescriptionText));
    scenario.initial_funds = kNewMapFunds;
    scenario.start_year = kNewMapYear;
    world_cities = {};
    clear_scenario_points();

    clear_map_grids();
    reset_playable_images();
    rebuild_ground_images(whole_map(), false, true);
    view_rotation = 0;
    lay_out_view();
    recompute_route_grids();
    compute_view_occlusion();
    // Set after the layout, so a small map's first view is not yet held within its scroll limits.
    map_settings.map_orientation = 0;
    map_settings.view_origin_column = kFirstViewColumn;
    map_settings.view_origin_row = kFirstViewRow;
}

void apply_scenario_map_size() { set_map_size(scenario.map_width, scenario.map_height); }

void clear_points_outside_playable_area() {
    clear_if_unplayable(scenario.invasion_points);
    clear_if_unplayable(scenario.disaster_points);
}

void recompute_route_grids() {
    block_all_movement_tiles();
    recompute_ship_water_grid();
    recompute_movement_grid();
    recompute_passability_grid();
    recompute_wall_walk_grid();
}

void remove_enemy_figures() {
    for (Figure& figure : all_figures()) {
        if (!figure.is_alive() || !(is_enemy_soldier_type(figure.type) || is_enemy_ship_type(figure.type))) continue;
        figure.mark_removed();
        remove_figure(figure.id());
    }
}

}  // namespace orvo
