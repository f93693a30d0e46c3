#include "game/myth/army/invasion/army_spawning.h"

#include <algorithm>
#include <vector>

#include "game/economy/buildings/fire.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/ring_search.h"
#include "game/figures/ships/enemy_ships.h"
#include "game/figures/ships/ship_steps.h"
#include "game/figures/steps.h"
#include "game/map/grids.h"
#include "game/myth/army/army_split.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/army/figure_properties.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

constexpr int kEnemyRuler = 0;
constexpr int kRandomLandPoint = 8;
constexpr int kSoldiersPerWarship = 4;  // of a fleet that no city has sent
constexpr int kNoWarships = 255;

// The city has now known an invasion, even one that is bought off at sea. Until the enemy is ashore it is at peace.
void note_first_invasion() {
    constexpr int kMonthsOfSettledPeace = 2;
    if (city.months_without_invasion >= kNoInvasionMonths) city.months_without_invasion = kMonthsOfSettledPeace;
}

// Ticks that spread an arrival out.
constexpr int kFirstWait = 10;
constexpr int kWaitPerSoldier = 10;
constexpr int kWaitPerCompany = 200;
constexpr int kWaitPerWarship = 25;
constexpr int kWaitPerTransport = 40;

int random_land_start() {
    int points = 0;
    for (int i = 0; i < kLandInvasionPoints; ++i) points += scenario.invasion_points.is_set(i);
    return random_a7() % (points <= 2 ? 2 : points <= 4 ? 4 : kLandInvasionPoints);
}

TilePos or_exit_point(TilePos tile) { return is_on_map(tile.x, tile.y) ? tile : scenario.exit_point.pos(); }

Figure* launch_ship(FigureType type, const Landing& fleet, int wait) {
    Figure* ship = spawn_figure(type, free_water_near(fleet.tile), fleet.facing, kEnemyRuler);
    if (!ship) return nullptr;
    const ScenarioEvent* event = get_event(fleet.event);
    const WorldCity* attacker = event && fleet.event != kScratchEvent ? get_event_world_city(*event) : nullptr;
    ship->kind = attacker ? attacker->picture : 0;
    ship->action_timer = wait;
    ship->ghost = 1;
    ship->army_event = fleet.event;
    return ship;
}

void launch_warships(const Landing& fleet, int count) {
    for (int i = 0; i < count; ++i) {
        Figure* ship = launch_ship(FIG_ENEMY_WARSHIP, fleet, kFirstWait + kWaitPerWarship * i);
        if (!ship) return;
        ship->action = WARSHIP_WAITING;
        ship->ship_byte = calendar.month;
        init_warship_combat(ship->id());
    }
}

void launch_transports(const Landing& fleet, int soldiers) {
    const std::optional<TilePos> disembark_point = draw_disembark_point();
    for (int i = 0; soldiers > 0; ++i, soldiers -= kCompanySize) {
        Figure* ship = launch_ship(FIG_ENEMY_TRANSPORT, fleet, kFirstWait + kWaitPerTransport * i);
        if (!ship) return;
        const TilePos beach = disembark_point
                                  ? *disembark_point
                                  : free_water_near(find_nearest_free_land_tile(ship->tile()).value_or(ship->tile()));
        ship->action = TRANSPORT_WAITING;
        ship->target_x = beach.x;
        ship->target_y = beach.y;
        ship->troops_aboard = 1;
        ship->troop_count = std::min(soldiers, kCompanySize);
        ship->troop_serial = fleet.serial;
        ship->troop_kind = fleet.kind;
        ship->troop_preference = fleet.target_preference;
        init_transport_combat(ship->id());
    }
}

int spawn_fleet(int soldiers, int point, int target_preference, const ScenarioEvent& event, int index) {
    const TilePos tile = or_exit_point(scenario.invasion_points.at(choose_invasion_point(point, true)));
    if (!is_on_map(tile.x, tile.y)) return -1;
    const Landing fleet{tile, facing_from_map_edge(tile), kInvaderKind, target_preference, index, next_army_serial()};
    const int ordered_warships = event.god == kNoWarships ? 0 : event.god;
    launch_warships(fleet, index == kScratchEvent ? soldiers / kSoldiersPerWarship : ordered_warships);
    launch_transports(fleet, soldiers);
    return tile_index(tile);
}

}  // namespace

UnitMix army_unit_mix(int kind) {
    return {enemy_model_value(kind, EnemyUnit::Infantry, PROP_ARMY_SHARE),
            enemy_model_value(kind, EnemyUnit::Archer, PROP_ARMY_SHARE),
            enemy_model_value(kind, EnemyUnit::Horseman, PROP_ARMY_SHARE)};
}

