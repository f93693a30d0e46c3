#include <algorithm>

#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/figure_table.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/military/soldier_steps.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/grids.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_orders.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/target_search.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kChargeRange = 6;    // horsemen charge an enemy this near...
constexpr int kPressedRange = 3;   // ...and feel pressed by a second one this near
constexpr int kPressedChecks = 4;  // so often before they fall back
constexpr int kFallBackSteps = 8;
constexpr int kRabbleFearRange = 5;
constexpr int kTicksPerBlow = 24;

TilePos tile_behind(const Figure& soldier) { return soldier.tile() - direction_steps[soldier.facing()]; }

bool flee_to_fort(Figure& soldier, int speed) {
    soldier.action_timer = 0;
    soldier.set_destination(soldier.target_tile());
    soldier.formation_tile = tile_index(soldier.destination());
    const int result = travel(soldier, speed);
    if (result == MOVE_ARRIVED) soldier.action = SOLDIER_AT_REST;
    if (result == MOVE_LOST) soldier.mark_removed();
    return result < MOVE_ARRIVED;
}

void march_out(Figure& soldier, int speed) {
    soldier.set_destination(scenario.exit_point.pos());
    if (travel(soldier, speed) < MOVE_ARRIVED) return;
    soldier.action = SOLDIER_ABROAD;
    release_route_slot(soldier.id());
    unlink_figure_from_tile(soldier.id());
}

void stay_abroad(Figure& soldier) {
    soldier.ghost = 1;
    const TilePos exit = scenario.exit_point.pos();
    if (soldier.tile() != exit && is_on_map(exit.x, exit.y)) move_figure_to_tile(soldier, exit);
}

bool horseman_attack(Figure& soldier, int speed) {
    const int enemy = find_player_melee_target(soldier.tile(), kChargeRange, soldier.id());
    if (!enemy) {
        const bool moving = soldier_engage_step(soldier, speed);
        soldier.anim_frame = 0;
        return moving;
    }
    // One foe at hand is charged; a second one close by presses the horseman.
    if (!find_player_melee_target(soldier.tile(), kPressedRange, soldier.id(), enemy)) {
        order_company_attack_tile(figures[enemy].tile(), soldier.company);
        return true;
    }
    if (soldier.action != SOLDIER_SKIRMISHING || soldier.fallback_count++ < kPressedChecks) {
        return soldier_engage_step(soldier, speed);
    }
    soldier.action_timer = 0;
    soldier.fallback_count = 0;
    company_fall_back(soldier.company);
    return true;
}

// The leader rides back a tile at a time, and the others keep their places around him.
void horseman_fall_back(Figure& soldier) {
    const Figure& leader = figures[figure_company_leader(soldier.id())];
    if (&leader != &soldier) {
        soldier.action = leader.action;
        soldier.anim_frame = leader.anim_frame;
        const TilePos place =
            leader.tile() + formation_offset(companies[soldier.company].formation, soldier.company_slot);
        if (soldier.tile() != place) return soldier_march_then(soldier, SOLDIER_FALLING_BACK);
        soldier.direction = leader.direction;
    } else if (++soldier.action_timer > kFallBackSteps) {
        soldier.action_timer = 0;
        company_set_formation(soldier.company);
    } else {
        // Once he has turned, away from the enemy is straight on.
        const bool turned = soldier.action_timer > 1;
        const TilePos back = turned ? soldier.tile() + direction_steps[soldier.facing()] : tile_behind(soldier);
        if (back == soldier.tile()) return;
        soldier.set_destination(back);
        soldier_march_then(soldier, SOLDIER_FALLING_BACK);
    }
}

// The rabble keeps its distance and throws.
bool rabble_skirmish(Figure& soldier, int speed) {
    const int id = soldier.id();
    if (const int enemy = find_nearest_enemy_soldier(id, kRabbleFearRange)) {
        soldier.action_timer = 0;
        // Back is away from the enemy, not from wherever the last step led.
        if (soldier.route_slot <= 0) {
            turn_towards(soldier, figures[enemy].tile());
            soldier.set_destination(tile_behind(soldier));
        }
        travel(soldier, speed);
        return true;
    }
    rabble_shoot_step(soldier, !find_nearest_enemy_soldier(id, figure_property(id, PROP_RANGE)));
    return true;
}

// Nothing for an action that this kind of soldier does not have.
std::optional<bool> battle_step(Figure& soldier, int speed) {
    const bool rabble = soldier.type == FIG_RABBLE;
    const bool horseman = soldier.type == FIG_HORSEMAN;
    switch (soldier.action) {
        case SOLDIER_HOLDING:
            if (rabble) {
                rabble_shoot_step(soldier, true);
            } else {
                soldier_hold_formation(soldier);
            }
            // A hoplite stands still in the ranks; a horseman's mount shifts its feet.
            return soldier.type != FIG_HOPLITE;
        case SOLDIER_SKIRMISHING:
            if (rabble) return rabble_skirmish(soldier, speed);
            [[fallthrough]];
        case SOLDIER_ATTACKING: return horseman ? horseman_attack(soldier, speed) : soldier_engage_step(soldier, speed);
        case SOLDIER_CHARGING:
            if (!horseman) return std::nullopt;
            if (soldier_walk_to_place(soldier, companies[soldier.company].ordered_tile(), 2 * speed, false)) {
                soldier.action = soldier.type_value32;
            }
            return true;
        case SOLDIER_FALLING_BACK:
            if (horseman) horseman_fall_back(soldier);
            if (rabble) soldier.action = SOLDIER_SKIRMISHING;
            return horseman || rabble ? std::optional(true) : std::nullopt;
        default: return std::nullopt;
    }
}

