#include "game/figures/military/enemy_soldier.h"

#include "game/economy/city.h"
#include "game/figures/combat.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/myth/army/company.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/target_search.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

constexpr int kOrderCheckTicks = 30;
constexpr int kNoFoeWaitTicks = 50;
constexpr int kLongestFollowThrough = 100;
constexpr int kBattleNoiseTicks = 200;
constexpr int kCivilianShotsPerHalt = 8;

// By enemy kind: the frame of the shot on which the arrow leaves.
constexpr Slots<int, kEnemyKindCount> kReleaseFrames{{8, 3, 14, 11, 14, 3}};

bool is_defender(int type) {
    return is_player_soldier_type(type) || type == FIG_WALLGUY || type == FIG_BALLISTA || type == FIG_TRIREME ||
           type == FIG_WATCHMAN || type == FIG_HERO;
}

TilePos place_in_formation(const Figure& soldier) {
    return companies[soldier.company].target_tile() + soldier.target_tile();
}

// True when a shot was started.
bool archer_try_shoot(Figure& archer) {
    const int id = archer.id();
    if (archer.type != FIG_ENEMY_ARCHER || archer.ghost) return false;
    archer.fight_timer = 0;  // what is left of a fight, or of a shot that an order cut short
    if (archer.reload <= figure_property(id, PROP_RELOAD)) ++archer.reload;
    if (archer.reload <= figure_property(id, PROP_RELOAD)) return false;

    Company& company = companies[archer.company];
    if (company.attack_mode == ATTACK_MODE_SPECIAL && archer_find_target(id, figure_property(id, PROP_SEARCH_RANGE))) {
        company.pause_timer = company.halt_timer = 0;
        company.rally_timer = 1;
        return false;
    }
    const int target = archer_find_target(id, figure_property(id, PROP_RANGE));
    if (!target) return false;
    archer.reload = 0;
    archer.fight_timer = 1;
    archer.anim_frame = 0;
    archer.action = INVADER_SHOOTING;
    archer.missile_x = figures[target].x;
    archer.missile_y = figures[target].y;
    turn_towards(archer, figures[target].tile());
    set_figure_target(id, target);
    return true;
}

// `fight_timer` is 1 until the arrow has left.
void shoot(Figure& archer) {
    Company& company = companies[archer.company];
    if (archer.fight_timer > 1 && ++archer.fight_timer > kLongestFollowThrough) archer.fight_timer = 0;
    if (archer.fight_timer != 1 || archer.anim_frame != kReleaseFrames[company.enemy_kind]) return;
    create_missile(archer.id(), archer.x, archer.y, archer.missile_x, archer.missile_y, FIG_ENEMY_MISSILE);
    if (!archer.target || is_defender(figures[archer.target].type) || random_next() % kCivilianShotsPerHalt == 0) {
        company.halt_timer = kCombatPasses;
    }
    ++archer.fight_timer;
}

// Archers shoot, and horsemen of a charging company ride at whoever comes near.
void look_for_foes(Figure& soldier) {
    if (archer_try_shoot(soldier) || soldier.type != FIG_ENEMY_HORSEMAN || soldier.ghost) return;
    if (companies[soldier.company].attack_mode != ATTACK_MODE_SPECIAL) return;
    if (const int foe = find_nearest_player_soldier(soldier.tile(), figure_property(soldier.id(), PROP_SEARCH_RANGE))) {
        soldier.set_destination(figures[foe].tile());
        soldier.action = INVADER_ATTACKING;
    }
}

void regroup(Figure& soldier) {
    release_route_slot(soldier.id());
    if (--soldier.action_timer <= 0) {
        soldier.action_timer = kOrderCheckTicks;
        soldier.ghost = 0;
        if (companies[soldier.company].engaged_timer) {
            soldier.action = INVADER_ENGAGING;
        } else {
            soldier.set_destination(place_in_formation(soldier));
            if (soldier.destination() != soldier.tile()) soldier.action = INVADER_MARCHING;
        }
    }
    look_for_foes(soldier);
}

