#include "game/figures/animals/hunter.h"

#include <vector>

#include "game/economy/building.h"
#include "game/economy/storage/storage.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/roaming.h"
#include "game/figures/steps.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/gods/god_actions.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kMostPreyConsidered = 30;
constexpr int kHuntRange = 1000;  // steps
constexpr int kRangeOnTheWayHome = 100;
constexpr int kAttackTicks = 12;
constexpr int kButcherTicks = 12;
constexpr int kBoarHeldTicks = 100;
constexpr int kLostCarcassTicks = 20;
constexpr int kGiftLoad = 400;

bool is_live_boar(const Figure& figure) {
    return is_boar(figure.type) && is_standing(figure) && figure.action != BOAR_KILLED;
}

bool start_stalking(Figure& hunter, int limit) {
    const int prey = hunter_find_prey(hunter.tile(), limit);
    if (!prey) return false;
    set_figure_target(hunter.id(), prey);
    figures[prey].hunting_lodge = hunter.agent_for;
    hunter.action = HUNTER_STALKING;
    head_for(hunter, figures[prey].tile());
    return true;
}

void head_home(Figure& hunter, HunterAction action) {
    hunter.action = action;
    head_for(hunter, buildings[hunter.agent_for].road_tile());
}

void search(Figure& hunter) {
    hunter.direction = hunter.heading;
    if (--hunter.action_timer > 0 || start_stalking(hunter, kHuntRange)) return;
    head_home(hunter, HUNTER_GOING_HOME);
    if (hunter.tile() != hunter.destination()) return;
    hunter.ghost = 1;
    hunter.mark_removed();
}

// True on arrival. A hunter who finds no way is lost.
bool walk(Figure& hunter, int speed) {
    if (travel(hunter, speed) == MOVE_LOST) hunter.mark_removed();
    return hunter.direction == MOVE_ARRIVED;
}

void stalk(Figure& hunter, int speed) {
    Figure& boar = figures[hunter.target];
    const bool arrived = walk(hunter, speed);
    if (hunter.direction == MOVE_REPLAN) return head_for(hunter, boar.tile());
    if (!arrived) return;
    if (!is_live_boar(boar)) {
        hunter.action = HUNTER_SEARCHING;
    } else if (tile_distance(hunter.tile(), boar.tile()) > 1) {
        head_for(hunter, boar.tile());
    } else {
        hunter.action = HUNTER_ATTACKING;
        hunter.action_timer = kAttackTicks;
        turn_towards(hunter, boar.tile());
        hold_boar(boar, hunter);
    }
}

void attack(Figure& hunter) {
    Figure& boar = figures[hunter.target];
    if (hunter.action_timer-- == kAttackTicks) play_figure_attack_sound(hunter.id(), false);
    if (!is_boar(boar.type)) {
        hunter.action = HUNTER_SEARCHING;
    } else if (hunter.action_timer <= 0) {
        boar.action = BOAR_KILLED;
        boar.action_timer = 0;
        hunter.action = HUNTER_GOING_TO_CARCASS;
        head_for(hunter, boar.tile());
    }
}

void go_to_carcass(Figure& hunter, int speed) {
    if (!walk(hunter, speed)) return;
    Figure& boar = figures[hunter.target];
    const bool found =
        is_boar(boar.type) && boar.is_alive() && boar.action == BOAR_KILLED && boar.tile() == hunter.tile();
    if (found) boar.mark_removed();
    hunter.action = found ? HUNTER_BUTCHERING : HUNTER_SEARCHING;
    hunter.action_timer = found ? 0 : kLostCarcassTicks;
}

// A boar that has thought better of its charge holds nobody.
void stand_at_bay(Figure& hunter) {
    const Figure& boar = figures[hunter.target];
    if (!is_live_boar(boar) || !boar.action.is_any(BOAR_CHARGING, BOAR_GORING)) hunter.action = HUNTER_SEARCHING;
}

// He keeps an eye open once in each round of his steps.
void go_home_empty(Figure& hunter, int speed) {
    const bool arrived = walk(hunter, speed);
    if (hunter.anim_frame == 0) start_stalking(hunter, kRangeOnTheWayHome);
    if (!arrived) return;
    release_route_slot(hunter.id());
    hunter.mark_removed();
    hunter.action_timer = 0;
}

