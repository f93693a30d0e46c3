#include "game/shell/save/upgrades.h"

#include <span>
#include <utility>

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/games.h"
#include "game/economy/people/labor.h"
#include "game/figures/figure.h"
#include "game/map/construction/bridges.h"
#include "game/map/construction/stadium.h"
#include "game/map/disasters/landslide.h"
#include "game/map/terrain/regrowth.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/recruits.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_armies.h"
#include "game/scenario/world/world_map.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/log.h"

namespace orvo {
namespace {

constexpr int kRalliedMorale = 80;
constexpr int kFirstGamesMonth = 5;
constexpr int kLastGamesMonth = 7;

void give_monuments_a_rotation() {
    for_each_building([](Building& part) {
        if (is_monument_type(part.type)) part.rotation = part.type == BUILD_PALACE ? part.orientation : 0;
    });
}

// A dock and its house once kept each other's id in the word that is now a timer.
void link_docks_as_parts() {
    for_each_building_of_type(BUILD_DOCK, [](Building& dock) {
        dock.parent_part = 0;
        dock.next_part = std::exchange(dock.kind_timer, 0);
    });
    for_each_building_of_type(BUILD_DOCK_HOUSE,
                              [](Building& house) { house.parent_part = std::exchange(house.kind_timer, 0); });
}

void delete_trade_buildings() {
    for_each_building([](Building& building) {
        if (building.type == BUILD_DOCK || building.type == BUILD_TRADING_POST)
            building_delete(building_id_of(building));
    });
}

// `Count` actions were inserted after action `Last`.
template <int Last, int Count>
void shift_god_actions() {
    for (Figure& figure : all_figures()) {
        if (figure.type == FIG_GOD && figure.action > Last) figure.action = figure.action + Count;
    }
}

void forget_stale_traders() {
    for (WorldCity& place : world_cities) {
        for (std::int16_t& id : place.traders) {
            const FigureType type = figures[id].type;
            if (type != FIG_CARAVAN && type != FIG_TRADESHIP && type != FIG_VAN_FOLLOWER) id = 0;
        }
    }
}

void move_guardian_companies() {
    for (const auto& [from, to] : {std::pair{32, 31}, {33, 32}, {34, 33}, {36, 34}}) {
        if (companies[from].in_use) companies[to] = std::exchange(companies[from], {});
    }
}

void recount_commemoratives() {
    commemorative_counts.fill(0);
    for_each_building_of_type(BUILD_COMMEMORATIVE, [](Building& statue) { ++commemorative_counts[statue.sub_type]; });
}

void let_all_gods_woo() { myth_table.position_flag.fill(1); }

void count_production_goals_in_loads() {
    for (ScenarioGoal& goal : goal_list) {
        if (goal.kind == GOAL_PRODUCTION) goal.p3 /= kUnitsPerLoad;
    }
}

void ask_for_one_sanctuary_a_goal() {
    for (ScenarioGoal& goal : goal_list) {
        if (goal.kind == GOAL_SANCTUARY) goal.p3 = 1;
    }
}

void renumber_parts_of(Building& root) {
    const int root_id = building_id_of(root);
    const bool unfinished = monument_progress(root_id) < 100;
    for (int index = 0; index < monument_layout_part_count(root.type); ++index) {
        Building& part = buildings[root_id + index];
        if (part.type != root.type) return;
        part.unfinished_monument = unfinished;
        if (std::exchange(part.sub_type, index) != index) log_line("*** Corrected monument sub_type error ***");
    }
}

void renumber_monument_parts() {
    for_each_building([](Building& building) {
        if (!is_monument_type(building.type)) {
            building.unfinished_monument = 0;
        } else if (building.parent_part == 0) {
            renumber_parts_of(building);
        }
    });
}

void mark_summoned_heroes_paid() {
    for (int hero = 0; hero < HERO_COUNT; ++hero) {
        check_hero_requirements(hero);
        if (heroes[hero].all_met && heroes[hero].summoned) heroes[hero].paid = 1;
    }
}

void relink_monsters() {
    for (const Figure& figure : all_figures()) {
        if (figure.is_alive() && figure.type == FIG_MONSTER) refresh_monster_params(figure.id());
    }
}

// Routed companies could once stay routed for good.
void rally_companies_at_peace() {
    if (city.months_without_invasion < 2 || city.months_to_invasion < 2 || is_invasion_under_way()) return;
    for (int id = kFriendlyCompanies.first; id < kFriendlyCompanies.last; ++id) {
        Company& company = companies[id];
        if (!company.in_use) continue;
        company.commandable = 1;
        company.reserved_114 = 0;
        company.move_counter &= 0xFF;
        company_add_morale(id, kRalliedMorale);
    }
}

void derive_games_season() {
    const bool begun = scenario.has_games() && calendar.year >= scenario.start_year + scenario.games_delay;
    games.games_on = begun && calendar.month >= kFirstGamesMonth && calendar.month <= kLastGamesMonth;
}

void derive_armies_in_land() {
    const WorldRanking ranking = rank_world_cities();
    for (WorldCity& place : world_cities) {
        const bool foreign = place.kind > CITY_COLONY && place.kind != CITY_PARENT;
        place.army_steps = foreign && ranking[world_cities.id_of(place)].soldiers > 0;
    }
}

struct Upgrade {
    int since;  // the first version that does not need it
    void (*run)();
};

constexpr int kAlways = INT32_MAX;

// In the order in which they must run.
constexpr Upgrade kGameUpgrades[] = {
    {203, reset_world_cities},
    {204, give_monuments_a_rotation},
    {205, link_docks_as_parts},
    {206, delete_trade_buildings},
    {207, shift_god_actions<43, 3>},
    {208, shift_god_actions<36, 3>},
    {209, forget_stale_traders},
    {210, shift_god_actions<28, 3>},
    {211, shift_god_actions<25, 1>},
    {212, move_guardian_companies},
    {213, reset_editor_goal_progress},
    {213, goods_tables_clear},
    {214, recount_commemoratives},
    {218, let_all_gods_woo},
    {kAlways, myth_apply_to_gods},
    {216, clamp_editor_goal_count},
    {216, renumber_old_messages},
    {217, [] { city.defeat_phrase = -1; }},
    {219, reset_alert_locations},
    {220, rebuild_bridges},
    {225, scan_landslide_sites},
    {223, [] { labor_priorities_reset(true); }},
    {kAlways, [] { labor_priorities_reset(false); }},
    {224, count_production_goals_in_loads},
    {226, ask_for_one_sanctuary_a_goal},
    {227, build_all_world_routes},
    {229, flag_vegetation_as_scrub},
    {kAlways, [] { rebuild_world_trade_tables(false); }},
    {230, renumber_monument_parts},
    {231, expand_goal_kind11},
    {232,
     [] {
         for (HeroState& hero : heroes) hero.quest_value = -1;
     }},
    {233, [] { city.overseer_enabled.fill(1); }},
    {234, [] { city.world_map_allowed = 1; }},
    {235, [] { city.stadium_present = stadium_exists(); }},
    {235, mark_summoned_heroes_paid},
    {236, relink_monsters},
    {237, rally_companies_at_peace},
    {238, [] { city.peak_military_strength = sum_military_strength().with_ships; }},
    {240, derive_games_season},
    {241, agora_fix_vendor_orders},
    {241, realign_effect_tiles},
    {242, agora_unify_food_orders},
    {244, derive_armies_in_land},
};

constexpr Upgrade kMapUpgrades[] = {
    {218, let_all_gods_woo},
    {kAlways, myth_apply_to_gods},
    {219, reset_alert_locations},
    {kAlways, rebuild_active_event_list},
    {216, clamp_editor_goal_count},
    {225, scan_landslide_sites},
    {225,
     [] {
         for (WorldCity& place : world_cities) place.routes_shown = 1;
     }},
    {227, build_all_world_routes},
    {229, flag_vegetation_as_scrub},
    {231, expand_goal_kind11},
};

void run_upgrades(std::span<const Upgrade> upgrades, int version) {
    for (const Upgrade& upgrade : upgrades) {
        if (version < upgrade.since || upgrade.since == kAlways) upgrade.run();
    }
}

}  // namespace

void upgrade_loaded_game(int version) { run_upgrades(kGameUpgrades, version); }

void upgrade_loaded_map(int version) { run_upgrades(kMapUpgrades, version); }

}  // namespace orvo
