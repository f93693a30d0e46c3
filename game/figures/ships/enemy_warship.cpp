#include <algorithm>

#include "game/economy/calendar.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/ships/enemy_fleet.h"
#include "game/figures/ships/enemy_ships.h"
#include "game/figures/ships/ship_steps.h"
#include "game/figures/steps.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/target_search.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

constexpr int kMonthsOnStation = 4;
constexpr int kShortestCruise = 75;  // ticks between two searches for prey
constexpr int kCruiseSpread = 30;
constexpr int kCloseRange = 3;
constexpr int kWithdrawn = 1;  // in `trade_city`

// Warships count their claims on a ship, so that they spread out over the player's fleet.
void release_target_claim(Figure& ship) {
    Figure& target = figures[ship.target];
    if (is_hulled_type(target.type) && target.type_value > 0) --target.type_value;
    ship.target = 0;
}

void claim_target(Figure& ship, int id) {
    release_target_claim(ship);
    set_figure_target(ship.id(), id);
    if (is_hulled_type(figures[id].type)) ++figures[id].type_value;
}

void start_seeking(Figure& ship) {
    ship.action = WARSHIP_ATTACKING;
    ship.ship_action = SHIP_HOLDING;
    ship.action_timer = 0;
}

std::optional<TilePos> find_fleet_landing_point() {
    for (int i = 0; i < scenario.disembark_points.size(); ++i) {
        if (scenario.disembark_points.is_set(i)) return free_water_near(scenario.disembark_points.at(i));
    }
    return std::nullopt;
}

void warship_wait_step(Figure& ship) {
    if (!ship_turn_has_come(ship)) return;
    ship.action = WARSHIP_CRUISING;
    head_for(ship, scenario.river_entry.pos());
}

bool warship_sail_step(Figure& ship) {
    trireme_move(ship, false);
    ship.ghost = 0;
    return true;
}

bool warship_chase_step(Figure& ship) {
    const bool under_way = ship_close_in(ship);
    if (ship.direction == MOVE_ARRIVED) {
        ship.action = WARSHIP_ATTACKING;
        ship.ship_action = SHIP_HOLDING;
    } else if (ship.direction == MOVE_LOST) {
        start_sinking(ship);
    }
    return under_way;
}

bool warship_hold_step(Figure& ship) {
    if (ship.ship_action == SHIP_EVADING) {
        warship_sail_step(ship);
        if (ship.direction == MOVE_ARRIVED) ship.ship_action = SHIP_HOLDING;
        return true;
    }
    if (ship.ship_action == SHIP_HOLDING && pause_is_over(ship)) {
        if (ship_retreat_from(ship, ShipSide::Player)) {
            ship.ship_action = SHIP_EVADING;
        } else {
            ship.action = WARSHIP_CRUISING;
        }
    }
    return false;
}

bool choose_prey(Figure& ship) {
    const bool keeps_target = is_targetable(figures[ship.target]) && is_in_range(ship, figures[ship.target]);
    const int id = keeps_target ? ship.target : figure_find_target(ship.id(), kAnyDistance);
    if (!id) {
        release_target_claim(ship);
        ship.action = WARSHIP_CRUISING;
        return false;
    }
    const Figure& prey = figures[id];
    const bool soldier = is_player_soldier_type(prey.type);
    // Resistance keeps the fleet here for longer.
    if ((soldier || prey.type == FIG_TRIREME) && random_next() % 2 == 1) {
        ship.ship_byte = (calendar.month + 1) % kMonthsPerYear;
    }
    const bool close = tile_distance(ship.tile(), prey.tile()) <= kCloseRange;
    if (soldier) {
        ship.set_destination(ship.tile());
    } else if (!close) {
        ship.set_destination(prey.tile());
    }
    ship.ship_action = SHIP_ATTACKING;
    ship.direction = ship.heading;
    claim_target(ship, id);
    release_route_slot(ship.id());
    return !soldier && !close;
}

