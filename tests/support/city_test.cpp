#include "tests/support/city_test.h"

#include <stdexcept>

#include "game/economy/city.h"
#include "game/economy/trade/traders.h"
#include "game/map/map_geometry.h"
#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/app/frame.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/app/program.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/scenario_start.h"
#include "platform/headless/headless.h"

namespace orvo {
namespace {

SettingsBlock settings_at_start;

void reset_program_state() {
    settings = settings_at_start;
    settings.difficulty = DIFFICULTY_NORMAL;
    settings.custom_game = 1;
    play_mode = PLAY_SINGLE_MAP;
    mission_start_save_state = START_SAVE_SUPPRESSED;
    quit_requested = editor_active = debug_mode_flag = false;
    freeze_flag = desirability_override_flag = free_construction_mode = false;
    modal_box_responder = nullptr;
    keyboard = {};
    mouse = {};
    pointer_input = {{screen_width / 2, screen_height / 2}};
    platform::headless::set_event_source(nullptr);
    platform::headless::reset_input();
    random_seed();
    load_building_model();
    load_figure_model();
    load_tax_sentiment_model();
    load_monster_behaviour();
}

// What a map file would bring: no events, goals or gods, and a world of the player's city alone.
void make_flat_map(int funds) {
    scenario = {};
    create_empty_map(MAP_112);
    scenario.initial_funds = funds;
    scenario.games_delay = kNoGames;
    scenario.last_colony = -1;
    scenario.allowed.fill(1);
    const int middle = map_height / 2;
    scenario.entry_point.set({row_first_x[middle] + 1, middle});
    scenario.exit_point.set({row_end_x[middle] - 2, middle});

    event_list_init();
    goal_list = {};
    myth_table_init();
    god_records_construct();
    good_prices = kStartPrices;
    reset_world_map();
    world_slots[0].kind = SLOT_CITY;
    world_slots[0].state = kSlotPlaced;
    world_cities[0].used = 1;
    world_cities[0].kind = CITY_PLAYER;
    for (int i = 0; i < world_cities[0].own_goods.size(); ++i) world_cities[0].own_goods[i] = GOOD_NONE + 1 + i;
    count_world_map_slots();
}

}  // namespace

void start_game_for_tests() {
    static const bool started = [] {
        const bool running = start_up("") == StartResult::Started;
        settings_at_start = settings;
        return running;
    }();
    if (!started) throw std::runtime_error("the game does not start; is its content packed?");
}

void CityTest::SetUp() {
    start_game_for_tests();
    reset_program_state();
    reset_game_state();
    make_flat_map(kFunds);
    finish_map_load();
    init_scenario_view();
    city.overseer_enabled.fill(1);
    city.world_map_allowed = 1;
    set_up_mission();
    open_screen(ScreenId::City);
}

void CityTest::run_ticks(int count) {
    for (int i = 0; i < count; ++i) run_tick();
}

void CityTest::run_frames(int count) {
    for (int i = 0; i < count; ++i) run_loop_pass();
}

}  // namespace orvo
