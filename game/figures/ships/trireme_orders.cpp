#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/figures/ships/ship_steps.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/steps.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/behaviour/figure_targets.h"

namespace orvo {

namespace {

void set_mooring(Figure& ship, TilePos tile) {
    ship.roam_start_x = tile.x;
    ship.roam_start_y = tile.y;
    head_for(ship, tile);
}

void head_for_berth(Figure& ship) {
    note_origin(ship);
    head_for(ship, wharf_berth(ship.agent_for).value_or(ship.destination()));
}

}  // namespace

std::optional<TilePos> wharf_berth(int id) {
    const Building& wharf = buildings[id];
    if (id <= 0 || !wharf.in_use()) return std::nullopt;
    return find_open_water_next_to_footprint(wharf.x, wharf.y, wharf.size);
}

int wharf_trireme(int wharf) {
    const int id = buildings[wharf].second_boat_slot;
    const Figure& ship = figures[id];
    return ship.is_alive() && ship.type == FIG_TRIREME && ship.agent_for == wharf ? id : 0;
}

bool trireme_takes_orders(int id) {
    const Figure& ship = figures[id];
    return ship.type == FIG_TRIREME && is_standing(ship) && ship.unit_number < 0;
}

bool trireme_is_moored(int id) { return figures[id].agent_for > 0 && buildings[figures[id].agent_for].boat_slot == id; }

void ship_start_hunting(int id) {
    Figure& ship = figures[id];
    ship.action = TRIREME_HUNTING;
    ship.target = 0;
    ship.ship_action = SHIP_SEEKING;
    ship.attack_timer = 0;
}

bool ship_stop_if_moored(int id) {
    Figure& ship = figures[id];
    if (ship.action != TRIREME_HOLDING) return false;
    set_mooring(ship, ship.tile());
    return true;
}

void ship_set_mooring_point(int id, TilePos tile) {
    note_origin(figures[id]);
    set_mooring(figures[id], free_water_near(tile));
}

void ship_return_to_dock(int id) {
    Figure& ship = figures[id];
    if (ship.agent_for < 1) {
        if (ship.type == FIG_TRIREME) city.war_footing ? ship_start_hunting(id) : order_trireme_hold(id);
        return;
    }
    if (ship.type == FIG_TRIREME) ship.action = TRIREME_GOING_TO_REPAIR;
    ship.direction = ship.heading;
    ship.destination_building = ship.agent_for;
    head_for_berth(ship);
}

void order_trireme_home(int id) {
    Figure& ship = figures[id];
    ship.action = TRIREME_MOVING;
    ship.action_param = TRIREME_HOLDING;
    head_for_berth(ship);
}

void order_trireme_stand_down(int id) {
    ship_return_to_dock(id);
    figures[id].action = TRIREME_STANDING_DOWN;
}

void order_trireme_stand_to(int id) {
    buildings[figures[id].agent_for].production_flags &= ~kWharfProductionOff;
    order_trireme_hold(id);
}

void order_trireme_hold(int id) {
    figures[id].action = TRIREME_HOLDING;
    ship_stop_if_moored(id);
}

void order_trireme_patrol(int id) {
    Figure& ship = figures[id];
    ship.action = TRIREME_PATROLLING;
    ship.ship_action = 0;
    ship.target = 0;
    heave_to(ship);
}

// A hunting ship goes on hunting from its new place.
void order_trireme_move(int id, TilePos tile) {
    Figure& ship = figures[id];
    if (ship.tile() == tile) return;
    const bool hunting = ship.action == TRIREME_HUNTING;
    if (const TilePos reachable = ship_order_target(ship.tile(), tile).tile; reachable != ship.tile()) {
        ship_set_mooring_point(id, reachable);
    } else {
        set_mooring(ship, reachable);
    }
    if (hunting) ship_start_hunting(id);
    ship.action_param = hunting ? TRIREME_HUNTING : TRIREME_HOLDING;
    ship.action = TRIREME_MOVING;
}

void order_trireme_attack(int id, int enemy) {
    Figure& ship = figures[id];
    set_figure_target(id, enemy);
    ship.previous_action = ship.action;
    ship.action = TRIREME_ATTACKING;
    head_for(ship, figures[enemy].tile());
}

}  // namespace orvo