int choose_invasion_point(int point, bool by_sea) {
    const int first = by_sea ? kLandInvasionPoints : 0;
    const int start = !by_sea && point == kRandomLandPoint ? random_land_start() : std::max(point - 1, 0);
    int index = first;
    for (int step = 0; step < kLandInvasionPoints; ++step) {
        index = first + (start + step) % kLandInvasionPoints;
        if (scenario.invasion_points.is_set(index)) break;
    }
    return index;
}

std::optional<TilePos> draw_disembark_point() {
    std::vector<TilePos> points;
    for (int i = 0; i < scenario.disembark_points.size(); ++i) {
        const TilePos point = scenario.disembark_points.at(i);
        if (is_on_map(point.x, point.y)) points.push_back(point);
    }
    if (points.empty()) return std::nullopt;
    return points[random_next() % points.size()];
}

bool prepare_landing_ground(TilePos place) {
    if (!is_on_map(place.x, place.y)) return false;
    const int tile = tile_index(place);
    if (terrain_has(tile, TERRAIN_TREES | TERRAIN_ROCK | TERRAIN_BLOCKED)) return false;
    if (terrain_has(tile, TERRAIN_WATER)) return terrain_has(tile, TERRAIN_ROAD);
    if (terrain_has(tile, TERRAIN_BUILDING | TERRAIN_WALL | TERRAIN_GATE))
        building_destroy_at_tile(place.x, place.y, tile);
    return true;
}

bool land_company(const Landing& landing, int soldier_type, int size, int first_wait, int wait_step) {
    const int id = create_enemy_company(soldier_type, FORMATION_FROM_FACING, landing.facing, landing.tile);
    if (!id) return false;
    Company& company = companies[id];
    company.target_preference = landing.target_preference;
    company.facing = landing.facing;
    company.enemy_kind = landing.kind;
    company.army_event = landing.event;
    company.army_serial = landing.serial;
    for (int i = 0; i < size; ++i) {
        Figure* soldier =
            spawn_figure(static_cast<FigureType>(soldier_type), landing.tile, landing.facing, kEnemyRuler);
        if (!soldier) break;
        soldier->spawn_flag = 0;
        soldier->action = INVADER_REGROUPING;
        soldier->action_timer = first_wait + wait_step * i;
        soldier->ghost = 1;
        soldier->army_event = landing.event;
        company_enlist(company, *soldier);
        assign_figure_name(soldier->id());  // the names go by the company's kind
    }
    return true;
}

int spawn_army(int soldiers, int point, int target_preference, int index) {
    ScenarioEvent* event = get_event(index);
    if (!event) return -1;
    event->active = 1;
    note_first_invasion();
    if (WorldCity* attacker = get_event_world_city(*event)) attacker->army_steps = 1;
    soldiers = std::min(soldiers, kMaxArmySoldiers);
    if (point > kLandInvasionPoints && point <= scenario.invasion_points.size()) {
        return spawn_fleet(soldiers, point, target_preference, *event, index);
    }
    const UnitMix mix = army_unit_mix(index == kScratchEvent ? 0 : kInvaderKind);
    const SoldierNumbers numbers{soldiers * mix.infantry / 100, soldiers * mix.archers / 100,
                                 soldiers * mix.horsemen / 100};
    const TilePos tile = scenario.invasion_points.at(choose_invasion_point(point, false));
    return place_army_companies(kInvaderKind, numbers, tile, target_preference, index);
}

int place_army_companies(int kind, SoldierNumbers numbers, TilePos tile, int target_preference, int event) {
    tile = or_exit_point(tile);
    const Landing landing{tile, facing_from_map_edge(tile), kind, target_preference, event, next_army_serial()};
    if (!prepare_landing_ground(tile)) return -1;
    const std::pair<FigureType, int> troops[] = {{FIG_ENEMY_INFANTRY, numbers.infantry},
                                                 {FIG_ENEMY_ARCHER, numbers.archers},
                                                 {FIG_ENEMY_HORSEMAN, numbers.horsemen}};
    int wait = kFirstWait;
    for (const auto& [type, soldiers] : troops) {
        for (const int size : split_into_companies(soldiers)) {
            if (size > 0 && land_company(landing, type, size, wait, kWaitPerSoldier)) wait += kWaitPerCompany;
        }
    }
    return tile_index(tile);
}

void resolve_army_battles() {
    if (editor_active) return;
    for (ScenarioEvent* event = nullptr; (event = find_next_invasion_event(event, false));)
        resolve_event_battle(*event);
}

bool any_invasion_pending() {
    return std::ranges::any_of(listed_events(), [](const ScenarioEvent& event) {
        return event.kind == EVENT_INVASION && is_event_time_left(event);
    });
}

}  // namespace orvo
