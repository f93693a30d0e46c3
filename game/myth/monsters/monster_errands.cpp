// The monsters that serve a friendly god, and the duel of any monster with a hero.

#include "game/economy/agora/agora.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/storage/storage.h"
#include "game/figures/combat.h"
#include "game/figures/movement.h"
#include "game/figures/roaming.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/monsters/monster_routine.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

using namespace MonsterAction;

constexpr int kPatrolLegs = 15;
constexpr int kErrandDays = 64;
constexpr int kEscortTicks = 800;
constexpr int kEscortAimTicks = 20;
constexpr int kDuelAimTicks = 16;
constexpr int kDuelWaitRange = 3;
constexpr int kGiftLoad = 400;

void leave(const Figure& monster) { set_monster_action(monster, Leave); }

bool invaders_at_sea(const Figure& monster) { return monster_is_sea_kind(monster.kind) && invasion_in_progress(true); }
bool invaders_on_land(const Figure& monster) {
    return monster_is_land_kind(monster.kind) && invasion_in_progress(false);
}

// Sends the monster home when its days are counted and over; true when it did.
bool runs_out_of_time(Figure& monster) {
    if (!(monster.flags & MonsterFlag::TimeLimited) || monster.attack_timer <= 0) return false;
    count_down_daily(monster.attack_timer, monster.day_stamp);
    if (monster.attack_timer == 0) leave(monster);
    return monster.attack_timer == 0;
}

bool goes_off_duty(Figure& monster) {
    if (monster_god_sanctuary(monster.kind)) return runs_out_of_time(monster);
    leave(monster);
    return true;
}

void start_patrol(Figure& monster, int days) {
    monster.day_stamp = calendar.day;
    monster.attack_timer = days;
    monster.flags = days > 0 ? MonsterFlag::TimeLimited : 0u;
    set_monster_action(monster, Patrol);
}

// On land it walks from building to building; at sea it plies between the two ends of the river.
void next_patrol_leg(Figure& monster) {
    if (++monster.action_timer >= kPatrolLegs) return leave(monster);
    if (!monster_is_land_kind(monster.kind)) {
        monster.destination_building = !monster.destination_building;
        return head_for(monster, (monster.destination_building ? scenario.river_exit : scenario.river_entry).pos());
    }
    const int start = random_next() % std::max(highest_building_id, 1) + monster.destination_building + 1;
    monster.destination_building = find_building(start, 0, FIND_IN_USE | FIND_MAIN_PART);
    if (!monster.destination_building) return leave(monster);
    head_for(monster, buildings[monster.destination_building].road_tile());
}

void go_after(Figure& monster, int target) {
    set_figure_target(monster.id(), target);
    head_for(monster, figures[target].tile());
}

void find_invader(Figure& monster) {
    const bool by_sea = invaders_at_sea(monster);
    const int invader = by_sea || invaders_on_land(monster) ? find_nearest_enemy_unit(monster.id(), by_sea) : 0;
    if (!invader) return set_monster_action(monster, monster.flags & MonsterFlag::TimeLimited ? Patrol : Leave);
    go_after(monster, invader);
    monster.action_param = Engage;
}

void engage(const Figure& monster) {
    const bool on_target = monster.target && figures[monster.target].tile() == monster.tile();
    on_target ? figure_try_engage(monster.id(), monster.target) : figure_engage_adjacent(monster.id());
}

void hand_over_load(const Figure& porter) {
    const int good = porter.cart_byte1;
    const int storage = porter.destination_building;
    if (!is_monument_type(buildings[porter.agent_for].type)) {
        if (const int agora = agora_of_part(porter.agent_for))
            buildings[agora].stock[stock_slot_of_good(good)] += kUnitsPerLoad;
    } else if (buildings[storage].type == BUILD_GRANARY) {
        granary_store_food(storage, good, kGiftLoad);
    } else {
        storage_store_good(storage, good, kGiftLoad);
    }
}

void aim_at_hero(Figure& monster, const Figure& hero) {
    head_for(monster, hero.tile());
    monster.action_timer = 0;
}

void meet_hero(Figure& monster, const Figure& hero) {
    turn_towards(monster, hero.tile());
    figure_engage_adjacent(monster.id());
    if (monster.is_fighting()) return;
    if (monster.tile() == hero.tile()) figure_try_engage(monster.id(), hero.id());
    if (reach(monster, hero) > kDuelWaitRange) aim_at_hero(monster, hero);
}

}  // namespace

bool turn_on_invaders(const Figure& monster) {
    if (!is_guardian(monster) || (!invaders_at_sea(monster) && !invaders_on_land(monster))) return false;
    set_monster_action(monster, Hunt, Engage);
    return true;
}

void enter_errand_action(Figure& monster, int action) {
    switch (action) {
        case Patrol: return next_patrol_leg(monster);
        case Hunt: return find_invader(monster);
        case Engage: return engage(monster);
        case Leave: return head_for(monster, monster.origin());
        case Escort:
            monster.escort_limit = kEscortTicks;
            monster.escort_ticks = 0;
            return;
        case ChaseWolf: {
            const int wolf = first_figure_of_type(FIG_WOLF);
            return wolf ? go_after(monster, wolf) : leave(monster);
        }
        case StartTimedPatrol: return start_patrol(monster, kErrandDays);
        case StartPatrol: return start_patrol(monster, 0);
        case Settle:
            monster.origin_x = monster.x;
            monster.origin_y = monster.y;
            return;
        case Detour: return pick_roam_target(monster, monster.origin());
    }
}

