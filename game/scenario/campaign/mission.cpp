#include "game/scenario/campaign/mission.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/trade/traders.h"
#include "game/figures/figure.h"
#include "game/map/footprints.h"
#include "game/myth/army/lent_forces.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/scenario/campaign/high_scores.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/goals/goal_sets.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_map.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/display.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"

namespace orvo {

PlayMode play_mode;
int selected_campaign;
int completed_campaign_count;
int chosen_colony_site;

namespace {

constexpr int kBadFileBox = 24;
constexpr int kCannotStartBox = 200;
constexpr std::size_t kGoodsBytes = 19;
constexpr int kMonsterInCityReason = 2;  // in a monster's block of phrases

// What travels from the parent city to a colony and back.
struct CarriedWorld {
    GoodTable prices = good_prices;
    Slots<WorldCity, kWorldCities> cities = world_cities;
    Slots<WorldMapSlot, kWorldSlots> slots = world_slots;
    CityHistoryLog history = city_history;
    int year = calendar.year;
    int month = calendar.month;
    int treasury = city.treasury;

    void restore() const {
        good_prices = prices;
        world_cities = cities;
        world_slots = slots;
        count_world_map_slots();
        city_history = history;
        calendar.year = year;
        calendar.month = month;
        city.treasury = treasury;
    }
};

bool refuse(int box) {
    run_modal_message_box(box, ModalButtons::Ok);
    return false;
}

// The player's place in the campaign and the difficulty just chosen outlast the load.
bool load_parent_city() {
    const SettingsBlock before = settings;
    if (load_saved_game_keep_difficulty(kParentCityFile) != FileResult::Ok) return false;
    settings.campaign_episode = before.campaign_episode;
    settings.previous_episode = before.previous_episode;
    settings.missions_won = before.missions_won;
    const std::string_view name = text_of(scenario.episode.adventure_name);
    if (!is_adventure_name_sound(name)) return refuse(kBadFileBox);
    set_current_adventure(name);
    return true;
}

bool load_own_map(int slot) { return map_offset_of(slot) > 0 ? new_game_reset("") : refuse(kCannotStartBox); }

void take_events(int slot) {
    event_list.events = get_mission_events(slot);
    event_list.count = get_mission_event_count(slot);
    prepare_event_list();
    if (scenario.episode.start_mode != START_NEW_CITY) {
        for (ScenarioEvent& event : listed_events()) shift_event_date(event);
    }
    rebuild_active_event_list();
}

// A later mission starts from the date and the money with which the last one ended.
void start_from_today() {
    scenario.start_year = static_cast<std::int16_t>(calendar.year);
    scenario.initial_funds = city.treasury_at_year_start = city.treasury;
    settings.campaign_index = static_cast<std::int8_t>(scenario.episode.campaign_number - 1);
    settings.campaign_episode = static_cast<std::int8_t>(scenario.episode.mission_number - 1);
    release_companies(-1, true);
}

// What every mission brings with it, whichever city it is played in.
void take_mission(int slot) {
    const ScenarioSettings& stored = get_mission_city_record(slot);
    scenario.episode = stored.episode;
    set_text(scenario.episode.adventure_name, current_adventure_name());
    if (scenario.episode.start_mode != START_NEW_CITY) start_from_today();
    scenario.games_delay = stored.games_delay;
    scenario.allowed = stored.allowed;
    myth_table = get_mission_myth_table(slot);
    myth_apply_to_gods();
    take_events(slot);
    clear_city_messages();
    load_goal_set(is_colony_slot(slot) ? slot - kEpisodeSlots : slot, is_colony_slot(slot));
    for (WorldCity& place : world_cities) place.army_steps = 0;

    const bool tutorial = adventure.state == ADVENTURE_TUTORIAL;
    for (int kind = 0; kind < kOverseerKinds; ++kind)
        city.overseer_enabled[kind] = !tutorial || get_mission_overseer_flag(slot, kind);
    city.world_map_allowed = !tutorial || get_mission_world_map_flag(slot);
    world_map_lock = 0;
    city.difficulty = mission_difficulty = settings.difficulty;
}

// The goods run on into the five spare bytes that follow them in both records.
void take_own_goods(WorldCity& place, const ScenarioSettings& stored) {
    std::memcpy(&bytes_of(place)[offsetof(WorldCity, own_goods)],
                &bytes_of(stored)[offsetof(ScenarioSettings, own_goods)], kGoodsBytes);
}

void relist_goods() {
    clear_city_goods_lists();
    build_city_goods_lists();
}

void take_player_city(WorldCity& home, int slot) {
    const ScenarioSettings& stored = get_mission_city_record(slot);
    take_own_goods(home, stored);
    std::copy_n(stored.quantity.begin(), kGoodsBytes, home.quantity.begin());
    home.buy_list = stored.buy_list;
    home.sell_list = stored.sell_list;
    home.wealth = get_episode_wealth(slot);
    home.military = get_episode_military(slot);
    home.favour = get_episode_favour(slot);
    rebuild_world_trade_tables(false);
    relist_goods();
}

void set_city_kind(WorldCity& place, WorldCityKind kind) {
    place.kind = kind;
    place.shown = 1;
    update_world_city_picture(place);
}

bool begin_new_city(int slot) {
    if (!load_own_map(slot)) return false;
    WorldCity* home = get_world_city(find_player_world_city());
    if (!home) return refuse(kCannotStartBox);
    scenario.start_year = get_mission_city_record(slot).start_year;
    scenario.initial_funds = get_mission_city_record(slot).initial_funds;
    take_mission(slot);
    take_player_city(*home, slot);
    init_scenario_view();
    city_history.count = 0;
    clear_view_bookmarks();
    reset_side_panel_for_new_city();
    return true;
}

bool begin_colony(int slot) {
    if (!load_parent_city()) return false;
    WorldCity* parent = get_world_city(find_player_world_city());
    WorldCity* site = get_world_city(nth_colony(slot - kEpisodeSlots + 1));
    if (!parent || !site) return refuse(kCannotStartBox);
    const auto world = std::make_unique<CarriedWorld>();
    free_world_route_points();
    const auto routes = std::make_unique<decltype(world_routes)>(world_routes);

    if (!load_own_map(slot)) return false;
    world->restore();
    free_world_route_points();
    world_routes = *routes;
    rebuild_world_route_points();
    take_mission(slot);
    take_own_goods(*site, get_mission_city_record(slot));
    parent->status = STATUS_ALLY;
    set_city_kind(*parent, CITY_PARENT);
    set_city_kind(*site, CITY_PLAYER);
    relist_goods();
    init_scenario_view();
    city.treasury = scenario.initial_funds;  // what the parent city has earned is not scaled by the difficulty
    rebuild_world_trade_tables(true);
    clear_view_bookmarks();
    return true;
}

void dismiss_heroes() {
    for_each_building_of_type(BUILD_HEROES_HALL, [](Building& hall) {
        remove_building_footprint(buildings.id_of(hall), hall.x, hall.y);
        building_delete(buildings.id_of(hall));
    });
    recompute_route_grids();
    reset_heroes();
    for (Figure& figure : all_figures()) {
        if (!figure.is_alive()) continue;
        if (figure.type == FIG_HERO) figure.mark_removed();
        if (figure.type != FIG_MONSTER || myth_is_invader_role(figure.kind) || !monster_validate(figure.kind)) continue;
        // A monster that was left alive needs its hero anew.
        const int hero = monster_hero_kind(figure.kind);
        hero_arrival_message(hero, hero_victory_message_id(hero, figure.kind),
                             monster_in_city_block(figure.kind) + kMonsterInCityReason);
    }
}

bool return_to_parent_city(int slot) {
    if (!load_parent_city()) return false;
    WorldCity* home = get_world_city(find_player_world_city());
    if (!home) return refuse(kCannotStartBox);
    take_mission(slot);
    take_player_city(*home, slot);
    settings.previous_episode = static_cast<std::int8_t>(slot);
    set_scenario_end_year();
    dismiss_heroes();
    remove_enemy_figures();
    refresh_build_availability();
    refresh_overseer_buttons();
    mission_start_save_state = START_SAVE_DUE;
    save_mission_start_game();
    return true;
}

// The colony's world, date and money go home to the parent city.
bool hand_colony_over() {
    WorldCity* colony = get_world_city(find_player_world_city());
    WorldCity* parent = get_world_city(find_parent_world_city());
    if (!colony || !parent) return refuse(kCannotStartBox);
    const auto world = std::make_unique<CarriedWorld>();
    if (!load_parent_city()) return false;
    world->restore();
    colony->tribute_mode = TRIBUTE_PAYS;
    set_city_kind(*colony, CITY_COLONY);
    set_city_kind(*parent, CITY_PLAYER);
    rebuild_world_trade_tables(true);
    scenario.last_colony = static_cast<std::int16_t>(world_cities.id_of(*colony));
    return true;
}

}  // namespace

void start_campaign(int campaign) {
    settings.campaign_index = static_cast<std::int8_t>(campaign);
    settings.missions_won = 0;
    settings.campaign_episode = static_cast<std::int8_t>(next_mission(campaign, -1, -1));
    settings.previous_episode = kNoPreviousEpisode;
    chosen_colony_site = 0;
}

bool begin_mission() {
    if (!reload_adventure_package_settings()) return refuse(kBadFileBox);
    audio_stream_close(SoundStream::Voice);
    audio_music_fade_out();
    const int slot = settings.campaign_episode;
    bool started = false;
    switch (get_mission_city_record(slot).episode.start_mode) {
        case START_NEW_CITY: started = begin_new_city(slot); break;
        case START_COLONY: started = begin_colony(slot); break;
        case START_RETURN_TO_PARENT: started = return_to_parent_city(slot); break;
        default: return refuse(kBadFileBox);
    }
    if (started) rebuild_goal_editor_status();
    return started;
}

bool save_parent_city() {
    // The result is that of the city in which the mission was won, which a colony is about to leave.
    record_mission_result();
    const bool from_colony = scenario.is_colony() && !settings.custom_game;
    if (from_colony && !hand_colony_over()) return false;
    scenario.permission_grant = from_colony;
    city.victory_shown = 0;
    if (save_game_file(kParentCityFile, false) != FileResult::Ok) return false;
    clear_mission_end_flags();
    clear_mouse_clicks();
    clear_back_buffer();
    return true;
}

void clear_mission_end_flags() {
    mission_outcome = GOALS_OPEN;
    victory_forced = false;
}

}  // namespace orvo
