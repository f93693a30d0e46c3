// A monster lurks at its lair and falls on whatever comes near; now and then it goes on a rampage.

#include <algorithm>
#include <optional>
#include <random>

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/figures/combat.h"
#include "game/figures/movement.h"
#include "game/figures/ring_search.h"
#include "game/map/rings.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster_routine.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

using namespace MonsterAction;

constexpr int kFewestTicksBetweenLooks = 30;
constexpr int kTicksBetweenAims = 50;
constexpr int kGodNoticeRange = 12;
constexpr int kSpotRange = 3;
constexpr int kNearestShot = 2;
constexpr int kFarthestShot = 3;
constexpr int kLostTrackRange = 10;

constexpr Slots<int, MONSTER_COUNT> kReleaseFrames{{14, 15, 10, 10, 17, 11, 7, 12, 15, 8, 19, 7, 0, 15}};

constexpr unsigned classes(std::initializer_list<CombatClass> list) {
    unsigned bits = 0;
    for (const CombatClass side : list) bits |= 1u << side;
    return bits;
}

constexpr unsigned kPreyOfHostile = classes({COMBAT_CITIZEN, COMBAT_DEFENDER, COMBAT_CRIMINAL, COMBAT_WOLF,
                                             COMBAT_HERD_ANIMAL, COMBAT_FRIENDLY_MONSTER, COMBAT_FRIENDLY_GOD});
constexpr unsigned kPreyOfGuardian =
    classes({COMBAT_INVADER, COMBAT_CRIMINAL, COMBAT_WOLF, COMBAT_HOSTILE_MONSTER, COMBAT_HOSTILE_GOD});

bool strikes_from_afar(const Figure& monster) {
    return monster.kind != MONSTER_MEDUSA && monster.kind != MONSTER_HARPIES;
}

bool swims(const Figure& monster) { return monster.water_mode != WATER_MODE_LAND; }

bool still_stands(int building) { return buildings[building].in_use() && !monument_part_is_damaged(building); }

void go_home(const Figure& monster) { set_monster_action(monster, GoHome, Lurk); }
void lurk(const Figure& monster) { set_monster_action(monster, Lurk, Lurk); }

void turn_to(Figure& monster, TilePos tile, int action, int next) {
    turn_towards(monster, tile);
    set_monster_action(monster, action, next);
}

// Spits at the tile when it lies within range, and afterwards takes `next`; false when it does not.
bool try_shot(Figure& monster, TilePos tile, int next, int nearest = kNearestShot) {
    const int distance = tile_distance(monster.tile(), tile);
    if (!strikes_from_afar(monster) || distance < nearest || distance > kFarthestShot) return false;
    monster.set_destination(tile);
    turn_to(monster, tile, StrikeFromAfar, next);
    return true;
}

bool is_in_line(TilePos a, TilePos b) { return a.x == b.x || a.y == b.y; }

void destroy_building(int id) {
    const Building& building = buildings[id];
    if (building.in_use()) building_destroy_at_tile(building.x, building.y, building.tile_index);
}

// --- Lurking ---

void start_waiting(Figure& monster) {
    if (!(monster.flags & MonsterFlag::KeepWait)) {
        const MonsterBehaviourParams params = monster_behaviour_params(monster);
        const int draw = random_next();
        monster.action_timer = params.wait_least + (params.wait_span > 0 ? draw % params.wait_span : 0);
        monster.effect_byte = calendar.day;
    }
    monster.flags &= ~MonsterFlag::KeepWait;
    set_target_tile(monster, monster.destination());
}

int god_coming_for(const Figure& monster) {
    for (const int god : {GOD_APOLLO, GOD_ORVO}) {
        const Figure& figure = figures[god_figure(god)];
        const bool coming = figure.target == monster.id() && reach(monster, figure) < kGodNoticeRange;
        if (coming && god_sanctuary_active(god)) return figure.id();
    }
    return 0;
}

