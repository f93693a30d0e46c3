#include "game/myth/heroes/hero_figure.h"

#include "game/economy/building.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/movement.h"
#include "game/figures/ring_search.h"
#include "game/figures/roaming.h"
#include "game/figures/tile_chains.h"
#include "game/map/searches/road_access.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/gods/god_actions.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

using namespace HeroAction;

constexpr int kHeroRoamLimit = 3840;
constexpr int kLongRestTicks = 800;
constexpr int kMonsterDuelTicks = 300;
constexpr int kGodDuelTicks = 150;
constexpr int kTicksBetweenAims = 16;
constexpr int kCloseRange = 3;

// Bits of `flags`: a resting hero first walks into his hall, and then back to its door.
constexpr std::uint32_t kGoingIn = 0x20;
constexpr std::uint32_t kComingOut = 0x40;

Building& hall_of(const Figure& hero) { return buildings[hero.agent_for]; }

TilePos hall_door(const Figure& hero) {
    const Building& hall = hall_of(hero);
    if (hall.road_adjacent) return hall.road_tile();
    return find_nearest_free_land_tile(hall.pos()).value_or(hall.pos());
}

bool is_on_road(const Figure& hero) { return terrain_has(hero.grid_index, TERRAIN_ROAD); }

bool is_swimming(const Figure& hero) {
    return terrain_has(hero.grid_index, TERRAIN_DEEP_WATER) && !is_bridge(hero.grid_index);
}

void start_roaming(Figure& hero) {
    drop_route(hero);
    hero.action = Roaming;
    hero.action_param = None;
    hero.route_mode = ROUTE_ROADS;
    roamer_start_from_building(hero.id());
    hero.roam_distance = 0;
}

// False when no road is nearer than the hall.
bool head_for_road(Figure& hero) {
    const auto road = find_road_in_radius(hero.x, hero.y, 1, tile_distance(hero.tile(), hall_of(hero).pos()));
    if (!road) return false;
    hero.action = WalkingBack;
    hero.action_param = Roaming;
    hero.route_mode = ROUTE_OPEN_GROUND;
    head_for(hero, *road);
    return true;
}

void start_duel_timer(Figure& hero) {
    if (!hero.is_fighting() || hero.duel_counter != 0) return;
    const FigureType foe = figures[hero.opponent].type;
    if (foe == FIG_MONSTER) hero.duel_counter = kMonsterDuelTicks;
    if (foe == FIG_GOD) hero.duel_counter = kGodDuelTicks;
}

void begin_tick(Figure& hero) {
    hero.route_mode =
        hero.action == Hunting || is_unbridged_water(hero.grid_index) ? ROUTE_LAND_OR_SHORE : ROUTE_OPEN_GROUND;
    hero.draw_offset_on = hero.ghost = 0;
    hero.roam_limit = kHeroRoamLimit;
    hero.extra_image = 0;
    Building& hall = hall_of(hero);
    if (!hall.in_use() || hall.agent != hero.id()) {
        hall.kind_flags &= ~kHallLongRest;
        hero.duel_counter = 0;
        hero.action = LeavingForGood;
    }
    start_duel_timer(hero);
    const Figure& target = figures[hero.target];
    if (hero.action == Resting || !target.is_alive() || target.ghost) hero.target = 0;
}

void wait(Figure& hero) {
    hero.ghost = 1;
    hero.formation_flag = 0;
    if (--hero.action_timer > 0) return;
    hero.action = WalkingHome;
    head_for(hero, hall_door(hero));
    hero.roam_distance = 0;
}

