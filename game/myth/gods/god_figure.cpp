#include "game/economy/building.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/movement.h"
#include "game/figures/roaming.h"
#include "game/map/searches/road_access.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/gods/wrath.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

constexpr int kUnseenTicks = 10;  // before an appearing god can be seen

void choose_ways(Figure& god, bool hostile) {
    god.route_mode = ROUTE_PREFER_ROADS;
    if (god.kind == GOD_POSEIDON) {
        // He keeps to the sea, but from his own sanctuary he has to walk.
        god.water_mode = god.agent_for ? WATER_MODE_LAND : WATER_MODE_SHIP;
        god.route_mode = ROUTE_LAND_OR_SHORE;
    } else if (hostile) {
        god.water_mode = WATER_MODE_LAND;
        const RouteMode attacking = god.flags & GodFlag::BreakThrough ? ROUTE_ATTACK_ALL : ROUTE_ATTACK_WALLS;
        god.route_mode = combat_class(god) == COMBAT_HOSTILE_GOD ? attacking : ROUTE_NO_ATTACK;
    }
}

void begin_tick(Figure& god) {
    const bool hostile = is_hostile_god_figure(god.id());
    god.draw_offset_on = 0;
    god.roam_limit = kGodRoamLimit;
    choose_ways(god, hostile);
    if (hostile) count_down_daily(god.attack_timer, god.day_stamp);
    if (god.anim_frame == 1) {
        if (hostile) hostile_god_side_effects(god);
        god_fight_start(god);
    }
    if (god.kind != GOD_POSEIDON && !(god.flags & GodFlag::LeavingWater) && is_unbridged_water(god.grid_index)) {
        god.previous_action = god.action;
        god.action = GodAction::LeaveWater;
        god.flags |= GodFlag::LeavingWater;
        god.anim_frame = 0;
    }
    const Figure& target = figures[god.target];
    if (target.type == FIG_HERO && target.is_defeated()) god.target = 0;
}

// Orvo, Apollo and Athena break off a stroll to defend a city that keeps up their offerings.
bool god_defend_test(Figure& god) {
    if (!god_sanctuary_active(god.kind) || combat_class(god) != COMBAT_FRIENDLY_GOD) return false;
    if (god.kind == GOD_APOLLO) {
        const int monster = nearest_hostile_monster(god.tile());
        if (!monster) return false;
        set_figure_target(god.id(), monster);
        god.flags |= GodFlag::GivenTarget;
        god.action_param = god.action;
        god.action = GodAction::GuardApproach;
        head_for(god, figures[monster].tile());
        return true;
    }
    if ((god.kind != GOD_ORVO && god.kind != GOD_ATHENA) || !invasion_in_progress(false)) return false;
    behaviour_set_action(god_guard_behaviour, god.id(), GodAction::GuardApproach, god.action);
    return true;
}

std::optional<TilePos> road_near_home(const Figure& god) {
    const Building& home = buildings[god.agent_for];
    return find_road_in_radius(home.x, home.y, home.size, kHomeRoadRadius);
}

void fade_away(Figure& god) {
    if (god.kind == GOD_HERMES || at_last_frame(god, GodImage::Vanish)) {
        if (is_hostile_god_figure(god.id())) hostile_god_leave_effects(god);
        god.mark_removed();
    }
    god.flags &= ~GodFlag::Beaten;
}

void wait_hidden(Figure& god) {
    god.ghost = 1;
    god.anim_frame = 0;
    if (--god.action_timer > 0) return;
    const std::optional<TilePos> road = road_near_home(god);
    if (!road) return god.mark_removed();
    god.action = GodAction::WalkHomeHidden;
    figure_start_straight_move(god, *road);
    god.roam_distance = 0;
}

void walk_home_hidden(Figure& god) {
    god.draw_offset_on = god.ghost = 1;
    if (!figure_move_steps(god.id(), 1)) return;
    if (grids.building_id[god.grid_index] == god.agent_for) return god.mark_removed();
    god.action = GodAction::Roam;
    god_start_roaming(god);
}

void roam(Figure& god, int speed) {
    god.ghost = 0;
    if (god_defend_test(god)) return;
    if (god.roam_distance >= god.roam_limit) {
        const std::optional<TilePos> road = road_near_home(god);
        if (!road) return god.mark_removed();
        god.action = GodAction::WalkHome;
        head_for(god, *road);
    }
    figure_roam_at_speed(god.id(), speed);
    god_bless_nearby(god);
}

void walk_home(Figure& god, int speed) {
    if (god_defend_test(god)) return;
    figure_move_at_speed(god.id(), speed);
    if (god.direction == MOVE_ARRIVED) {
        god.action = GodAction::Vanish;
        god.anim_frame = 0;
    } else if (has_stopped(god)) {
        return god.mark_removed();
    }
    god_bless_nearby(god);
}

// Hermes flies in; the others take shape where they stand.
void appear(Figure& god, int speed) {
    if (god.kind == GOD_HERMES) {
        figure_move_at_speed(god.id(), kHermesSpeedFactor * speed);
        if (god.direction == MOVE_REPLAN) return drop_route(god);
        if (god.direction == MOVE_LOST) teleport(god, god.destination());
        if (has_stopped(god)) god.action = god.action_param;
    } else if (at_last_frame(god, GodImage::Appear)) {
        god.action = god.action_param;
    }
}

void finish_fight(Figure& god) {
    if (!at_last_frame(god, GodImage::Throw)) return;
    end_fight(god.id());
    god.anim_frame = 0;
}

void run_action(Figure& god, int speed) {
    using namespace GodAction;
    const int action = god.action;
    switch (action) {
        case Dying:
        case Vanish: return fade_away(god);
        case Fighting: return figure_fight_tick(god.id());
        case WaitHidden: return wait_hidden(god);
        case WalkHomeHidden: return walk_home_hidden(god);
        case Roam: return roam(god, speed);
        case WalkHome: return walk_home(god, speed);
        case Appear: return appear(god, speed);
        case Bless: return god_bless_step(god);
        case Idle:
        case IdleAgain: return;
        case Duel: return god_fight_tick(god, speed);
        case DuelLost: return god_fight_lost(god);
        case DuelWon: return god_fight_won(god);
        case StrikeJump:
        case StrikeOpen:
        case Strike: return god_strike_step(god);
        case VisitArrive:
        case VisitRoam: return god_visit_step(god, speed);
        case MeetHero: return god_meet_hero_step(god, speed);
        case LeaveWater: return god_leave_water(god);
        case Gone: return god.mark_removed();
        case EndFight: return finish_fight(god);
    }
    if (action >= FirstPower && action <= LastPower) return god_power_step(god, speed);
    if (action >= Plan && action <= Leave) return hostile_god_step(god, speed);
    if (action >= GuardApproach && action <= GuardWithdraw) return god_guard_step(god, speed);
    god_vanish(god);
}

}  // namespace

void figure_action_god() {
    Figure& god = figures[current_figure];
    begin_tick(god);
    if (god.action == GodAction::Appear && ++god.action_timer < kUnseenTicks) return;
    run_action(god, figure_speed(god.id()));

    if (!god.is_alive()) {
        if (missile_in_flight(god)) figures[god.last_missile].agent_for = 0;
        god.last_missile = 0;
        return;
    }
    update_god_image(god);
    if (god_sound_pending) play_god_figure_sound(god.id(), FigureSound::Appear);
    god_sound_pending = false;
}

}  // namespace orvo
