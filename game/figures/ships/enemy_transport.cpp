#include <algorithm>

#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/ring_search.h"
#include "game/figures/ships/enemy_fleet.h"
#include "game/figures/ships/enemy_ships.h"
#include "game/figures/ships/ship_steps.h"
#include "game/figures/steps.h"
#include "game/myth/army/company.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_armies.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kBreakOffTimer = 100;  // past the pause, so that it looks around at once
constexpr int kRefusedLandingTicks = 50;
constexpr int kFirstWait = 10;
constexpr int kWaitPerCompany = 40;
constexpr int kWaitAfterLanding = 50;
constexpr int kLargestCompany = 16;
constexpr int kMostTroops = 150;
constexpr int kSplashFrames = 23;

// The transport heels over at the animation's pace, then the splash goes round until the wreck is gone.
int transport_sinking_image(Figure& ship) {
    constexpr ImageGroup kSinking = ImageGroup::EnemyTransportSink;
    if (ship.anim_frame < sprite_group_frame_count(kSinking) - 1) {
        return animated_image(ship, kSinking, figure_view_direction(ship));
    }
    return first_image(ImageGroup::ShipSplash) + std::max<int>(ship.action_timer, 0) % kSplashFrames;
}

void leave_by(Figure& ship, TilePos tile) {
    ship.action = TRANSPORT_LEAVING;
    head_for(ship, tile);
}

// Gives `direction`.
int transport_sail_step(Figure& ship) {
    if (travel(ship, figure_speed(ship.id())) == MOVE_LOST) start_sinking(ship);
    return ship.direction;
}

void transport_wait_step(Figure& ship) {
    ship.ghost = 0;
    if (!ship_turn_has_come(ship)) return;
    if (!ship.troops_aboard) return leave_by(ship, scenario.river_exit.pos());
    // It sails straight for the landing for as long as the water carries it.
    ship.action = TRANSPORT_LANDING;
    head_for(ship, probe_water_line(ship.tile(), ship.target_tile()).end);
}

// A type of soldier forms one company, two above 16 and three above 32; the first takes the remainder.
void land_troops(Figure& ship, const Landing& landing, FigureType type, int soldiers, int& landed) {
    const int count = std::min((soldiers + kLargestCompany - 1) / kLargestCompany, 3);
    for (int i = 0; i < count; ++i) {
        const int size = i == 0 ? soldiers - (count - 1) * (soldiers / count) : soldiers / count;
        if (!land_company(landing, type, size, kFirstWait + kWaitPerCompany * landed, 0)) continue;
        ship.action_timer = kWaitAfterLanding + kWaitPerCompany * landed++;
    }
}

void unload_transport(Figure& ship, TilePos beach) {
    play_enemy_transport_sound(ship.id());
    const Landing landing{beach, DIR_N, kInvaderKind, ship.troop_preference, ship.army_event, next_army_serial()};
    const UnitMix mix = army_unit_mix(ship.army_event == kScratchEvent ? 0 : kInvaderKind);
    const int troops = std::clamp<int>(ship.troop_count, 0, kMostTroops);
    const int archers = troops * mix.archers / 100;
    const int horsemen = troops * mix.horsemen / 100;
    int landed = 0;
    land_troops(ship, landing, FIG_ENEMY_INFANTRY, troops - archers - horsemen, landed);
    land_troops(ship, landing, FIG_ENEMY_ARCHER, archers, landed);
    land_troops(ship, landing, FIG_ENEMY_HORSEMAN, horsemen, landed);
}

bool transport_land_step(Figure& ship) {
    if (transport_sail_step(ship) != MOVE_ARRIVED) return true;
    const std::optional<TilePos> beach = find_nearest_free_land_tile(ship.target_tile());
    ship.action_timer = kRefusedLandingTicks;
    if (beach && prepare_landing_ground(*beach)) {
        unload_transport(ship, *beach);
        if (ScenarioEvent* invasion = get_event(ship.army_event)) announce_invasion_landing(*invasion, ship.grid_index);
    }
    ship.troops_aboard = 0;
    ship.action = TRANSPORT_WAITING;
    return false;
}

// It makes for the river's entry and from there for its exit.
void transport_return_step(Figure& ship) {
    const int result = transport_sail_step(ship);
    if (result != MOVE_ARRIVED && result != MOVE_REPLAN) return;
    if (ship.tile() != scenario.river_exit.pos()) {
        const bool at_entry = ship.tile() == scenario.river_entry.pos();
        leave_by(ship, at_entry ? scenario.river_exit.pos() : scenario.river_entry.pos());
    } else if (ship.troops_aboard) {
        ship.action = TRANSPORT_WAITING;
        release_route_slot(ship.id());
    } else {
        ship.mark_removed();
    }
}

bool transport_flee_step(Figure& ship) {
    if (ship.ship_action == SHIP_ATTACKING) {
        if (transport_sail_step(ship) != MOVE_ARRIVED) return true;
        ship.ship_action = SHIP_HOLDING;
    } else if (ship.ship_action == SHIP_HOLDING && pause_is_over(ship)) {
        if (ship_retreat_from(ship, ShipSide::Player)) {
            ship.ship_action = SHIP_ATTACKING;
        } else {
            leave_by(ship, scenario.river_exit.pos());
        }
    }
    return false;
}

// True while the ship is under way.
bool step_action(Figure& ship) {
    switch (ship.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(ship.id()); return false;
        case static_cast<int>(FigureAction::Fighting):
        case TRANSPORT_ANCHORED: return true;
        case TRANSPORT_WAITING: transport_wait_step(ship); return false;
        case TRANSPORT_SAILING: return transport_sail_step(ship) != MOVE_ARRIVED;
        case TRANSPORT_FLEEING: return transport_flee_step(ship);
        case TRANSPORT_LANDING: return transport_land_step(ship);
        case TRANSPORT_LEAVING: transport_return_step(ship); return true;
        default: ship.action = TRANSPORT_LEAVING; return true;
    }
}

}  // namespace

void figure_action_enemy_transport() {
    Figure& ship = figures[current_figure];
    ship_linger_step(ship);
    // With troops aboard it presses on, whatever its state.
    if (is_crippled(ship) && !ship.troops_aboard &&
        !ship.action.is_any(FigureAction::Fighting, TRANSPORT_FLEEING, TRANSPORT_LEAVING)) {
        ship.action = TRANSPORT_FLEEING;
        ship.ship_action = SHIP_HOLDING;
        ship.action_timer = kBreakOffTimer;
    }
    const bool under_way = step_action(ship);
    if (ship.is_dying()) {
        ship.image = transport_sinking_image(ship);
    } else if (under_way) {
        ship.image = fleet_rowing_image(ship, ImageGroup::EnemyTransportSail);
    } else {
        ship.image = directed_image(ImageGroup::EnemyTransportStand, 0, figure_view_direction(ship));
    }
}

}  // namespace orvo