// While he rests, `duel_counter` holds the ticks left.
void rest(Figure& hero) {
    hero.draw_offset_on = hero.ghost = 1;
    hero.flags &= ~FIGURE_DEFEATED;
    hero.damage = 0;
    Building& hall = hall_of(hero);
    if (hall.kind_flags & kHallLongRest) {
        hero.duel_counter = kLongRestTicks;
        hall.kind_flags &= ~kHallLongRest;
        return;
    }
    if (hero.duel_counter > 0) --hero.duel_counter;
    if (!(hero.flags & kGoingIn)) {
        hero.flags |= kGoingIn;
        teleport(hero, hero.tile());
        figure_start_straight_move(hero, hall.pos());
    }
    if (!figure_move_steps(hero.id(), 1)) return;
    if (!(hero.flags & kComingOut)) {
        hero.flags |= kComingOut;
        figure_start_straight_move(hero, hall_door(hero));
    } else if (hero.duel_counter <= 0) {
        hero.flags &= ~(kGoingIn | kComingOut);
        teleport(hero, hall_door(hero));
        start_roaming(hero);
    }
}

void roam(Figure& hero, int speed) {
    if (hero.is_defeated()) return hero_go_home(hero.id());
    hero.route_mode = ROUTE_ROADS;
    if (hero.roam_distance >= hero.roam_limit) return hero_go_home(hero.id());
    figure_roam_at_speed(hero.id(), speed);
    if (hero.action == Roaming) hero_seek_monster(hero.id());
}

void walk_home(Figure& hero, int speed) {
    figure_move_at_speed(hero.id(), speed);
    if (!has_stopped(hero)) return;
    const int distance = tile_distance(hero.tile(), hall_door(hero));
    const bool is_home = hero.direction == MOVE_LOST || distance <= (hero.direction == MOVE_REPLAN ? kCloseRange : 0);
    head_for(hero, hall_door(hero));
    if (!is_home) return;
    hero.flags &= ~FIGURE_DEFEATED;
    hero.action = Resting;
    hero.roam_distance = 0;
}

void walk_back(Figure& hero, int speed) {
    if (hero.action == WadingBack) hero.route_mode = ROUTE_LAND_OR_SHORE;
    figure_move_at_speed(hero.id(), speed);
    if (hero.is_fighting()) return;
    if (hero.direction == MOVE_ARRIVED && is_on_road(hero) && hero.action_param == Roaming) return start_roaming(hero);
    if (hero.direction == MOVE_ARRIVED || hero.direction == MOVE_LOST) return hero_go_home(hero.id());
    if (hero.direction == MOVE_REPLAN) drop_route(hero);
    if (!at_tile_centre(hero)) return;
    if (hero.action == WalkingBack && is_on_road(hero)) {
        start_roaming(hero);
    } else if (hero.action == WadingBack && !is_swimming(hero)) {
        head_for_road(hero);
    }
}

void chase(Figure& hero, const Figure& target) {
    head_for(hero, target.tile());
    hero.action_timer = 0;
}

void reach_target(Figure& hero, const Figure& target) {
    turn_towards(hero, target.tile());
    figure_engage_adjacent(hero.id());
    if (!hero.is_fighting() && target.tile() != hero.tile()) return chase(hero, target);
    figure_try_engage(hero.id(), target.id());
    start_duel_timer(hero);
}

// A monster or a god who sees the hero coming turns to meet him.
void close_on_target(Figure& hero, const Figure& target) {
    const bool time_to_aim = hero.action_timer > kTicksBetweenAims && at_tile_centre(hero);
    const bool facing_hero = target.target == hero.id();
    if (reach(hero, target) > kCloseRange || (target.type != FIG_MONSTER && target.type != FIG_GOD)) {
        if (time_to_aim) hero_seek_monster(hero.id());
        return;
    }
    if (time_to_aim && !target.is_fighting()) chase(hero, target);
    if (target.type == FIG_MONSTER) {
        if (!facing_hero || target.action != MonsterAction::Duel) monster_start_hero_duel(hero.id(), target.id());
    } else if (!facing_hero || target.action != GodAction::MeetHero) {
        hero_duel_god(hero.id(), target.id(), GodAction::MeetHero);
    }
}

void hero_hunt_step(Figure& hero, int speed) {
    if (hero.is_defeated()) return hero_go_home(hero.id());
    ++hero.action_timer;
    Figure& target = figures[hero.target];
    if (!is_targetable(target) || is_departing_god(target)) return hero_give_up_target(hero.id());
    if (hero.duel_counter > 0 && --hero.duel_counter == 0 && is_mythic_type(target.type)) return target.start_dying();

    figure_move_at_speed(hero.id(), speed);
    if (hero.is_fighting()) return;
    if (hero.direction == MOVE_ARRIVED) return reach_target(hero, target);
    has_stopped(hero) ? chase(hero, target) : close_on_target(hero, target);
}

