// What a blow or a missile does, and the duels that heroes fight in place of trading blows.

#include <algorithm>

#include "game/figures/carriers/carts.h"
#include "game/figures/combat.h"
#include "game/figures/movement.h"
#include "game/figures/routes.h"
#include "game/figures/walker_steps.h"
#include "game/map/grids.h"
#include "game/myth/army/company.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/god_figure.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

constexpr int kDeadlyAttack = 9999;
constexpr int kFullDefence = 20;  // stops every blow
constexpr int kGuardianRestDays = 192;
constexpr int kSplinterValue = 4;
constexpr int kMissileLaunchSteps = 10;
constexpr int kMissileLaunchHeight = 18;

struct Blow {
    int attack = 0;
    int defence = 0;
};

int property(const Figure& figure, FigureProperty which) { return figure_property(figure.id(), which); }
int half_again(int value) { return value * 3 / 2; }

bool is_monster_of(const Figure& figure, CombatClass combat_class) {
    return figure.type == FIG_MONSTER && property(figure, PROP_COMBAT_CLASS) == combat_class;
}

bool is_shooter(FigureType type) {
    return type == FIG_RABBLE || type == FIG_WALLGUY || type == FIG_ENEMY_ARCHER || type == FIG_BALLISTA;
}

// No match for a hero.
bool is_pest(FigureType type) {
    return type == FIG_THIEF || type == FIG_MUGGER || type == FIG_VANDAL || type == FIG_WOLF;
}

// A god keeps a counter in that field.
int company_of(const Figure& figure) { return figure.type == FIG_GOD ? 0 : figure.company; }

Blow basic_blow(const Figure& attacker, const Figure& victim) {
    if (is_shooter(attacker.type))
        return {property(attacker, PROP_RANGED_ATTACK), property(victim, PROP_RANGED_DEFENCE)};
    if (attacker.type == FIG_HERO && is_pest(victim.type)) return {kDeadlyAttack, 0};
    if (attacker.type == FIG_GOD && !is_mythic_type(victim.type)) return {kDeadlyAttack, 0};
    if (is_pest(attacker.type) && victim.type == FIG_HERO) return {};
    if (victim.type == FIG_MONSTER && is_monster_of(attacker, COMBAT_FRIENDLY_MONSTER)) return {};
    return {property(attacker, PROP_ATTACK), property(victim, PROP_DEFENCE)};
}

// A line beats a special tactic, and a square withstands a line; a special tactic in turn withstands a square.
void apply_formations(Blow& blow, const Figure& attacker, const Figure& victim) {
    if (company_of(attacker) <= 0 || company_of(victim) <= 0) return;
    const AttackMode mode = companies[attacker.company].attack_mode;
    const AttackMode against = companies[victim.company].attack_mode;
    if (mode == ATTACK_MODE_FIGHT && against == ATTACK_MODE_SPECIAL) {
        blow.attack = half_again(blow.attack);
    } else if ((mode == ATTACK_MODE_FIGHT && against == ATTACK_MODE_HOLD) ||
               (mode == ATTACK_MODE_HOLD && against == ATTACK_MODE_SPECIAL)) {
        blow.defence = half_again(blow.defence);
    }
}

int damage_of_blow(const Figure& attacker, const Figure& victim, bool ranged) {
    Blow blow = basic_blow(attacker, victim);
    apply_formations(blow, attacker, victim);
    if (is_monster_of(victim, COMBAT_HOSTILE_MONSTER)) {
        if (ranged && is_shooter(attacker.type)) return 0;
        blow.defence = half_again(blow.defence);
    } else if (is_monster_of(attacker, COMBAT_HOSTILE_MONSTER)) {
        blow.attack = half_again(blow.attack);
    }
    return std::max(blow.attack - blow.defence * blow.attack / kFullDefence, 0);
}

int health_of(const Figure& figure) {
    const int health = property(figure, PROP_HIT_POINTS);
    return is_monster_of(figure, COMBAT_HOSTILE_MONSTER) ? half_again(health) : health;
}

void mourn(const Figure& victim) {
    if (company_of(victim) > 0) company_morale_loss(victim.company);
}

void damage_hull(const Figure& attacker, Figure& ship, int damage) {
    if (damage > 0 && &attacker != &ship) spawn_effects_k0_in_square(ship.x, ship.y, 0, false, kSplinterValue);
    ship.hull = std::max(ship.hull - damage, 0);
    if (ship.hull > 0) return;
    ship.start_dying();
    play_figure_death_sound(ship.id());
    mourn(ship);
}

// A beaten hero does not die while he has a hall to recover in.
void send_hero_home(Figure& hero, ActionByte action) {
    Building& hall = home_of(hero);
    hall.kind_flags |= kHallLongRest;
    change_course(hero, action, hall.road_tile());
}

void rest_guardian(const Figure& monster) {
    const int sanctuary = monster_god_sanctuary(monster.kind);
    if (sanctuary <= 0) return;
    buildings[sanctuary].kind_flags |= kGuardianResting;
    buildings[sanctuary].kind_timer = kGuardianRestDays;
}

void fell(Figure& attacker, Figure& victim) {
    show_fight_message(attacker.id(), victim.id());
    victim.flags |= FIGURE_DEFEATED;
    if (victim.type == FIG_HERO && victim.agent_for > 0) {
        send_hero_home(victim, HeroAction::WalkingHome);
        victim.damage = health_of(victim);
        attacker.target = 0;
        return;
    }
    if (victim.type == FIG_MONSTER) rest_guardian(victim);
    play_figure_death_sound(victim.id());

    // A felled ox ends its whole train: the blow falls on the head of the train, and the oxen behind it follow.
    if (victim.type == FIG_OXCART) {
        const int driver = oxcart_train_head_of(victim.id());
        (driver > 0 ? figures[driver] : victim).start_dying();
    } else if (attacker.type == FIG_MONSTER) {
        return monster_kill_victim(attacker.id(), victim.id());
    } else {
        victim.start_dying();
        if (attacker.type == FIG_GOD) --attacker.attacks_left;
    }
    mourn(victim);
}

