#include "game/map/routes/route_search.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/behaviour/target_search.h"
#include "game/myth/gods/god_figure.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/myth/monsters/monster.h"

namespace orvo {
namespace {

// How far a hero goes out of his way for a foe that is not his own.
constexpr int kSideQuestRange = 15;

bool is_claimed_by_another(Figure& monster, const Figure& hero) {
    const Figure& rival = figures[monster.hero_opponent];
    if (rival.type != FIG_HERO || rival.target != monster.id()) monster.hero_opponent = 0;
    return monster.hero_opponent && monster.hero_opponent != hero.id();
}

int find_monster(const Figure& hero, bool own, int range) {
    int nearest = 0;
    for (int kind = 0; kind < MONSTER_COUNT; ++kind) {
        const int id = monster_validate(kind);
        Figure& monster = figures[id];
        if (!is_targetable(monster) || hero_can_fight(hero.id(), id) != own || reach(hero, monster) > range) continue;
        if (combat_class(monster) != COMBAT_HOSTILE_MONSTER || is_claimed_by_another(monster, hero)) continue;
        nearest = id;
        range = reach(hero, monster) - 1;
    }
    return nearest;
}

int find_hostile_god(const Figure& hero) {
    return nearest_figure(hero.tile(), kSideQuestRange, [&](const Figure& god) {
        if (god.type != FIG_GOD || is_departing_god(god) || combat_class(god) != COMBAT_HOSTILE_GOD) return false;
        return is_poseidon_figure(god.id()) ? can_reach_tile_3c_or_shore(hero.x, hero.y, god.x, god.y)
                                            : can_reach_tile_11d(hero.x, hero.y, god.x, god.y);
    });
}

int find_enemy_soldier(const Figure& hero) {
    if (!invasion_in_progress(false)) return 0;
    can_reach_tile_11d(hero.x, hero.y, kNoTarget, kNoTarget);
    return nearest_figure(hero.tile(), kGridSide, [](const Figure& soldier) {
        return is_enemy_soldier_type(soldier.type) && grids.route_distance[soldier.grid_index] > 0;
    });
}

}  // namespace

bool is_departing_god(const Figure& figure) {
    return figure.type == FIG_GOD && figure.action.is_any(GodAction::Vanish, GodAction::DuelLost, GodAction::Leave);
}

int hero_find_target(int id) {
    const Figure& hero = figures[id];
    if (const int monster = find_monster(hero, true, kGridSide)) return monster;
    if (const int monster = find_monster(hero, false, kSideQuestRange)) return monster;
    if (const int god = find_hostile_god(hero)) return god;
    return find_enemy_soldier(hero);
}

void hero_seek_monster(int id) {
    const int target_id = hero_find_target(id);
    if (!target_id) return;
    Figure& hero = figures[id];
    Figure& target = figures[target_id];
    const bool at_sea = is_poseidon_figure(target_id) || is_sea_monster_figure(target_id);
    hero.route_mode = at_sea ? ROUTE_LAND_OR_SHORE : ROUTE_OPEN_GROUND;
    if (hero.target != target_id) hero.duel_counter = 0;
    set_figure_target(id, target_id);
    if (target.type == FIG_MONSTER) target.hero_opponent = id;
    hero.action = HeroAction::Hunting;
    hero.action_timer = 0;
    head_for(hero, target.tile());
}

void hero_duel_god(int hero, int god_figure, int god_action) {
    Figure& god = figures[god_figure];
    set_figure_target(god_figure, hero);
    god.previous_action = god.action;
    god.action = god_action;
    head_for(god, figures[hero].tile());
    god.action_timer = god.fight_timer = 0;
}

bool figure_leaving_or_defeated(int id) {
    return figures[id].is_defeated() || figures[id].action.is_any(HeroAction::LeavingForArmy, HeroAction::WithArmy);
}

bool figure_may_be_approached(int id) {
    using namespace HeroAction;
    return !figures[id].ghost && !figures[current_figure].action.is_any(Dying, Waiting, Resting, WithArmy);
}

}  // namespace orvo