int prey_nearby(const Figure& monster) {
    const unsigned prey_classes = is_guardian(monster) ? kPreyOfGuardian : kPreyOfHostile;
    if (swims(monster)) fill_ship_distances_8way(monster.x, monster.y);
    return nearest_figure(monster.tile(), monster_behaviour_params(monster).leash_range, [&](const Figure& prey) {
        if (prey.type == FIG_GOD || prey.type == FIG_MONSTER) return false;
        if (prey.type == FIG_TURNED_TO_STONE || prey.type == FIG_PIPER_FOLLOWER) return false;
        const int side = combat_class(prey);
        if (side < 0 || side >= COMBAT_CLASS_COUNT || !(prey_classes >> side & 1)) return false;
        return !swims(monster) || (is_unbridged_water(prey.grid_index) && grids.route_distance[prey.grid_index] > 0);
    });
}

// This whim has a generator of its own, seeded from the moment so that a loaded game goes on as it would have.
int whim_distance(const Figure& monster) {
    std::minstd_rand generator((calendar.total_days * unsigned{kTicksPerDay} + calendar.tick) * kMaxFigures +
                               monster.id());
    generator.discard(1);
    return 2 + static_cast<int>(generator() % 4);
}

// True when it has found something to do; its wait then goes on afterwards.
bool look_about(Figure& monster) {
    int victim = god_coming_for(monster);
    if (!victim && !turn_on_invaders(monster)) victim = prey_nearby(monster);
    if (victim) {
        set_figure_target(monster.id(), victim);
        set_monster_action(monster, Chase, Chase);
    } else if (!is_guardian(monster)) {
        monster.destination_building = find_nearest_building_within(monster.id(), whim_distance(monster));
        if (monster.destination_building) set_monster_action(monster, ApproachBuilding, ApproachBuilding);
    }
    if (monster.action == Lurk) return false;
    monster.flags |= MonsterFlag::KeepWait;
    return true;
}

void wander_to(Figure& monster, TilePos tile) {
    head_for(monster, tile);
    monster.flags &= ~MonsterFlag::BreakThrough;
}

std::optional<TilePos> nearest_built_spot(const Figure& monster) {
    const auto is_built = [&](TilePos step) {
        const int tile = tile_index(monster.tile() + step);
        return grids.building_id[tile] || terrain_has(tile, TERRAIN_WALL | TERRAIN_GATE);
    };
    if (is_built({})) return monster.tile();
    for (int ring = 1; ring <= kSpotRange; ++ring) {
        const std::span<const TilePos> steps = square_ring(ring);
        if (const auto step = std::ranges::find_if(steps, is_built); step != steps.end()) return monster.tile() + *step;
    }
    return std::nullopt;
}

// A land monster is drawn to the nearest thing built within a few tiles, unless it is already bound there.
bool wander_to_something_built(Figure& monster) {
    if (!monster_is_land_kind(monster.kind)) return false;
    const std::optional<TilePos> spot = nearest_built_spot(monster);
    if (!spot || *spot == monster.destination()) return false;
    wander_to(monster, *spot);
    turn_towards(monster, *spot);
    return true;
}

// It paces between its resting place, kept in its target tile, and spots around its lair.
void prowl(Figure& monster, int speed) {
    figure_move_at_speed(monster.id(), speed);
    if (!has_stopped(monster)) return;
    const TilePos rest = monster.target_tile();
    if (monster.direction == MOVE_ARRIVED) {
        if (!is_guardian(monster) && wander_to_something_built(monster)) return;
        monster.tile() == rest ? pick_roam_target(monster, monster.origin()) : wander_to(monster, rest);
    } else if (!wander_to_something_built(monster)) {
        pick_roam_target(monster, monster.tile());
        const TilePos spot = monster.destination();
        const bool afloat = is_unbridged_water(monster.grid_index);
        monster.set_destination(
            (afloat ? find_nearest_free_tile(spot.x, spot.y) : find_nearest_free_land_tile(spot)).value_or(rest));
    }
}

