#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/myth/monsters/monster_routine.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

MonsterBehaviour monster_behaviour;

namespace {

using namespace MonsterAction;

constexpr int kRoamSpread = 15;
constexpr int kRoamShift = 8;

void choose_ways(Figure& monster) {
    monster.water_mode = monster_is_land_kind(monster.kind) ? WATER_MODE_LAND : WATER_MODE_DIAGONAL;
    if (monster_flies(monster.kind)) {
        monster.route_mode = ROUTE_LAND_OR_SHORE;
    } else if (monster_is_land_kind(monster.kind)) {
        const bool tramples = monster.flags & MonsterFlag::BreakThrough || monster.action == Lurk;
        const bool hostile = combat_class(monster) == COMBAT_HOSTILE_MONSTER;
        monster.route_mode = hostile && tramples ? ROUTE_SMASH_THROUGH : ROUTE_PREFER_ROADS;
    }
}

void go_home(Figure& monster, int speed) {
    count_down_daily(monster.action_timer, monster.effect_byte);
    monster_behaviour.step(monster.id(), speed, Settle, false);
    if (monster.action == None) return set_monster_action(monster, Lurk);
    // A fight that its move has just begun is not left half begun for the hunt.
    if (!monster.is_fighting()) turn_on_invaders(monster);
}

// With no way back to its lair, it makes a new one where it stands.
void settle(Figure& monster) {
    count_down_daily(monster.action_timer, monster.effect_byte);
    set_monster_action(monster, Lurk);
    if (monster.direction > MOVE_ARRIVED) drop_route(monster);
}

void run_action(Figure& monster, int speed) {
    switch (monster.action) {
        case None: return monster.mark_removed();
        case Dying: return figure_dying_tick(monster.id());
        case Fighting: return figure_fight_tick(monster.id());
        case GoHome: return go_home(monster, speed);
        case Lurk: return lurk_step(monster, speed);
        case Stroll: return monster_behaviour.step(monster.id(), speed, Lurk, false);
        case Chase: return chase_step(monster, speed);
        case ChooseTarget: return choose_target_step(monster);
        case Attack: return attack_step(monster, speed);
        case Kill: return kill_step(monster);
        case Dismissed:
        case Leave: return monster_behaviour.step(monster.id(), speed, None, false);
        case Patrol: return patrol_step(monster, speed);
        case Hunt: return hunt_step(monster, speed);
        case Engage: return set_monster_action(monster, Hunt, Engage);
        case Escort: return escort_step(monster);
        case ChaseWolf: return chase_wolf_step(monster, speed);
        case Deliver: return deliver_step(monster);
        case Duel: return duel_step(monster, speed);
        case Settle: return settle(monster);
        case Destroy: return destroy_step(monster);
        case ApproachBuilding: return approach_building_step(monster, speed);
        case HitBuilding: return hit_building_step(monster);
        case StrikeFromAfar: return strike_from_afar_step(monster);
        case Detour: return detour_step(monster, speed);
        default: return set_monster_action(monster, GoHome, Lurk);
    }
}

void update_image(Figure& monster) {
    const bool battering = monster.direction == MOVE_ATTACKING && !monster.is_dying();
    const bool striking = battering || monster.is_fighting();
    const auto [group, frames] = monster_image_group(battering ? int{Fighting} : int{monster.action});
    const bool faces_blow = striking && monster.attack_direction < kDirectionCount;
    const int view = faces_blow ? view_direction(monster.attack_direction) : figure_view_direction(monster);
    if (monster.is_dying()) {
        monster.image = sprite_group_frame_image(group, monster.action_timer / 2, view);
        return;
    }
    if (battering || (striking && monster.anim_frame == 1)) play_figure_attack_sound(monster.id(), false);
    advance_anim_frame(monster, frames);
    monster.image = directed_image(group, monster.anim_frame, view);
}

}  // namespace

void MonsterBehaviour::on_action(int figure, int action) {
    enter_predator_action(figures[figure], action);
    enter_errand_action(figures[figure], action);
}

void pick_roam_target(Figure& monster, TilePos around) {
    const int x = around.x + random_next() % kRoamSpread - kRoamShift;
    const int y = std::clamp(around.y + random_next() % kRoamSpread - kRoamShift, 0, std::max(map_height - 1, 0));
    head_for(monster, {std::max(row_first_x[y], std::min(x, row_end_x[y] - 1)), y});
}

void figure_action_monster() {
    Figure& monster = figures[current_figure];
    monster_register(monster.kind, monster.id());
    choose_ways(monster);
    monster.ghost = 0;
    monster.extra_image = 0;
    const Figure& target = figures[monster.target];
    if (target.type == FIG_HERO && target.is_defeated()) monster.target = 0;
    run_action(monster, figure_speed(monster.id()));
    update_image(monster);
}

}  // namespace orvo