void patrol_step(Figure& monster, int speed) {
    if (goes_off_duty(monster)) return;
    figure_move_at_speed(monster.id(), speed);
    if (monster.is_fighting()) return;
    if (monster.direction == MOVE_REPLAN) {
        drop_route(monster);
    } else if (has_stopped(monster)) {
        set_monster_action(monster, Patrol);
    }
    turn_on_invaders(monster);
}

void hunt_step(Figure& monster, int speed) {
    monster_behaviour.step(monster.id(), speed, Hunt, false);
    if (monster.action != Hunt || goes_off_duty(monster)) return;
    const Figure& target = figures[monster.target];
    if (!is_targetable(target)) {
        monster.target = 0;
        set_monster_action(monster, Hunt, Leave);
    } else if (monster.tile_progress == 1 && target.tile() != monster.destination()) {
        head_for(monster, target.tile());
    } else if (monster.direction == MOVE_REPLAN) {
        set_monster_action(monster, Hunt, Leave);
    } else if (monster.direction == MOVE_LOST) {
        set_monster_action(monster, Detour, Hunt);
    }
}

void detour_step(Figure& monster, int speed) {
    monster_behaviour.step(monster.id(), speed, Hunt, false);
    // Its last day does not call it away from a fight that its move has just begun; it is counted after the fight.
    if (!monster.is_fighting()) runs_out_of_time(monster);
}

void escort_step(Figure& monster) {
    if (monster.escort_ticks++ >= monster.escort_limit) {
        const bool war = invasion_in_progress(false);
        return set_monster_action(monster, war ? Hunt : ChaseWolf, war ? Engage : Leave);
    }
    const Figure& leader = figures[monster.leader];
    if (!is_targetable(leader) || leader.action == GodAction::Vanish) return monster.mark_removed();

    monster.route_mode = ROUTE_PREFER_ROADS;
    figure_move_at_speed(monster.id(), figure_speed(leader.id()) + (reach(monster, leader) >= 2 ? 1 : 0));
    ++monster.chase_ticks;
    if (monster.direction == MOVE_LOST) return monster.mark_removed();
    if (!has_stopped(monster) && monster.chase_ticks <= kEscortAimTicks) return;
    monster.chase_ticks = 0;
    head_for(monster, has_stopped(monster) ? leader.tile() : monster.tile());
}

void chase_wolf_step(Figure& monster, int speed) {
    const Figure& wolf = figures[monster.target];
    if (!is_standing(wolf)) return leave(monster);
    if (wolf.tile() != monster.destination()) head_for(monster, wolf.tile());
    figure_move_at_speed(monster.id(), speed);
    if (monster.direction == MOVE_ARRIVED) figure_try_engage(monster.id(), wolf.id());
    if (monster.direction == MOVE_REPLAN) drop_route(monster);
    if (monster.direction == MOVE_LOST) leave(monster);
}

void deliver_step(Figure& porter) {
    const Figure& leader = figures[porter.leader];
    if (!is_standing(leader) || (leader.type == FIG_GOD && !god_figure_busy(leader.kind))) {
        hand_over_load(porter);
        return porter.mark_removed();
    }
    // The whole file keeps the pace of the god at its head.
    const int god = god_figure(monument_god_index(porter.agent_for));
    const int steps = take_speed_step(porter, figure_speed(god ? god : leader.id()));
    if (steps > 0) figure_follow_leader(porter.id(), leader.id(), steps);
}

void duel_step(Figure& monster, int speed) {
    const Figure& hero = figures[monster.target];
    if (!is_targetable(hero) || figure_leaving_or_defeated(hero.id())) return leave(monster);
    ++monster.action_timer;
    figure_engage_adjacent(monster.id());
    if (!monster.is_fighting()) figure_move_at_speed(monster.id(), speed);
    if (monster.is_fighting()) return;
    if (monster.direction == MOVE_ARRIVED) return meet_hero(monster, hero);
    if (has_stopped(monster) || (monster.action_timer >= kDuelAimTicks && at_tile_centre(monster)))
        aim_at_hero(monster, hero);
}

void monster_start_hero_duel(int hero, int id) {
    Figure& monster = figures[id];
    for (const int foe_id : {monster.opponent, monster.opponent1, monster.opponent2}) {
        Figure& foe = figures[foe_id];
        if (foe_id != hero && foe.is_fighting() && combat_class(foe) <= COMBAT_CITIZEN)
            foe.action = foe.previous_action;
    }
    set_figure_target(id, hero);
    monster.action_param = monster.action;
    monster.action = Duel;
    monster.opponent_count = monster.opponent = monster.opponent1 = monster.opponent2 = 0;
    monster.fight_timer = 0;
    aim_at_hero(monster, figures[hero]);
}

}  // namespace orvo