void end_waiting(Figure& monster) {
    if (is_guardian(monster)) {
        if (!turn_on_invaders(monster)) set_monster_action(monster, Leave);
        return;
    }
    monster.attack_timer = monster_behaviour_params(monster).attack_time * kDaysPerMonth;
    monster.day_stamp = calendar.day;
    set_monster_action(monster, ChooseTarget, Attack);
}

// --- The rampage ---

void choose_target(Figure& monster) {
    for (const int category : monster.target_choices) {
        const int building = find_nearest_target_building(monster.id(), category).id;
        const int figure = find_nearest_target_figure(monster.id(), category).id;
        if (!building && !figure) continue;
        monster.destination_building = building;
        return set_figure_target(monster.id(), figure);
    }
}

// False when the monster has no target left.
bool drop_lost_targets(Figure& monster) {
    if (!still_stands(monster.destination_building)) monster.destination_building = 0;
    if (!is_targetable(figures[monster.target])) monster.target = 0;
    return monster.destination_building || monster.target;
}

std::optional<TilePos> tile_to_attack_from(const Figure& monster, const Building& building) {
    if (swims(monster)) return find_open_water_next_to_footprint(building.x, building.y, building.size);
    if (monster_flies(monster.kind)) return building.pos();
    return find_nearest_tile_of_building(monster.tile(), monster.destination_building);
}

void head_for_target(Figure& monster) {
    drop_route(monster);
    if (!drop_lost_targets(monster)) return set_monster_action(monster, ChooseTarget, Attack);
    if (monster.destination_building) {
        const Building& building = buildings[monster.destination_building];
        monster.set_destination(tile_to_attack_from(monster, building).value_or(building.pos()));
    } else {
        monster.set_destination(figures[monster.target].tile());
        monster.action_timer = 0;
    }
    turn_towards(monster, monster.destination());
}

void find_another_way(Figure& monster) {
    drop_route(monster);
    if (!monster.destination_building) {
        monster.target = 0;
        return;
    }
    const Building& building = buildings[monster.destination_building];
    const auto tile =
        swims(monster) ? find_nearest_free_tile(building.x, building.y) : tile_to_attack_from(monster, building);
    if (tile) {
        monster.set_destination(*tile);
    } else {
        monster.destination_building = 0;
    }
}

// True when the monster has come to its destination.
bool walk_to_target(Figure& monster, int speed) {
    monster_behaviour.step(monster.id(), speed, ChooseTarget, false);
    if (!monster.action.is_any(Attack, ChooseTarget, None)) return false;
    const Building& building = buildings[monster.destination_building];
    if (building.in_use() && try_shot(monster, building.pos(), Attack)) return false;

    if (monster.direction == MOVE_LOST) {
        monster.flags |= MonsterFlag::BreakThrough;
        drop_route(monster);
        return false;
    }
    if (monster.action != Attack) {
        set_monster_action(monster, ChooseTarget, ChooseTarget);
    } else if (monster.direction == MOVE_REPLAN) {
        find_another_way(monster);
        return false;
    }
    if (monster.tile() == monster.destination()) return true;
    if (monster.action != Attack) return false;

    if (monster.action_timer > kTicksBetweenAims && at_tile_centre(monster) && monster.direction != MOVE_ATTACKING) {
        monster.flags &= ~MonsterFlag::BreakThrough;
        head_for_target(monster);
        monster.action_timer = 0;
    } else if (building.in_use() && is_ship_water_tile(monster.grid_index) &&
               tile_distance(monster.tile(), building.pos()) <= 1) {
        turn_to(monster, building.pos(), Destroy, Destroy);
    }
    return false;
}

void take_aim_again(Figure& monster) {
    monster.action = Attack;
    head_for_target(monster);
}

