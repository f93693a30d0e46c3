// Who starts a fight with whom, and how a fight goes on and ends.

#include "game/economy/people/health.h"
#include "game/figures/combat.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/movement.h"
#include "game/figures/routes.h"
#include "game/figures/tile_chains.h"
#include "game/figures/walkers/crime.h"
#include "game/map/grids.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/gods/god.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

template <class... Classes>
constexpr unsigned any_of(Classes... classes) {
    return ((1u << classes) | ...);
}

constexpr unsigned kFoesOfTheCity =
    any_of(COMBAT_INVADER, COMBAT_CRIMINAL, COMBAT_WOLF, COMBAT_HOSTILE_MONSTER, COMBAT_HOSTILE_GOD);

// By the combat class of the figure that moves: the classes that it attacks when it meets them.
constexpr Slots<unsigned, COMBAT_CLASS_COUNT> kEngagementTable{{
    /* none */ 0,
    /* citizen */ any_of(COMBAT_INVADER, COMBAT_HOSTILE_MONSTER),
    /* defender */ kFoesOfTheCity,
    /* invader */
    any_of(COMBAT_CITIZEN, COMBAT_DEFENDER, COMBAT_CRIMINAL, COMBAT_WOLF, COMBAT_FRIENDLY_MONSTER, COMBAT_FRIENDLY_GOD),
    /* criminal */ any_of(COMBAT_DEFENDER, COMBAT_INVADER, COMBAT_WOLF, COMBAT_HOSTILE_MONSTER, COMBAT_FRIENDLY_GOD),
    /* wolf */
    any_of(COMBAT_DEFENDER, COMBAT_INVADER, COMBAT_CRIMINAL, COMBAT_HERD_ANIMAL, COMBAT_FRIENDLY_MONSTER,
           COMBAT_HOSTILE_MONSTER),
    /* herd animal */ any_of(COMBAT_WOLF),
    /* friendly monster */ kFoesOfTheCity,
    /* hostile monster */
    any_of(COMBAT_CITIZEN, COMBAT_DEFENDER, COMBAT_CRIMINAL, COMBAT_WOLF, COMBAT_HERD_ANIMAL, COMBAT_FRIENDLY_MONSTER,
           COMBAT_FRIENDLY_GOD),
    /* friendly god */ kFoesOfTheCity,
    /* hostile god */ any_of(COMBAT_DEFENDER, COMBAT_HERD_ANIMAL, COMBAT_FRIENDLY_MONSTER, COMBAT_FRIENDLY_GOD),
}};

constexpr int kMaxOpponents = 2;
constexpr int kMaxChainEntries = 999;  // of one tile's chain that a meeting looks through
constexpr int kClosingInSteps = 5;

int class_of(const Figure& figure) { return figure_property(figure.id(), PROP_COMBAT_CLASS); }

bool attacks(int mover_class, int other_class) {
    return kEngagementTable.holds(other_class) && (kEngagementTable[mover_class] & any_of(other_class)) != 0;
}

bool is_intangible(const Figure& figure) {
    return figure.ghost || figure.type == FIG_AMBIENT || figure.type == FIG_FIRE || figure.type == FIG_STANDARD ||
           figure.type == FIG_XGUY;
}

bool is_charging(const Figure& figure) { return figure.type == FIG_HORSEMAN && figure.action == SOLDIER_CHARGING; }
bool is_busy_hero(const Figure& figure) { return figure.type == FIG_HERO && figure_leaving_or_defeated(figure.id()); }

bool is_forbidden_to_god(const Figure& a, const Figure& b) {
    if (a.type == FIG_GOD && b.type == FIG_MONSTER) return !god_may_fight_monster(a.id());
    return a.type == FIG_MONSTER && b.type == FIG_GOD && !god_may_fight_monster(b.id());
}

