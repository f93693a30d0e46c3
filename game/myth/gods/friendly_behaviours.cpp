#include "game/figures/combat.h"
#include "game/figures/movement.h"
#include "game/figures/ring_search.h"
#include "game/figures/roaming.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/gods/wrath.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/shell/base/random.h"

namespace orvo {

GodStrikeBehaviour god_strike_behaviour;
GodGuardBehaviour god_guard_behaviour;
GodVisitBehaviour god_visit_behaviour;

namespace {

constexpr int kLandingSteps = 4;  // how far from its target a god comes down
constexpr int kStrikeRounds = 5;
constexpr int kThrowingRange = 5;
constexpr int kChaseRange = 15;
constexpr int kDaysAwayAfterGuarding = 192;
constexpr int kSeaLegSpread = 16;

// --- The visit ---

void set_visit_action(const Figure& god, int action, int next) {
    behaviour_set_action(god_visit_behaviour, god.id(), action, next);
}

void cruise(Figure& poseidon, int speed) {
    poseidon.roam_distance += speed;
    figure_move_at_speed(poseidon.id(), speed);
    if (poseidon.direction < MOVE_ARRIVED) return;
    const int x = poseidon.x + random_next() % kSeaLegSpread - kSeaLegSpread / 2;
    const int y = poseidon.y + random_next() % kSeaLegSpread - kSeaLegSpread / 2;
    head_for(poseidon, find_nearest_free_tile(x, y).value_or(poseidon.tile()));
}

// --- The strike ---

void god_strike_jump(Figure& god) {
    if (!god.target) return behaviour_set_action(god_strike_behaviour, god.id(), GodAction::Vanish, 0);
    const Figure& target = figures[god.target];
    TilePos tile = god_free_tile_near(god, target, kLandingSteps);
    if (god.kind != GOD_POSEIDON && is_unbridged_water(tile_index(tile))) {
        tile = find_nearest_free_land_tile(tile).value_or(tile);
    }
    teleport(god, tile);
    turn_towards(god, target.tile());
    god.fight_rounds = 0;
}

void turn_target_on(const Figure& god) {
    Figure& target = figures[god.target];
    if (!is_standing(target)) return;
    set_figure_target(target.id(), god.id());
    head_for(target, god.tile());
    turn_towards(target, god.tile());
    if (target.type != FIG_GOD && target.type != FIG_MONSTER) return;
    target.previous_action = target.action;
    target.action = target.type == FIG_GOD ? int{GodAction::Attack} : int{MonsterAction::Chase};
}

void start_throw_round(Figure& god) { god.action_timer = god_image_frames(god.kind, GodImage::Throw); }

void pelt_target(Figure& god) {
    const TilePos tile = figures[god.target].tile();
    at_release_frame(god) ? god_throw_missile(god, tile, FIG_PLAYER_MISSILE) : turn_towards(god, tile);
}

void end_strike(Figure& god) {
    god.flags &= ~GodFlag::InStrike;
    god_vanish(god);
}

void show_up_to_strike(Figure& god) {
    behaviour_set_action(god_strike_behaviour, god.id(), GodAction::Appear, GodAction::StrikeOpen);
    god.anim_frame = 0;
    god.action_timer = god_image_frames(god.kind, GodImage::Work);
    god.flags |= GodFlag::InStrike;
    if (god.target) figures[god.target].flags |= GodFlag::InStrike;
}

// The opening volley runs its course even when the target falls meanwhile.
void open_strike(Figure& god) {
    const Figure& target = figures[god.target];
    --god.action_timer;
    if (is_standing(target) && target.target != god.id()) turn_target_on(god);
    if (god.target) pelt_target(god);
    if (god.action_timer >= 1) return;
    if (!is_standing(target)) return end_strike(god);
    god.action = GodAction::Strike;
    god.anim_frame = 0;
    god.fight_rounds = 0;
    start_throw_round(god);
    turn_target_on(god);
}

void press_strike(Figure& god) {
    Figure& target = figures[god.target];
    if (target.type == FIG_GOD) set_god_blockade(target.kind, 0);
    if (!is_standing(target)) return end_strike(god);
    pelt_target(god);
    if (--god.action_timer > 0) return;
    if (++god.fight_rounds < kStrikeRounds) return start_throw_round(god);
    if (!at_last_frame(god, throw_images_of(god))) return;
    show_fight_message(god.id(), target.id());
    target.flags &= ~GodFlag::InStrike;
    target.start_dying();
    target.anim_frame = 0;
    end_strike(god);
}

// --- The guard ---

void set_guard_action(const Figure& god, int action) {
    behaviour_set_action(god_guard_behaviour, god.id(), action, GodAction::GuardApproach);
}

void jump_to(Figure& god, TilePos tile, int next_action) {
    teleport(god, tile);
    turn_towards(god, figures[god.target].tile());
    god_appear(god, next_action);
}

void aim_at_target(Figure& god) {
    god.fight_rounds = 0;
    head_for(god, figures[god.target].tile());
}

void god_guard_pick(Figure& god) {
    const bool given = god.flags & GodFlag::GivenTarget;
    god.flags &= ~GodFlag::GivenTarget;
    const int target_id = given && god.target ? god.target : find_nearest_enemy_unit(god.id(), false);
    if (!target_id) return set_guard_action(god, GodAction::Vanish);
    set_figure_target(god.id(), target_id);

    const Figure& target = figures[target_id];
    const TilePos spot = god_free_tile_near(god, target, kLandingSteps);
    if (god.kind != GOD_HERMES && tile_distance(god.tile(), spot) > kThrowingRange) {
        jump_to(god, spot, GodAction::GuardApproach);
    }
    head_for(god, tile_distance(god.tile(), spot) < reach(god, target) ? spot : target.tile());
}

void god_guard_close(Figure& god) {
    const Figure& target = figures[god.target];
    if (!is_targetable(target)) return set_guard_action(god, GodAction::GuardApproach);
    if (reach(god, target) > kThrowingRange) return set_guard_action(god, GodAction::GuardChase);
    aim_at_target(god);
    turn_towards(god, target.tile());
    god.effect_byte = 1;
    god.action_timer = 0;
}

void god_guard_chase_start(Figure& god) {
    if (!god.target) return set_guard_action(god, GodAction::GuardApproach);
    god.fight_rounds = 0;
    god.set_destination(figures[god.target].tile());
}

// False when the move has led into a fight.
bool advance(Figure& god, int speed) {
    ++god.fight_rounds;
    figure_move_at_speed(god.id(), speed);
    figure_engage_adjacent(god.id());
    return !god.is_fighting();
}

// On the way to the target a god aims again after 50 ticks; in a chase from the 50th.
bool time_to_aim(const Figure& god) { return god.fight_rounds > kTicksBetweenAims && at_tile_centre(god); }
bool time_to_aim_in_chase(const Figure& god) { return god.fight_rounds >= kTicksBetweenAims && at_tile_centre(god); }

void approach(Figure& god, int speed) {
    if (!advance(god, speed)) return;
    const Figure& target = figures[god.target];
    if (!is_targetable(target)) {
        god.target = 0;
        return set_guard_action(god, GodAction::GuardApproach);
    }
    const bool far = reach(god, target) > kThrowingRange;
    if (god.direction == MOVE_ARRIVED)
        return set_guard_action(god, far ? GodAction::GuardChase : GodAction::GuardThrow);
    if (god.direction == MOVE_REPLAN) return drop_route(god);
    if (god.direction == MOVE_LOST) return jump_to(god, god.destination(), GodAction::GuardApproach);
    if (time_to_aim(god)) far&& god.kind != GOD_HERMES ? god_guard_pick(god) : aim_at_target(god);
}

void throw_at_target(Figure& god) {
    if (god.effect_byte == 0 || !god.target) return set_guard_action(god, GodAction::GuardThrow);
    const TilePos tile = figures[god.target].tile();
    if (at_release_frame(god)) god_throw_missile(god, tile, FIG_PLAYER_MISSILE);
    if (at_last_frame(god, throw_images_of(god))) god.effect_byte = god.anim_frame = 0;
    if (god.anim_frame == 0) turn_towards(god, tile);
}

void chase(Figure& god, int speed) {
    if (!god.target) return set_guard_action(god, GodAction::GuardThrow);
    if (!advance(god, speed)) return;
    const Figure& target = figures[god.target];
    if (god.direction == MOVE_REPLAN) return drop_route(god);
    if (god.direction == MOVE_LOST) return jump_to(god, target.tile(), GodAction::GuardChase);
    if (god.direction == MOVE_ARRIVED || reach(god, target) <= kChaseRange) {
        return set_guard_action(god, GodAction::GuardThrow);
    }
    if (time_to_aim_in_chase(god)) aim_at_target(god);
}

void withdraw(Figure& god, int speed) {
    figure_move_at_speed(god.id(), speed);
    if (god.direction == MOVE_REPLAN) return drop_route(god);
    if (!has_stopped(god)) return;
    set_guard_action(god, GodAction::Vanish);
    gods[god.kind].leave_days = kDaysAwayAfterGuarding;
}

void god_visit_on_action(Figure& god, int action) {
    if (action == GodAction::Vanish) {
        god_vanish(god);
    } else if (action == GodAction::VisitArrive) {
        god_appear(god, GodAction::VisitRoam);
        god.action_timer = 0;
    } else if (action == GodAction::VisitRoam) {
        god.roam_limit = kGodRoamLimit;
        god.action_param = GodAction::Vanish;
        god_start_roaming(god);
    }
}

}  // namespace

void GodVisitBehaviour::on_action(int figure, int action) { god_visit_on_action(figures[figure], action); }

void god_visit_step(Figure& god, int speed) {
    if (god.action == GodAction::VisitArrive) {
        if (god.kind == GOD_HERMES) figure_move_at_speed(god.id(), kHermesSpeedFactor * speed);
        if (god.kind != GOD_HERMES || god.direction >= MOVE_ARRIVED) {
            set_visit_action(god, GodAction::VisitRoam, GodAction::Leave);
        }
        return;
    }
    god.ghost = 0;
    if (god.roam_distance >= god.roam_limit) return set_visit_action(god, GodAction::Vanish, 0);
    god.kind == GOD_POSEIDON ? cruise(god, speed) : figure_roam_at_speed(god.id(), speed);
}

namespace {

void god_strike_on_action(Figure& god, int action) {
    if (action == GodAction::Appear && god.kind == GOD_HERMES) {
        god.set_destination(god.tile());
    } else if (action == GodAction::StrikeJump) {
        god_strike_jump(god);
    } else if (action == GodAction::StrikeOpen) {
        start_throw_round(god);
        turn_target_on(god);
    }
}

}  // namespace

void GodStrikeBehaviour::on_action(int figure, int action) { god_strike_on_action(figures[figure], action); }

void god_strike_step(Figure& god) {
    switch (god.action) {
        case GodAction::StrikeJump: return show_up_to_strike(god);
        case GodAction::StrikeOpen: return open_strike(god);
        default: return press_strike(god);
    }
}

namespace {

void god_guard_on_action(Figure& god, int action) {
    switch (action) {
        case GodAction::GuardApproach: return god_guard_pick(god);
        case GodAction::GuardThrow: return god_guard_close(god);
        case GodAction::GuardChase: return god_guard_chase_start(god);
        case GodAction::GuardWithdraw: return god.set_destination(god.origin());
    }
}

}  // namespace

void GodGuardBehaviour::on_action(int figure, int action) { god_guard_on_action(figures[figure], action); }

void god_guard_step(Figure& god, int speed) {
    switch (god.action) {
        case GodAction::GuardApproach: return approach(god, speed);
        case GodAction::GuardThrow: return throw_at_target(god);
        case GodAction::GuardChase: return chase(god, speed);
        default: return withdraw(god, speed);
    }
}

}  // namespace orvo