bool warship_attack_step(Figure& ship) {
    if (ship.target && !figures[ship.target].is_alive()) {
        ship.ship_action = SHIP_HOLDING;
        ship.target = 0;
        return false;
    }
    if (ship.ship_action == SHIP_HOLDING) return choose_prey(ship);
    if (ship.ship_action != SHIP_ATTACKING) return false;
    shoot_if_in_range(ship, figures[ship.target]);
    const bool under_way = !is_player_soldier_type(figures[ship.target].type) && warship_chase_step(ship);
    if (ship.direction == MOVE_ARRIVED || ++ship.action_timer >= kRethinkTicks) {
        ship.action_timer = 0;
        ship.ship_action = SHIP_HOLDING;
    }
    return under_way;
}

// It cruises from the river's entry past the landing place to the exit and back, and looks for prey on the way.
void warship_wander_step(Figure& ship) {
    const int result = trireme_move(ship, false);
    if (++ship.action_timer >= kShortestCruise + random_next() % kCruiseSpread) start_seeking(ship);
    if (result != MOVE_ARRIVED) return;
    ship.action = WARSHIP_CRUISING;
    const TilePos entry = scenario.river_entry.pos();
    const TilePos exit = scenario.river_exit.pos();
    const std::optional<TilePos> landing = find_fleet_landing_point();
    if (ship.tile() == entry) {
        head_for(ship, landing.value_or(exit));
    } else {
        // The ship itself keeps the landing place from being free.
        head_for(ship, landing && tile_distance(ship.tile(), *landing) <= 1 ? exit : entry);
    }
}

void warship_leave_step(Figure& ship) {
    if (travel_ended(trireme_move(ship, false))) ship.mark_removed();
}

void warship_shoot_step(Figure& ship) {
    // A ship still hidden at the river's entry does not shoot.
    if (ship.ghost || !shot_is_due_in_phase(ship)) return;
    const int id = figure_find_target(ship.id(), figure_property(ship.id(), PROP_RANGE));
    if (!id || !is_in_range(ship, figures[id])) return;
    ship.heading = slope_direction(ship.tile(), figures[id].tile());
    claim_target(ship, id);
    fire_at(ship, figures[id]);
}

// A crippled ship breaks off, but in the month that it is due home it leaves all the same.
void heed_circumstances(Figure& ship) {
    if (ship.is_dying()) return;
    if ((ship.ship_byte + kMonthsOnStation) % kMonthsPerYear == calendar.month) {
        if (ship.action == WARSHIP_LEAVING) return;
        ship.action = WARSHIP_LEAVING;
        head_for(ship, scenario.river_exit.pos());
    } else if (is_crippled(ship) && ship.action != WARSHIP_BREAKING_OFF) {
        ship.action = WARSHIP_BREAKING_OFF;
        ship.ship_action = SHIP_HOLDING;
    }
}

// True while the ship is under way.
bool step_action(Figure& ship) {
    bool under_way = true;
    switch (ship.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(ship.id()); return false;
        case WARSHIP_ATTACKING: return warship_attack_step(ship);
        case WARSHIP_LEAVING: warship_leave_step(ship); return true;
        case WARSHIP_WAITING:
            warship_wait_step(ship);
            under_way = false;
            break;
        case WARSHIP_SAILING: under_way = warship_sail_step(ship); break;
        case WARSHIP_CHASING: under_way = warship_chase_step(ship); break;
        case WARSHIP_BREAKING_OFF: under_way = warship_hold_step(ship); break;
        case WARSHIP_CRUISING: warship_wander_step(ship); break;
        default: ship.action = WARSHIP_CRUISING; return false;
    }
    warship_shoot_step(ship);
    return under_way;
}

}  // namespace

void figure_action_enemy_warship() {
    Figure& ship = figures[current_figure];
    ship_linger_step(ship);
    heed_circumstances(ship);
    const bool under_way = step_action(ship);
    if (ship.trade_city == kWithdrawn) return ship.mark_removed();
    if (ship.is_dying()) {
        ship.image = sinking_image(ship, ImageGroup::EnemyWarshipSink);
    } else if (under_way && ship.stop_byte != kStoppedShip) {
        ship.image = fleet_rowing_image(ship, ImageGroup::EnemyWarshipSail);
    } else {
        ship.image = directed_image(ImageGroup::EnemyWarshipStand, 0, figure_view_direction(ship));
    }
}

}  // namespace orvo