bool is_hunted_boat(const Figure& monster, int monster_class, const Figure& boat) {
    if (monster.type != FIG_MONSTER || monster.target != boat.id()) return false;
    return (boat.type == FIG_FISHING_BOAT && monster_class == COMBAT_HOSTILE_MONSTER) ||
           (boat.type == FIG_ENEMY_TRANSPORT && monster_class == COMBAT_FRIENDLY_MONSTER);
}

// A mugging or the end of a plague carrier takes the place of a fight.
bool meeting_is_settled(const Figure& a, const Figure& b) {
    return (a.type == FIG_MUGGER && mugger_attack(a.id(), b.id())) ||
           (b.type == FIG_MUGGER && mugger_attack(b.id(), a.id())) ||
           (a.type == FIG_PLAGUE_DUDE && plague_meets(a.id(), b.id())) ||
           (b.type == FIG_PLAGUE_DUDE && plague_meets(b.id(), a.id()));
}

void engage_first_foe(Figure& mover, int mover_class, int first) {
    int entries = 0;
    for (Figure& other : FigureChain(first)) {
        if (++entries > kMaxChainEntries) return;
        if (&other == &mover || is_intangible(other) || is_hulled_type(other.type)) continue;
        if (meeting_is_settled(mover, other)) return;
        if (!other.is_alive() || other.is_dying() || (mover.type == FIG_GOD && other.type == FIG_GOD)) continue;
        if (other.is_fighting() && other.opponent_count >= kMaxOpponents) continue;
        if (attacks(mover_class, class_of(other))) return start_fight(mover.id(), other.id());
    }
}

void enter_fight(Figure& figure, int direction) {
    figure.previous_action = figure.action;
    figure.action = FigureAction::Fighting;
    figure.fight_timer = 0;
    figure.attack_direction = direction;
}

void set_sole_opponent(Figure& figure, int opponent) {
    figure.opponent = figure.opponent1 = opponent;
    figure.opponent2 = 0;
    figure.opponent_count = opponent != 0 ? 1 : 0;
}

bool still_fights(const Figure& figure) {
    return figure.is_alive() && figure.is_fighting() && !(figure.type == FIG_HERO && figure.is_defeated());
}

// False when nobody is left to fight.
bool keep_an_opponent(Figure& figure) {
    if (figure.opponent_count == 0) return false;
    if (still_fights(figures[figure.opponent])) return true;
    if (figure.opponent_count < kMaxOpponents) return false;
    const int other = figure.opponent == figure.opponent1 ? figure.opponent2 : figure.opponent1;
    if (!figures[other].is_alive() || !figures[other].is_fighting()) return false;
    set_sole_opponent(figure, other);
    return true;
}

// A god leaves a fight in two steps.
void end_god_fight(Figure& god) {
    if (god.is_fighting()) {
        god.action = GodAction::EndFight;
        set_sole_opponent(god, 0);
        release_route_slot(god.id());
    } else if (god.action == GodAction::EndFight) {
        god.action = god.previous_action;
        if (god.action == GodAction::EndFight) {
            god.action = class_of(god) == COMBAT_HOSTILE_GOD ? GodAction::Choose : GodAction::Roam;
        }
        release_route_slot(god.id());
        god.action_timer = god.fight_timer = god.anim_frame = 0;
    }
}

bool is_bystander(const Figure& figure) { return class_of(figure) <= COMBAT_CITIZEN; }

bool is_kept_for_hero(Figure& monster, const Figure& other) {
    if (monster.type != FIG_MONSTER) return false;
    if (!monster.is_fighting()) return figures[monster.target].type == FIG_HERO && monster.target != other.id();

    const bool hero_is_first = figures[monster.opponent1].type == FIG_HERO;
    if (!(hero_is_first || figures[monster.opponent2].type == FIG_HERO) || !is_bystander(other)) return false;
    const int hero = hero_is_first ? monster.opponent1 : monster.opponent2;
    const int third = hero_is_first ? monster.opponent2 : monster.opponent1;
    if (third > 0 && is_bystander(figures[third])) {
        // One that has left the fight, or is dying, keeps the action it has now.
        if (figures[third].is_fighting()) figures[third].action = figures[third].previous_action;
        set_sole_opponent(monster, hero);
    }
    return true;
}

}  // namespace