void face(Figure& figure, const Figure& other) {
    figure.attack_direction = get_direction8_by_slope(figure.x, figure.y, other.x, other.y);
}

// In a duel the blows are only heard.
void trade_duel_blow(Figure& figure, const Figure& other) {
    if (figure.fight_timer < kTicksPerMeleeBlow) return;
    figure.fight_timer = 0;
    play_figure_hurt_sound(other.id());
}

bool duel_is_over(Figure& hero) {
    if (hero.duel_counter > 0) --hero.duel_counter;
    return hero.duel_counter <= 1;
}

void slay_monster(Figure& hero, Figure& monster) {
    monster.flags |= FIGURE_DEFEATED;
    monster.start_dying();
    hero.target = hero.duel_counter = 0;
    play_figure_death_sound(monster.id());
    show_fight_message(hero.id(), monster.id());
}

void lose_to_god(Figure& hero, Figure& god) {
    hero.flags |= FIGURE_DEFEATED;
    if (hero.agent_for > 0) {
        const bool wading = terrain_has(hero.grid_index, TERRAIN_WATER);
        send_hero_home(hero, wading ? HeroAction::WadingBack : HeroAction::WalkingHome);
        if (wading) hero.action_param = HeroAction::WalkingHome;
        figure_start_straight_move(hero, hero.destination());
        hero.duel_counter = hero.roam_distance = 0;
        god.target = god.opponent = 0;
    } else {
        hero.start_dying();
        play_figure_death_sound(hero.id());
    }
    show_fight_message(god.id(), hero.id());
}

// A soldier whose company is not in the field stands for the first live member of that company.
int duel_opponent(const Figure& figure) {
    const Figure& opponent = figures[figure.opponent];
    if (figure.type != FIG_HERO || company_of(opponent) <= 0 || companies[opponent.company].in_field) {
        return figure.opponent;
    }
    return figure_company_leader(figure.opponent);
}

}  // namespace

void resolve_hit(int attacker_id, int victim_id, bool ranged) {
    Figure& attacker = figures[attacker_id];
    Figure& victim = figures[victim_id];
    if (victim_id <= 0) return;
    if (victim.type == FIG_MONSTER) monster_on_attacked(victim_id, attacker_id);
    if (victim.type == FIG_HERO && victim.is_defeated()) return;

    const int damage = damage_of_blow(attacker, victim, ranged);
    if (is_hulled_type(victim.type)) return damage_hull(attacker, victim, damage);
    if (victim.type != FIG_HERO || victim.action != HeroAction::Resting) victim.damage += damage;
    if (victim.damage > health_of(victim) && figure_may_kill(attacker_id, victim_id)) {
        fell(attacker, victim);
    } else {
        play_figure_hurt_sound(victim_id);
    }
}

bool figure_may_kill(int attacker, int victim) {
    const FigureType by = figures[attacker].type;
    switch (figures[victim].type) {
        case FIG_GOD: return by == FIG_GOD && god_fight_winner(attacker, victim);
        case FIG_HERO: return by == FIG_GOD || (by == FIG_MONSTER && hero_can_fight(victim, attacker));
        case FIG_MONSTER:
            if (is_mythic_type(by)) return true;
            if (!is_monster_of(figures[victim], COMBAT_HOSTILE_MONSTER)) return is_enemy_soldier_type(by);
            return is_player_soldier_type(by) || by == FIG_WALLGUY || by == FIG_WATCHMAN;
        default: return true;
    }
}

bool hero_duel_tick(int id) {
    Figure& figure = figures[id];
    Figure& other = figures[duel_opponent(figure)];
    const bool is_hero = figure.type == FIG_HERO;
    Figure& hero = is_hero ? figure : other;
    Figure& foe = is_hero ? other : figure;
    if (hero.type != FIG_HERO || (foe.type != FIG_MONSTER && foe.type != FIG_GOD)) return false;
    if (foe.type == FIG_MONSTER) {
        face(figure, other);
        if (!hero_can_fight(hero.id(), foe.id())) return false;
    }

    trade_duel_blow(figure, other);
    if (!is_hero || !duel_is_over(hero)) return true;
    if (foe.type == FIG_GOD) {
        lose_to_god(hero, foe);
    } else if (!foe.is_dying()) {
        slay_monster(hero, foe);
    }
    return true;
}

int create_missile(int shooter_id, int x, int y, int target_x, int target_y, FigureType type) {
    const int id = create_figure(kPlayerRuler, type, x, y, DIR_N, true);
    if (id == 0) return 0;
    play_figure_attack_sound(shooter_id, true);

    Figure& missile = figures[id];
    Figure& shooter = figures[shooter_id];
    missile.launch_steps = kMissileLaunchSteps;
    missile.agent_for = shooter_id;
    figure_start_straight_move(missile, {target_x, target_y});
    missile.direction = 2 * get_direction16_to_tile(x, y, target_x, target_y);
    missile.height = shooter.height + kMissileLaunchHeight;
    Figure& updated = figures[current_figure];
    if (alternative_missiles && (updated.type == FIG_WALLGUY || updated.type == FIG_BALLISTA)) updated.effect_byte = 0;
    return id;
}

}  // namespace orvo