void arrive_at_building(Figure& monster, const Building& building) {
    if (!building.in_use()) return set_monster_action(monster, ChooseTarget, Attack);
    if (!is_in_line(monster.destination(), building.pos())) {
        if (try_shot(monster, building.pos(), Attack)) return;
        if (tile_distance(monster.tile(), building.pos()) > kNearestShot) {
            monster.destination_building = 0;
            if (monster.target) take_aim_again(monster);
            return;
        }
    }
    turn_to(monster, building.pos(), Destroy, Destroy);
}

void arrive_at_figure(Figure& monster, const Figure& target) {
    if (!is_targetable(target)) return set_monster_action(monster, ChooseTarget, Attack);
    figure_engage_adjacent(monster.id());
    if (!monster.is_fighting() && monster.tile() == target.tile()) figure_try_engage(monster.id(), target.id());
    if (monster.is_fighting() || try_shot(monster, target.tile(), Attack)) return;
    const bool lost_track = reach(monster, target) >= kLostTrackRange || !at_tile_centre(monster);
    lost_track ? set_monster_action(monster, Attack, ChooseTarget) : take_aim_again(monster);
}

void give_up_building(Figure& monster) {
    drop_route(monster);
    monster.destination_building = 0;
    lurk(monster);
}

void attack_nearby_building(Figure& monster, const Building& building) {
    if (!still_stands(monster.destination_building)) return lurk(monster);
    if (!is_in_line(monster.destination(), building.pos())) {
        if (try_shot(monster, building.pos(), ApproachBuilding, 0)) return;
        if (tile_distance(monster.tile(), building.pos()) > kNearestShot) return give_up_building(monster);
    }
    turn_to(monster, building.pos(), HitBuilding, HitBuilding);
}

}  // namespace

void enter_predator_action(Figure& monster, int action) {
    switch (action) {
        case None:
            if (is_guardian(monster)) return;
            monster.flags |= MonsterFlag::KeepWait;
            return go_home(monster);
        case GoHome: monster.target = monster.destination_building = 0; return head_for(monster, monster.origin());
        case Lurk: return start_waiting(monster);
        case Stroll: monster.flags &= ~MonsterFlag::BreakThrough; return pick_roam_target(monster, monster.origin());
        case Chase: return head_for(monster, figures[monster.target].tile());
        case ChooseTarget: return choose_target(monster);
        case Attack: return head_for_target(monster);
        case Destroy: monster.action_timer = 2 * monster_image_group(Destroy).frames; return;
        case ApproachBuilding:
            if (!still_stands(monster.destination_building)) return lurk(monster);
            return head_for(monster, buildings[monster.destination_building].pos());
        case HitBuilding: monster.hit_timer = 2 * monster_image_group(HitBuilding).frames; return;
        case StrikeFromAfar: monster.anim_frame = 0; return;
    }
}

void lurk_step(Figure& monster, int speed) {
    if (is_guardian(monster) && !monster_god_sanctuary(monster.kind)) return set_monster_action(monster, Leave);
    count_down_daily(monster.action_timer, monster.effect_byte);
    if (monster.action_timer <= 0) return end_waiting(monster);
    if (--monster.look_timer == 0 || monster.look_timer > 2 * kFewestTicksBetweenLooks) {
        monster.look_timer = kFewestTicksBetweenLooks + random_next() % kFewestTicksBetweenLooks;
        if (look_about(monster)) return;
    }
    prowl(monster, speed);
}