void figure_try_engage(int id, int first_id) {
    Figure& mover = figures[id];
    if (first_id <= 0 || is_intangible(mover)) return;
    const int mover_class = class_of(mover);
    if (mover_class <= COMBAT_NONE || mover_class >= COMBAT_CLASS_COUNT) return;

    Figure& first = figures[first_id];
    if (is_charging(mover)) {
        if (first_id == id) return;  // it rides on until it meets someone
        horseman_charge_hit(id, first_id);
        mover.action = mover.type_value32;
        return;
    }
    if (is_charging(first) || mover.is_fighting() || mover.is_dying() || first.is_dying()) return;
    if (is_busy_hero(mover) || is_busy_hero(first) || is_forbidden_to_god(mover, first)) return;
    if (is_hunted_boat(mover, mover_class, first)) {
        start_fight(id, first_id);
        first.action_timer = 0;
        return;
    }
    if (monster_duel_guard(id, first_id)) return;
    engage_first_foe(mover, mover_class, first_id);
}

void figure_engage_adjacent(int id) {
    const Figure& figure = figures[id];
    if (is_hulled_type(figure.type)) return;
    for (const int offset : direction_offsets) {
        if (figure.is_fighting()) return;
        figure_try_engage(id, grids.first_figure[figure.grid_index + offset]);
    }
}

void start_fight(int attacker_id, int defender_id) {
    Figure& attacker = figures[attacker_id];
    Figure& defender = figures[defender_id];
    if (defender_id <= 0 || attacker.is_fighting() || is_forbidden_to_god(attacker, defender)) return;

    const TilePos at = defender.tile() == defender.destination() ? defender.tile() : defender.previous_tile();
    const int direction = get_direction_to_tile(attacker.previous_x, attacker.previous_y, at.x, at.y) % kDirectionCount;
    enter_fight(attacker, direction);
    set_sole_opponent(attacker, defender_id);
    attacker.anim_frame = 0;
    play_figure_attack_sound(attacker_id, false);

    if (!defender.is_fighting()) enter_fight(defender, opposite_direction(direction));
    if (defender.opponent_count == 0) {
        set_sole_opponent(defender, attacker_id);
    } else if (defender.opponent_count == 1) {
        defender.opponent2 = attacker_id;
        defender.opponent_count = kMaxOpponents;
    }
}

void figure_fight_tick(int id) {
    Figure& figure = figures[id];
    if (figure.tile_progress <= kClosingInSteps) {
        ++figure.tile_progress;
        figure_sub_step(id);
    }
    if (!keep_an_opponent(figure)) return end_fight(id);

    ++figure.fight_timer;
    if (hero_duel_tick(id) || figure.fight_timer < kTicksPerMeleeBlow) return;
    resolve_hit(id, figure.opponent, false);
    figure.fight_timer = 0;
}

void end_fight(int id) {
    Figure& figure = figures[id];
    if (figure.type == FIG_GOD) return end_god_fight(figure);
    figure.action = figure.previous_action;
    set_sole_opponent(figure, 0);
    release_route_slot(id);
}

bool monster_duel_guard(int a, int b) {
    return is_kept_for_hero(figures[b], figures[a]) || is_kept_for_hero(figures[a], figures[b]);
}

bool god_may_fight_monster(int god_figure) {
    const Figure& god = figures[god_figure];
    return god.type == FIG_GOD && god.kind == GOD_APOLLO && class_of(god) == COMBAT_FRIENDLY_GOD &&
           god_sanctuary_building(GOD_APOLLO) > 0 && god_sanctuary_active(GOD_APOLLO);
}

}  // namespace orvo