// Behind Artemis, or the next hunter of her train, until that one has gone.
void carry_gift(Figure& hunter) {
    const Figure& leader = figures[hunter.leader];
    const bool leads = leader.type == FIG_GOD ? leader.action.is_any(GodAction::ArtemisWait, GodAction::ArtemisDeliver)
                                              : leader.type == FIG_HUNTER && is_standing(leader);
    if (leads) return figure_follow_leader(hunter.id(), hunter.leader, 1);
    const int store = hunter.destination_building;
    if (buildings[store].type == BUILD_GRANARY) {
        granary_store_food(store, hunter.cart_byte1, kGiftLoad);
    } else {
        storage_store_good(store, hunter.cart_byte1, kGiftLoad);
    }
    hunter.mark_removed();
}

void step_action(Figure& hunter, int speed) {
    switch (hunter.action) {
        case static_cast<int>(FigureAction::Dying): figure_dying_tick(hunter.id()); break;
        case static_cast<int>(FigureAction::Fighting): figure_fight_tick(hunter.id()); break;
        case HUNTER_IN_LODGE:
            hunter.ghost = 1;
            if (--hunter.action_timer > 0) break;
            hunter.action = HUNTER_SEARCHING;
            hunter.anim_frame = 0;
            break;
        case HUNTER_SEARCHING: search(hunter); break;
        case HUNTER_STALKING: stalk(hunter, speed); break;
        case HUNTER_ATTACKING: attack(hunter); break;
        case HUNTER_AT_BAY: stand_at_bay(hunter); break;
        case HUNTER_GOING_TO_CARCASS: go_to_carcass(hunter, speed); break;
        case HUNTER_BUTCHERING:
            if (++hunter.action_timer > kButcherTicks) head_home(hunter, HUNTER_CARRYING);
            break;
        case HUNTER_CARRYING:
            if (!walk(hunter, speed)) break;
            buildings[hunter.agent_for].goods += kUnitsPerLoad;
            hunter.mark_removed();
            break;
        case HUNTER_GOING_HOME: go_home_empty(hunter, speed); break;
        case HUNTER_GIFT_BUTCHERING:
            if (++hunter.action_timer <= kButcherTicks) break;
            hunter.action = HUNTER_GIFT_CARRYING;
            release_route_slot(hunter.id());
            break;
        case HUNTER_GIFT_CARRYING: carry_gift(hunter); break;
        default: hunter.action = HUNTER_SEARCHING;
    }
}

int hunter_image(const Figure& hunter) {
    switch (hunter.action) {
        case static_cast<int>(FigureAction::Dying):
            return held_frame_image(ImageGroup::HunterDie, hunter.action_timer / 2);
        case static_cast<int>(FigureAction::Fighting):
        case HUNTER_ATTACKING:
        case HUNTER_AT_BAY: return walking_image(hunter, ImageGroup::HunterFight);
        case HUNTER_BUTCHERING:
        case HUNTER_GIFT_BUTCHERING: return held_frame_image(ImageGroup::HunterButcher, hunter.action_timer);
        case HUNTER_CARRYING:
        case HUNTER_GIFT_CARRYING: return walking_image(hunter, ImageGroup::HunterCarry);
        case HUNTER_IN_LODGE: return 0;
        default: return walking_image(hunter, ImageGroup::HunterWalk);
    }
}

}  // namespace

void hold_boar(Figure& boar, const Figure& hunter) {
    boar.previous_action = boar.action;
    boar.action = BOAR_HELD;
    boar.action_timer = kBoarHeldTicks;
    turn_towards(boar, hunter.tile());
}

int hunter_find_prey(TilePos from, int limit) {
    const int lodge = figures[current_figure].agent_for;
    std::vector<int> boars;
    std::vector<int> tiles;
    for (const Figure& boar : all_figures()) {
        if (!is_live_boar(boar) || boar.ghost || (boar.hunting_lodge && boar.hunting_lodge != lodge)) continue;
        boars.push_back(boar.id());
        tiles.push_back(boar.grid_index);
        if (std::ssize(boars) == kMostPreyConsidered) break;
    }
    const int found = boars.empty() ? 0 : can_reach_any_11d(from.x, from.y, tiles);
    if (found <= 0 || grids.route_distance[tiles[found - 1]] > limit) return 0;
    release_route_slot(current_figure);
    return boars[found - 1];
}

void figure_action_hunter() {
    Figure& hunter = figures[current_figure];
    hunter.route_mode = ROUTE_PREFER_ROADS;
    hunter.draw_offset_on = 0;
    hunter.ghost = 0;
    if (!buildings[hunter.agent_for].in_use()) return hunter.mark_removed();
    advance_anim_frame(hunter);
    step_action(hunter, figure_speed(current_figure));
    hunter.image = hunter_image(hunter);
}

void figure_action_hunter_spear() { figures[current_figure].mark_removed(); }

}  // namespace orvo
