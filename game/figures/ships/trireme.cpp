#include "game/figures/ships/trireme.h"

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/ships/ship_steps.h"
#include "game/figures/ships/trireme_steps.h"
#include "game/figures/steps.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/target_search.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

namespace {

// In time of war a trireme sets out to hunt only with its hull mended whole.
constexpr int kWholeHullPercent = 100;

// False once it has left the map, where nothing else happens to it.
bool follow_army(Figure& ship) {
    if (ship.unit_number < 0 || ship.is_dying()) return true;
    if (ship.action == TRIREME_ABROAD) {
        ship.ghost = 1;
        if (ship.agent_for <= 0) ship.mark_removed();
        return false;
    }
    if (ship.action != TRIREME_LEAVING) {
        release_route_slot(ship.id());
        ship.roam_distance = 0;
        ship.tile_progress = 0;
        ship.action = TRIREME_LEAVING;
    }
    return true;
}

// A wharf keeps one trireme, and knows when that lies at its berth.
void check_in_at_wharf(Figure& ship) {
    Building& wharf = buildings[ship.agent_for];
    if (ship.agent_for <= 0 || !wharf.in_use() || wharf.type != BUILD_WARSHIP_WHARF) return start_sinking(ship);
    if (wharf.second_boat_slot == ship.id()) {
        wharf.boat_slot = wharf_berth(ship.agent_for) == ship.tile() ? ship.id() : 0;
    } else if (wharf_trireme(ship.agent_for)) {
        ship.agent_for = 0;
        ship.mark_removed();
    } else {
        wharf.second_boat_slot = ship.id();
    }
}

// What the ship does of its own accord, whatever its orders were.
void heed_circumstances(Figure& ship) {
    const int id = ship.id();
    if (ship.is_dying() || ship.agent_for <= 0 || ship.unit_number >= 0) return;
    const int hull = ship_hull_percent(id);
    const bool laid_up = ship.action.is_any(TRIREME_STOOD_DOWN, TRIREME_GOING_TO_LAY_UP, TRIREME_LAID_UP);
    if (buildings[ship.agent_for].employees <= 0) {
        if (laid_up) return;
        ship_return_to_dock(id);
        ship.action = TRIREME_GOING_TO_LAY_UP;
    } else if (hull > 0 && hull <= kCrippledHullPercent) {
        if (ship.action != TRIREME_GOING_TO_REPAIR) ship_return_to_dock(id);
    } else if (city.war_footing && invasion_in_progress(false) && ship.action != TRIREME_HUNTING &&
               hull >= kWholeHullPercent) {
        ship_start_hunting(id);
    }
}

void sail_on(Figure& ship, int result, TriremeAction on_arrival) {
    if (result == MOVE_ARRIVED) ship.action = on_arrival;
    if (result == MOVE_LOST) start_sinking(ship);
}

bool keep_station(Figure& ship) {
    trireme_face_warship(ship);
    ship.action == TRIREME_GUARDING ? trireme_shoot_target(ship) : trireme_shoot_at_will(ship);
    return false;
}

bool shooting_on_the_way(Figure& ship, bool (*step)(Figure&)) {
    const bool under_way = step(ship);
    if (!ship.is_dying()) trireme_shoot_at_will(ship);
    return under_way;
}

// True while the ship is under way.
bool step_action(Figure& ship) {
    switch (ship.action) {
        case TRIREME_SINKING: figure_dying_tick(ship.id()); return false;
        case TRIREME_LAUNCHED:
            trireme_wait_at_dock(ship);
            trireme_shoot_at_will(ship);
            return false;
        case TRIREME_SAILING: return shooting_on_the_way(ship, trireme_sail_home_step);
        case TRIREME_RETREATING: return shooting_on_the_way(ship, trireme_retreat_step);
        case TRIREME_TAKING_STATION: return shooting_on_the_way(ship, trireme_reach_point_step);
        case TRIREME_GOING_TO_REPAIR: return shooting_on_the_way(ship, trireme_dock_step);
        case TRIREME_MOVING: return shooting_on_the_way(ship, trireme_moor_step);
        case TRIREME_GUARDING:
        case TRIREME_HOLDING: return keep_station(ship);
        case TRIREME_PATROLLING: trireme_seek_target(ship); return trireme_patrol_step(ship);
        case TRIREME_CHASING: return trireme_chase_step(ship);
        case TRIREME_HUNTING: return trireme_attack_step(ship);
        case TRIREME_ATTACKING: return trireme_guard_step(ship);
        case TRIREME_STANDING_DOWN:
        case TRIREME_GOING_TO_LAY_UP: return trireme_repair_step(ship);
        case TRIREME_LEAVING:
            ship.set_destination(scenario.river_entry.pos());
            sail_on(ship, travel(ship, figure_speed(ship.id())), TRIREME_ABROAD);
            return true;
        case TRIREME_ABROAD: ship.ghost = 1; return false;
        case TRIREME_COMING_HOME:
            ship.action_timer = 0;
            sail_on(ship, trireme_move(ship, false), TRIREME_LAUNCHED);
            return true;
        case TRIREME_STOOD_DOWN: return false;
        case TRIREME_LAID_UP:
            if (buildings[ship.agent_for].employees > 0) ship_return_to_dock(ship.id());
            return false;
        default: start_sinking(ship); return false;
    }
}

}  // namespace

void figure_action_trireme() {
    Figure& ship = figures[current_figure];
    if (ship.attack_timer > 0) --ship.attack_timer;
    if (!follow_army(ship)) return;
    if (!figures[ship.target].is_alive() || figures[ship.target].ghost) ship.target = 0;
    check_in_at_wharf(ship);
    ship.ghost = 0;
    ship.water_mode = WATER_MODE_SHIP;
    ship.extra_image = 0;
    if (ship.hull <= 0) start_sinking(ship);
    heed_circumstances(ship);

    const bool under_way = step_action(ship);
    if (ship.is_dying()) {
        ship.image = sinking_image(ship, ImageGroup::TriremeSink);
    } else if (under_way && ship.stop_byte != kStoppedShip) {
        // Its oars keep the pace of the animation; the sailing pictures have 16 headings.
        ship.image = animated_image(ship, ImageGroup::TriremeSail, 2 * figure_view_direction(ship) + 1);
    } else {
        ship.image = directed_image(ImageGroup::TriremeStand, 0, figure_view_direction(ship));
    }
}

}  // namespace orvo