// False when the soldier's legs stand still.
bool step_action(Figure& soldier, int speed) {
    switch (soldier.action) {
        case SOLDIER_ROUTED: return flee_to_fort(soldier, speed);
        case SOLDIER_DYING: figure_dying_tick(soldier.id()); break;
        case SOLDIER_FIGHTING: figure_fight_tick(soldier.id()); break;
        case SOLDIER_AT_REST: soldier_wait_at_fort(soldier); break;
        case SOLDIER_GOING_TO_FORT: soldier_go_to_fort(soldier, speed); break;
        case SOLDIER_GOING_HOME:
            soldier.set_destination(soldier.origin());
            if (travel_ended(travel(soldier, speed))) soldier.mark_removed();
            break;
        case SOLDIER_GOING_TO_PLACE: soldier_go_to_formation_spot(soldier, speed); break;
        case SOLDIER_MARCHING_OUT: march_out(soldier, speed); break;
        case SOLDIER_REJOINING: soldier_rejoin_company(soldier); break;
        case SOLDIER_ABROAD: stay_abroad(soldier); break;
        default:
            if (const std::optional<bool> moving = battle_step(soldier, speed)) return *moving;
            soldier.action = SOLDIER_AT_REST;
    }
    return true;
}

int drawn_direction(const Figure& soldier) {
    if (soldier.is_fighting()) return soldier.attack_direction;
    if (soldier.action != SOLDIER_HOLDING) return soldier.facing();
    if (soldier.type != FIG_HORSEMAN && soldier.target && is_targetable(figures[soldier.target])) {
        return slope_direction(soldier.tile(), figures[soldier.target].tile());
    }
    const int front = companies[soldier.company].formation_variant;
    return front < kDirectionCount && soldier.damage == 0 ? front : soldier.facing();
}

void show_soldier(Figure& soldier) {
    const FigureImageGroups& groups = figure_type_info(soldier.type).image_groups;
    const int view = view_direction(drawn_direction(soldier));
    const bool throwing = soldier.type == FIG_RABBLE && soldier.target && soldier.route_slot <= 0 &&
                          soldier.fight_timer > 0 && soldier.fight_timer < kTicksPerBlow;
    if (soldier.is_dying()) {
        soldier.image = held_frame_image(groups.dying, soldier.action_timer / 2);
    } else if (soldier.is_fighting() || throwing) {
        soldier.image = sprite_group_frame_image(groups.acting, soldier.fight_timer / 2, view);
    } else {
        soldier.image = directed_image(groups.walking, soldier.anim_frame, view);
    }
}

void note_place_at_fort(Figure& soldier, const Company& company) {
    TilePos place = company.home_tile();
    if (soldier.action != SOLDIER_GOING_TO_FORT) {
        // By the gate, unless the ranks would reach into a wall there.
        const TilePos in_rank = place + formation_offset(company.formation, soldier.company_slot);
        if (grids.movement_classes[tile_index(in_rank)] & (MOVE_ROAD | MOVE_OPEN)) place = in_rank;
    }
    soldier.target_x = place.x;
    soldier.target_y = place.y;
}

void soldier_action() {
    Figure& soldier = figures[current_figure];
    const Company& company = companies[soldier.company];
    const int frame = soldier.anim_frame;
    advance_anim_frame(soldier);
    soldier.route_mode = ROUTE_OPEN_GROUND;
    soldier.extra_image = 0;
    soldier.company_byte = 0;
    soldier.ghost = company.at_home;
    note_place_at_fort(soldier, company);

    if (!company.in_use && !soldier.is_dying()) soldier.start_dying();
    // Those who are dying or fighting finish that first.
    if (company.is_lent() && !soldier.action.is_any(SOLDIER_MARCHING_OUT, SOLDIER_DYING, SOLDIER_FIGHTING)) {
        soldier.action = SOLDIER_ABROAD;
    }
    soldier_check_obedience(soldier);
    if (!step_action(soldier, figure_speed(current_figure))) soldier.anim_frame = frame % kWalkFrames;
    show_soldier(soldier);
}

}  // namespace

void rabble_action() { soldier_action(); }

void horseman_action() { soldier_action(); }

// A company of hoplites faces wherever its leader goes; while he stands, the ranks look their own ways.
void hoplite_action() {
    soldier_action();
    const Figure& hoplite = figures[current_figure];
    if (is_company_leader(current_figure)) companies[hoplite.company].formation_variant = hoplite.direction;
}

void horseman_charge_hit(int horseman, int victim_id) {
    constexpr int kChargeBase = 30;
    constexpr int kFullDefence = 20;
    Figure& victim = figures[victim_id];
    if (horseman == victim_id || victim.ruler == kPlayerRuler || victim.is_dying()) return;
    const int force = (kChargeBase - figure_property(horseman, PROP_DEFENCE)) / kFullDefence;
    victim.damage += std::max(figure_property(horseman, PROP_ATTACK) * force, 0);
    if (victim.damage <= figure_property(victim_id, PROP_HIT_POINTS)) return play_figure_attack_sound(horseman, false);
    victim.start_dying();
    play_figure_death_sound(victim_id);
    company_morale_loss(victim.company);
}

}  // namespace orvo
