#include "game/figures/ships/enemy_fleet.h"

#include "game/figures/routes.h"
#include "game/figures/ships/enemy_ships.h"
#include "game/figures/ships/ship_steps.h"
#include "game/figures/ships/trireme.h"
#include "game/myth/army/figure_properties.h"

namespace orvo {

namespace {

constexpr int kReplanTicks = 100;

void init_hull(int id) {
    Figure& ship = figures[id];
    ship.hull = ship.full_hull = figure_property(id, PROP_HIT_POINTS);
    ship.water_mode = WATER_MODE_SHIP;
}

}  // namespace

void init_transport_combat(int ship) { init_hull(ship); }

void init_warship_combat(int ship) { init_hull(ship); }

void ship_linger_step(Figure& ship) {
    ship.water_mode = WATER_MODE_SHIP;
    if (ship.hull <= 0) start_sinking(ship);
    // Only at a tile's centre, where a new route can begin.
    ship.effect_byte += ship.effect_byte < kReplanTicks;
    if (ship.effect_byte < kReplanTicks || ship.tile_progress < kSubStepsPerTile - 1) return;
    ship.effect_byte = 0;
    release_route_slot(ship.id());
}

bool is_crippled(const Figure& ship) {
    const int hull = ship_hull_percent(ship.id());
    return !ship.is_dying() && hull > 0 && hull <= kCrippledHullPercent;
}

bool ship_turn_has_come(Figure& ship) {
    if (ship.action_timer > 0 && --ship.action_timer > 0) return false;
    ship.ghost = 0;
    note_origin(ship);
    return true;
}

}  // namespace orvo