void march(Figure& soldier, int speed) {
    if (--soldier.action_timer <= 0) {
        soldier.action_timer = kOrderCheckTicks;
        if (const TilePos place = place_in_formation(soldier); place != soldier.destination()) {
            head_for(soldier, place);
            if (place == soldier.tile()) {
                soldier.action = INVADER_REGROUPING;
                return;
            }
            soldier.destination_building = companies[soldier.company].target_building;
        }
    }
    const int result = travel(soldier, speed);
    if (soldier.action != INVADER_MARCHING) return;  // he has walked into a fight
    if (result >= MOVE_ARRIVED && result != MOVE_ATTACKING) soldier.action = INVADER_REGROUPING;
    look_for_foes(soldier);
}

bool choose_foe(Figure& soldier) {
    const int id = find_nearest_player_soldier(soldier.tile(), 0);
    if (!id) return false;
    Figure& foe = figures[id];
    set_figure_target(soldier.id(), id);
    foe.targeted_by = soldier.id();
    soldier.target_serial = foe.serial;
    head_for(soldier, foe.tile());
    return true;
}

void attack(Figure& soldier, int speed) {
    if (archer_try_shoot(soldier)) return;
    city.battle_noise_countdown = city.battle_noise_countdown > 1 ? city.battle_noise_countdown - 1 : kBattleNoiseTicks;
    if (!is_standing(figures[soldier.target])) soldier.target = 0;
    if (!soldier.target && !choose_foe(soldier)) {
        soldier.action = INVADER_REGROUPING;
        soldier.action_timer = kNoFoeWaitTicks;
        return;
    }
    const int result = travel(soldier, speed);
    if (soldier.is_fighting()) return;
    if (result == MOVE_ARRIVED) {
        head_for(soldier, figures[soldier.target].tile());
    } else if (result == MOVE_REPLAN || result == MOVE_LOST) {
        soldier.action = INVADER_REGROUPING;
        soldier.target = 0;
    }
}

}  // namespace

void figure_action_enemy_soldier(Figure& soldier) {
    const Company& company = companies[soldier.company];
    const int speed = figure_speed(soldier.id());
    const TilePos offset = formation_offset(company.formation, soldier.company_slot);
    soldier.route_mode = ROUTE_SMASH_THROUGH;
    soldier.target_x = offset.x;
    soldier.target_y = offset.y;

    switch (soldier.action) {
        case INVADER_LEAVING:
            soldier.set_destination(scenario.exit_point.pos());
            if (travel(soldier, speed) >= MOVE_ARRIVED && soldier.direction != MOVE_ATTACKING) soldier.mark_removed();
            break;
        case INVADER_DYING: figure_dying_tick(soldier.id()); break;
        case INVADER_FIGHTING: figure_fight_tick(soldier.id()); break;
        case INVADER_SHOOTING: shoot(soldier); break;
        case INVADER_REGROUPING: regroup(soldier); break;
        case INVADER_IDLE: break;
        case INVADER_MARCHING: march(soldier, speed); break;
        case INVADER_ENGAGING:
            if (!company.engaged_timer) soldier.action = INVADER_REGROUPING;
            [[fallthrough]];
        case INVADER_ATTACKING: attack(soldier, speed); break;
        case INVADER_BREAKING_OFF:
            if (travel_ended(travel(soldier, speed)) && !soldier.is_fighting()) soldier.action = INVADER_REGROUPING;
            break;
        case INVADER_HOLDING: soldier.action_timer = 0; break;
        default: soldier.action = INVADER_REGROUPING;
    }
}

bool horseman_find_evade_tile(Figure& horseman, int distance) {
    const int first = random_next() % kDirectionCount + DIR_NW;
    for (int i = 0; i < kDirectionCount; ++i) {
        const TilePos step = direction_steps[(first + i) % kDirectionCount];
        const TilePos tile = horseman.tile() + TilePos{step.x * distance, step.y * distance};
        if (find_nearest_player_soldier(tile, figure_property(horseman.id(), PROP_SEARCH_RANGE))) continue;
        horseman.set_destination(tile);
        return true;
    }
    return false;
}

}  // namespace orvo