void chase_step(Figure& monster, int speed) {
    count_down_daily(monster.action_timer, monster.effect_byte);
    ++monster.chase_ticks;
    monster_behaviour.step(monster.id(), speed, GoHome, false);
    if (monster.is_fighting()) return;
    const Figure& target = figures[monster.target];
    if (!is_targetable(target)) return go_home(monster);
    if (monster.action == None) return set_monster_action(monster, GoHome, GoHome);
    if (try_shot(monster, target.tile(), Chase)) return;

    if (monster.direction == MOVE_ARRIVED) {
        if (reach(monster, target) <= 1) return figure_try_engage(monster.id(), target.id());
        const bool on_leash =
            tile_distance(monster.tile(), monster.origin()) < monster_behaviour_params(monster).leash_range;
        on_leash ? set_monster_action(monster, Chase, GoHome) : go_home(monster);
    } else if (has_stopped(monster)) {
        monster.target = 0;
        drop_route(monster);
    } else if (monster.chase_ticks > kTicksBetweenAims && at_tile_centre(monster)) {
        monster.chase_ticks = 0;
        head_for(monster, target.tile());
    }
}

void choose_target_step(Figure& monster) {
    count_down_daily(monster.attack_timer, monster.day_stamp);
    if (monster.attack_timer <= 0 || (!monster.destination_building && !monster.target)) return go_home(monster);
    set_monster_action(monster, Attack, GoHome);
}

void attack_step(Figure& monster, int speed) {
    count_down_daily(monster.attack_timer, monster.day_stamp);
    ++monster.action_timer;
    if (!drop_lost_targets(monster)) {
        drop_route(monster);
        return set_monster_action(monster, ChooseTarget, ChooseTarget);
    }
    if (monster.tile() != monster.destination() && !walk_to_target(monster, speed)) return;
    if (monster.destination_building) {
        arrive_at_building(monster, buildings[monster.destination_building]);
    } else {
        arrive_at_figure(monster, figures[monster.target]);
    }
}

void destroy_step(Figure& monster) {
    count_down_daily(monster.attack_timer, monster.day_stamp);
    play_figure_attack_sound(monster.id(), false);
    if (--monster.action_timer > 0) return;
    destroy_building(monster.destination_building);
    set_monster_action(monster, ChooseTarget, Attack);
}

void approach_building_step(Figure& monster, int speed) {
    count_down_daily(monster.action_timer, monster.effect_byte);
    const Building& building = buildings[monster.destination_building];
    if (!building.in_use() || grids.building_id[tile_index(monster.destination())] != monster.destination_building) {
        return give_up_building(monster);
    }
    figure_move_at_speed(monster.id(), speed);
    if (!has_stopped(monster) || monster.is_fighting()) return;
    const bool within_reach = tile_distance(monster.tile(), building.pos()) < kFarthestShot;
    const bool arrived = monster.direction == MOVE_ARRIVED || (monster.direction == MOVE_LOST && within_reach);
    arrived ? attack_nearby_building(monster, building) : give_up_building(monster);
}

void hit_building_step(Figure& monster) {
    if (monster.hit_timer > 0 && --monster.hit_timer > 0) return;
    destroy_building(monster.destination_building);
    lurk(monster);
}

void strike_from_afar_step(Figure& monster) {
    if (kReleaseFrames.holds(monster.kind)) {
        if (monster.anim_frame == kReleaseFrames[monster.kind]) {
            const FigureType missile = is_guardian(monster) ? FIG_PLAYER_MISSILE : FIG_ENEMY_MISSILE;
            create_missile(monster.id(), monster.x, monster.y, monster.dest_x, monster.dest_y, missile);
        }
        if (monster.anim_frame + 1 < monster_image_group(StrikeFromAfar).frames) return;
        monster.tile_progress = kSubStepsPerTile;
    }
    set_monster_action(monster, monster.action_param);
}

void monster_on_attacked(int id, int attacker) {
    Figure& monster = figures[id];
    if (monster.action.is_any(None, Dying, Fighting, Chase, Kill, Engage, Deliver, Duel, Destroy, ApproachBuilding,
                              HitBuilding, StrikeFromAfar)) {
        return;
    }
    if (is_guardian(monster)) return set_monster_action(monster, Hunt, Engage);
    set_figure_target(id, attacker);
    monster.flags |= MonsterFlag::KeepWait;
    set_monster_action(monster, Chase, Chase);
}

}  // namespace orvo
