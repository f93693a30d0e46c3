#include "game/figures/ships/trireme_steps.h"

#include "game/map/searches/search_result.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/figures/ships/ship_steps.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/steps.h"
#include "game/map/searches/search_result.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/target_search.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/behaviour/target_search.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/screen.h"

namespace orvo {

namespace {

constexpr int kLaunchTicks = 50;
constexpr int kTicksPerTurn = 20;
constexpr int kStandOff = 2;
constexpr int kChaseStandOff = 3;
constexpr int kPatrolStations = 3;

int enemy_in_range(const Figure& ship) {
    const int enemy = figure_find_enemy_in_range(ship.id(), figure_property(ship.id(), PROP_RANGE));
    return enemy && is_in_range(ship, figures[enemy]) ? enemy : 0;
}

void stand_down(Figure& ship) {
    ship.action = TRIREME_STOOD_DOWN;
    buildings[ship.agent_for].production_flags |= kWharfProductionOff;
}

// True on arrival. A ship that has no way home is lost.
bool sail_to_wharf(Figure& ship) {
    const int result = trireme_move(ship, false);
    if (result == MOVE_LOST) start_sinking(ship);
    if (result == MOVE_ARRIVED) ship.action_timer = 0;
    return result == MOVE_ARRIVED;
}

// A patrol goes round the wharf and the river's two ends; `ship_action` holds the next of them, counted from 1.
void sail_to_next_station(Figure& ship) {
    const std::array<TilePos, kPatrolStations> stations{buildings[ship.agent_for].pos(), scenario.river_entry.pos(),
                                                        scenario.river_exit.pos()};
    const auto distance = [&](int station) {
        const TilePos to = stations[station];
        return is_on_map(to.x, to.y) ? std::abs(to.x - ship.x) + std::abs(to.y - ship.y) : 2 * kAnyDistance;
    };
    int station = ship.ship_action - 1;
    if (station < 0 || station >= kPatrolStations) station = std::ranges::min(std::array{1, 2, 0}, {}, distance);
    ship.ship_action = (station + 1) % kPatrolStations + 1;
    if (is_on_map(stations[station].x, stations[station].y)) head_for(ship, free_water_near(stations[station]));
}

bool pursue(Figure& ship) {
    shoot_if_in_range(ship, figures[ship.target]);
    return ship_close_in(ship);
}

bool look_for_prey(Figure& ship) {
    int enemy = 0;
    if (!ship.target) {
        enemy = figure_find_enemy_in_range(ship.id(), kAnyDistance);
    } else if (ship.attack_timer <= 0) {
        ship.attack_timer = kRethinkTicks;
        enemy = figure_find_enemy_in_range(ship.id(), kAnyDistance);
    }
    if (!enemy) {
        ship.attack_timer = 0;
        if (ship.target) {
            if (trireme_move(ship, true) < MOVE_ARRIVED) return true;
        } else {
            release_route_slot(ship.id());
        }
        return false;
    }
    Figure& prey = figures[enemy];
    ship.ship_action = SHIP_ATTACKING;
    ship.direction = ship.heading;
    set_figure_target(ship.id(), enemy);
    prey.targeted_by = ship.id();
    ship.attack_timer = kRethinkTicks;
    const bool far = tile_distance(ship.tile(), prey.tile()) > kStandOff;
    head_for(ship, far ? prey.tile() : ship.tile());
    return far;
}

}  // namespace

void trireme_wait_at_dock(Figure& ship) {
    if (++ship.action_timer < kLaunchTicks) return;
    ship.action_timer = 0;
    if (ship.agent_for > 0) {
        buildings[ship.agent_for].boat_slot = ship.id();
        order_trireme_home(ship.id());
    } else {
        order_trireme_hold(ship.id());
    }
    if (city.war_footing) ship_start_hunting(ship.id());
}

bool trireme_sail_home_step(Figure& ship) {
    if (trireme_move(ship, false) == MOVE_ARRIVED) ship.action_timer = 0;
    return ship.direction < MOVE_ARRIVED;
}

bool trireme_reach_point_step(Figure& ship) {
    if (ship.tile() == ship.destination()) ship.direction = MOVE_ARRIVED;
    if (trireme_move(ship, false) != MOVE_ARRIVED) return true;
    if (!ship.action.is_any(TRIREME_TAKING_STATION, TRIREME_GOING_TO_REPAIR) && trireme_is_moored(ship.id())) {
        ship.action = TRIREME_GUARDING;
        ship.ship_action = SHIP_GUARDING;
        ship.roam_start_x = ship.x;
        ship.roam_start_y = ship.y;
    }
    return false;
}

bool trireme_moor_step(Figure& ship) {
    if (trireme_move(ship, false) != MOVE_ARRIVED) return true;
    if (ship.action != ship.action_param.as<TriremeAction>()) {
        ship.action = ship.action_param;
        request_redraw();
    }
    ship_stop_if_moored(ship.id());
    return false;
}

// The ship lies at its wharf until the wharf has mended it.
bool trireme_dock_step(Figure& ship) {
    if (!sail_to_wharf(ship)) return true;
    if (ship.hull < ship.full_hull) return false;
    if (!city.war_footing) {
        order_trireme_hold(ship.id());
    } else if (!invasion_in_progress(true) && ship.agent_for > 0) {
        stand_down(ship);
    } else {
        ship_start_hunting(ship.id());
    }
    return false;
}

bool trireme_repair_step(Figure& ship) {
    if (!sail_to_wharf(ship)) return true;
    if (ship.action == TRIREME_GOING_TO_LAY_UP) {
        ship.action = TRIREME_LAID_UP;
    } else {
        stand_down(ship);
    }
    return false;
}

bool trireme_patrol_step(Figure& ship) {
    const int result = trireme_move(ship, false);
    if (ship.target || result < MOVE_ARRIVED) return true;
    if (result == MOVE_REPLAN) {
        ship.ship_action = 0;
        return false;
    }
    // A station that no way reaches is passed over; sought again, it would hold the ship for good.
    sail_to_next_station(ship);
    return result == MOVE_ARRIVED;
}

bool trireme_attack_step(Figure& ship) {
    if (ship.ship_action == SHIP_SEEKING) return look_for_prey(ship);
    if (ship.ship_action != SHIP_ATTACKING) return false;
    if (ship.attack_timer > 0) {
        const bool under_way = pursue(ship);
        if (ship.direction == MOVE_ARRIVED) release_route_slot(ship.id());
        return under_way;
    }
    ship.target = 0;
    ship.ship_action = SHIP_SEEKING;
    ship.attack_timer = kRethinkTicks;
    return ship.direction < MOVE_ARRIVED;
}

bool trireme_guard_step(Figure& ship) {
    if (is_standing(figures[ship.target])) return pursue(ship);
    if (const int enemy = figure_find_enemy_in_range(ship.id(), kAnyDistance)) {
        set_figure_target(ship.id(), enemy);
    } else {
        ship.target = 0;
        order_trireme_hold(ship.id());
    }
    return false;
}

bool trireme_chase_step(Figure& ship) {
    const Figure& target = figures[ship.target];
    if (!is_standing(target)) {
        ship.action = TRIREME_PATROLLING;
        ship.ship_action = 0;
        ship.target = 0;
        release_route_slot(ship.id());
        return false;
    }
    const int near_enough = std::max(kChaseStandOff, figure_property(ship.id(), PROP_RANGE) - kStandOff);
    if (tile_distance(ship.tile(), target.tile()) <= near_enough) {
        heave_to(ship);
    } else if (ship.direction == MOVE_ARRIVED) {
        head_for(ship, target.tile());
    }
    return pursue(ship);
}

bool trireme_retreat_step(Figure& ship) {
    if (ship.ship_action == SHIP_RETREATING) {
        if (trireme_reach_point_step(ship)) return true;
        ship.ship_action = SHIP_SEEKING;
    } else if (ship.ship_action == SHIP_SEEKING && pause_is_over(ship) && ship_retreat_from(ship, ShipSide::Enemy)) {
        ship.ship_action = SHIP_RETREATING;
    }
    return false;
}

void trireme_seek_target(Figure& ship) {
    const int enemy = ship.target ? 0 : enemy_in_range(ship);
    if (!enemy) return;
    set_figure_target(ship.id(), enemy);
    ship.action = TRIREME_CHASING;
    head_for(ship, figures[enemy].tile());
}

void trireme_shoot_at_will(Figure& ship) {
    if (!shot_is_due_in_phase(ship)) return;
    // The shot goes where the search saw the enemy.
    if (enemy_in_range(ship)) fire_at(ship, search_result_tile.pos());
}

void trireme_shoot_target(Figure& ship) {
    if (!shot_is_due_in_phase(ship)) return;
    int enemy = ship.target;
    if (!enemy || ship.attack_timer <= 0) {
        enemy = enemy_in_range(ship);
        ship.attack_timer = kRethinkTicks;
    }
    ship.target = 0;
    if (!enemy || !is_in_range(ship, figures[enemy])) return;
    set_figure_target(ship.id(), enemy);
    fire_at(ship, figures[enemy]);
}

void trireme_face_warship(Figure& ship) {
    if (++ship.action_timer < kTicksPerTurn) return;
    ship.action_timer = 0;
    if (const int enemy = figure_find_enemy_warship(ship.id(), kAnyDistance)) {
        ship.heading = slope_direction(ship.tile(), figures[enemy].tile());
    }
}

}  // namespace orvo