void leave_for_army(Figure& hero, int speed) {
    hero.company_byte = 0;
    hero.route_mode = ROUTE_OPEN_GROUND;
    if (hero.destination() != scenario.exit_point.pos()) head_for(hero, scenario.exit_point.pos());
    figure_move_at_speed(hero.id(), speed);
    if (!has_stopped(hero)) return;
    hero.action = WithArmy;
    drop_route(hero);
}

void stay_with_army(Figure& hero) {
    hero.ghost = hero.company_byte = 1;
    if (hero.tile() != scenario.exit_point.pos()) teleport(hero, scenario.exit_point.pos());
}

void return_from_army(Figure& hero, int speed) {
    hero.action_timer = 0;
    hero.company_byte = 1;
    hero.route_mode = ROUTE_OPEN_GROUND;
    hero.set_destination(hall_door(hero));
    figure_move_at_speed(hero.id(), speed);
    if (hero.direction == MOVE_ARRIVED) hero.action = Waiting;
    if (has_stopped(hero)) drop_route(hero);
}

void update_image(Figure& hero) {
    load_sprite_set("Orvo_Heracles", SLOT_HERO);
    const int view = hero.is_fighting() ? view_direction(hero.attack_direction) : figure_view_direction(hero);
    if (is_swimming(hero))
        hero.extra_image = sprite_group_advance_frame(ImageGroup::HeroWake, hero.effect_byte, 2 * view);
    if (hero.is_dying()) {
        hero.image = sprite_group_frame_image(ImageGroup::HeroDie, hero.action_timer, view);
        return;
    }
    const ImageGroup moving = is_swimming(hero) ? ImageGroup::HeroSwim : ImageGroup::HeroWalk;
    const ImageGroup group = hero.is_fighting() ? ImageGroup::HeroFight : moving;
    hero.image = sprite_group_advance_frame(group, hero.anim_frame, view, kStepEveryCall);
    if (hero.is_fighting() && hero.anim_frame == 0) play_figure_attack_sound(hero.id(), false);
}

}  // namespace

void hero_go_home(int id) {
    Figure& hero = figures[id];
    if (!hero.agent_for) return hero.mark_removed();
    hero.action = WalkingHome;
    hero.target = 0;
    head_for(hero, hall_door(hero));
}

// What is left of a duel stays on the timer: a hero who goes home with it rests that much longer.
void hero_give_up_target(int id) {
    Figure& hero = figures[id];
    hero.target = 0;
    if (is_on_road(hero)) return start_roaming(hero);
    if (!is_unbridged_water(hero.grid_index) && head_for_road(hero)) return;
    hero.action = WadingBack;
    hero.action_param = Roaming;
    hero.route_mode = ROUTE_LAND_OR_SHORE;
    head_for(hero, hall_door(hero));
}

void figure_action_hero() {
    Figure& hero = figures[current_figure];
    const int speed = figure_speed(hero.id());
    begin_tick(hero);
    switch (hero.action) {
        case Dying: figure_dying_tick(hero.id()); break;
        case Fighting: figure_fight_tick(hero.id()); break;
        case Waiting: wait(hero); break;
        case Resting: rest(hero); break;
        case Roaming: roam(hero, speed); break;
        case WalkingHome: walk_home(hero, speed); break;
        case Hunting: hero_hunt_step(hero, speed); break;
        case WadingBack:
        case WalkingBack: walk_back(hero, speed); break;
        case LeavingForArmy: leave_for_army(hero, speed); break;
        case BackFromArmy: return_from_army(hero, speed); break;
        case WithArmy: stay_with_army(hero); break;
        case LeavingForGood:
            hero.mark_removed();
            heroes[hero.kind].summoned = 0;
            break;
        default: hero.action = Waiting; break;
    }
    update_image(hero);
}

}  // namespace orvo
