#include "game/economy/buildings/access.h"
#include "game/economy/buildings/desirability.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/industry.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/road_networks.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/farms/farms.h"
#include "game/economy/finance.h"
#include "game/economy/games.h"
#include "game/economy/people/evolution.h"
#include "game/economy/people/health.h"
#include "game/economy/people/housing.h"
#include "game/economy/people/immigration.h"
#include "game/economy/people/labor.h"
#include "game/economy/people/population.h"
#include "game/economy/people/sentiment.h"
#include "game/economy/storage/food.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/economy/storage/workshops.h"
#include "game/economy/trade/partners.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/animals/herding.h"
#include "game/figures/walkers/crime.h"
#include "game/map/construction/undo.h"
#include "game/map/rings.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/regrowth.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/rally_points.h"
#include "game/myth/army/recruits.h"
#include "game/myth/army/war_footing.h"
#include "game/myth/gods/god.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_armies.h"
#include "game/scenario/world/world_goods.h"
#include "game/scenario/world/world_passes.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"

// The order of the steps in this file is fixed: later ones read what earlier ones wrote.

namespace orvo {
namespace {

constexpr int kSavedWordAfterReset = 16;
constexpr int kGamesMonth = 5;
constexpr int kMidYearMonth = 6;
constexpr int kMidMonthDay = 8;
constexpr int kDaysBetweenRelationSteps = 4;
constexpr const char* kAutosaveName = "last.sav";

void update_recruits_and_world_armies() {
    if (!is_invasion_under_way()) {
        city.palace_attacker = city.last_attacker = kNoAttacker;
        recruits_update();
    }
    check_world_armies();
}

void update_levies() {
    if (!is_invasion_under_way()) levies_update();
}

void update_labor() {
    labor_collect_demand();
    labor_update_shortage();
    labor_update_buildings();
}

struct TickJob {
    int tick;
    void (*run)();
};

// The day's work is spread over its ticks, so that no frame stalls.
constexpr TickJob kTickJobs[] = {
    {1, refresh_city_summaries},
    {3, request_minimap_redraw},
    {4, debt_counters_clear},
    {5, [] { update_companies(false); }},
    {6, disease_daily_step},
    {7, road_networks_update},
    {9, count_triremes},
    {10, buildings_recount_highest},
    {11, population_track_peak},
    {12, buildings_update_access},
    {13, update_recruits_and_world_armies},
    {14, update_levies},
    {16, stock_totals_recount},
    {17, food_totals_recount},
    {20, buildings_update_industry},
    {20, regrow_terrain_tick},
    {21, buildings_update_entry_connection},
    {22, houses_update_capacity},
    {23, immigration_update},
    {24, houses_evict_overcrowding},
    {25, update_labor},
    {28, houses_update_water},
    {29, [] { update_companies(true); }},
    {30, request_minimap_redraw},
    {31, walker_pass},
    {32, trade_step},
    {32, monuments_check_completion},
    {33, city_count_buildings},
    {33, ratings_update},
    {35, houses_decay_coverage},
    {36, houses_update_culture},
    {37, desirability_update},
    {37, apply_terrain_desirability},
    {38, buildings_update_desirability_value},
    {39, houses_evolve_pass},
    {40, buildings_sweep_states},
    {43, buildings_burn_step},
    {44, buildings_fire_collapse_risk},
    {45, spawn_criminals},
    {45, decay_service_trails},
    {48, houses_decay_tax_coverage},
    {49, keep_herd_sizes},
};

void close_month() {
    request_redraw();
    orchard_season_end();
    calendar.day = kLastDayOfMonth;
    city.immigrants_this_month = 0;
    city.thefts = city.vandal_attacks = 0;
    city.muggings = 0;

    health_update_target();
    finance_collect_taxes();
    finance_pay_wages();
    debt_warning_check();
    city_month_statistics_roll();
    build_city_goods_lists();
    food_consume_monthly();
    resolve_army_battles();
    process_events();
    countdown_month_timer();
    countdown_message_cooldowns();
    refresh_all_road_images();
    recompute_movement_grid();
    sort_city_messages();
}

void begin_year() {
    calendar.month = 0;
    autosave_block_flag = false;
    cancel_pending_undo();
    ++calendar.year;
    births_deaths_enable();
    finance_year_roll();
    clear_world_traded_amounts();
    random_next();
    finance_yearly_totals();
}

void begin_month() {
    calendar.day = 0;
    if (++calendar.month == kGamesMonth) games_schedule();
    deliveries_recount();
    if (calendar.month >= kMonthsPerYear) begin_year();
    if (calendar.month == 0 || calendar.month == kMidYearMonth) run_world_cities_half_yearly();
    population_history_record();
    if (!autosave_block_flag && settings.autosave_on == 1)
        save_game_file(get_profile_dir_path() + '\\' + kAutosaveName, true);
    if (!scenario.is_colony()) ++scenario.elapsed_months;
    check_scenario_outcome();
    ++scenario.month_counter;
}

// The invasion that will come first; of two in one month, the later in the list.
const ScenarioEvent* next_invasion() {
    const ScenarioEvent* nearest = nullptr;
    for (const ScenarioEvent* event = find_next_invasion_event(nullptr, false); event;
         event = find_next_invasion_event(event, false)) {
        if (!is_event_time_left(*event)) continue;
        if (!nearest || get_event_months_left(*event) <= get_event_months_left(*nearest)) nearest = event;
    }
    return nearest;
}

void forecast_invasion() {
    const ScenarioEvent* invasion = next_invasion();
    // Codes 1..8 name the land points (8 any one of them), codes 9..16 the points at sea.
    city.forecast_invasion_point =
        invasion ? choose_invasion_point(invasion->city, invasion->city > kLandInvasionPoints) : -1;
    city.months_without_invasion = is_invasion_under_way() ? 0 : city.months_without_invasion + 1;
    update_rally_points();

    // This goes by last month's forecast: an enemy who was one month away lands now.
    if (auto_defence) {
        if (city.months_to_invasion == 1) {
            war_footing_begin();
        } else if (city.months_without_invasion == 1 && city.war_footing) {
            war_footing_end();
        }
    }
    city.months_to_invasion = invasion ? get_event_months_left(*invasion) : kNoInvasionMonths;
}

void update_opinions() {
    sentiment_update();
    previous_housing_rating_class = city.housing_rating_class;
    compute_housing_rating_class();
}

void track_peak_military_strength() {
    city.peak_military_strength = std::max(city.peak_military_strength, sum_military_strength().with_ships);
}

void run_job_of_the_day() {
    switch (calendar.day) {
        case 2:
            if (calendar.month == 0) run_world_cities_tribute();
            run_world_cities_monthly_step();
            break;
        case 3: advise_city_event(previous_housing_rating_class); break;
        case 4: track_peak_military_strength(); break;
        case 5: god_month_pass(); break;
        case 7: run_random_city_action(); break;
        case 12: run_world_cities_monthly(); break;
        default: break;
    }
}

void begin_day() {
    constexpr int kHeroAdviceDay = 6;

    ++calendar.day;
    ++calendar.total_days;
    health_step();
    if (disease_outbreak_roll()) {
        disease_start_outbreak();
        disease_post_messages();
    }

    if (calendar.day >= kDaysPerMonth) {
        close_month();
        begin_month();
    } else if (mission_outcome != 0 && current_screen == ScreenId::City) {
        check_scenario_outcome();
    }

    update_supply_figures();
    if (calendar.day == 0) forecast_invasion();
    if (calendar.day == 0 || calendar.day == kMidMonthDay) update_opinions();
    run_job_of_the_day();
    god_day_step();
    if (calendar.day == kHeroAdviceDay) advise_hero_ready();
    if (calendar.day % kDaysBetweenRelationSteps == 0) run_world_cities_relation_step();
    god_daily_countdowns();
    orchard_tending_decay();
}

}  // namespace

Calendar calendar;
std::int32_t calendar_saved_word;

void calendar_reset() {
    calendar = {};
    calendar.year = kNewGameYear;
    calendar_saved_word = kSavedWordAfterReset;
    relocated_building_count = lost_building_count = 0;
    highest_building_id_ever = 0;
}

void refresh_city_summaries() {
    labor_distribute();
    labor_update_buildings();
    finance_project_taxes();
    finance_project_wages();
    finance_yearly_totals();
    main_complaint_refresh();
    ratings_update();
    food_totals_recount();
    recount_companies();
}

void simulation_tick() {
    for (const TickJob& job : kTickJobs) {
        if (job.tick == calendar.tick) job.run();
    }
    if (++calendar.tick < kTicksPerDay) return;
    calendar.tick = 0;
    begin_day();
}

}  // namespace orvo
