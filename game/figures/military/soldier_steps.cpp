#include "game/figures/military/soldier_steps.h"

#include "game/economy/building.h"
#include "game/economy/calendar.h"
#include "game/figures/combat.h"
#include "game/figures/figure_table.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/steps.h"
#include "game/figures/tile_chains.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/road_access.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/recruits.h"
#include "game/myth/army/target_search.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

namespace {

constexpr int kLastFallbackPlace = 168;  // six rings
constexpr int kMeleeReach = 6;           // how far from his place a soldier goes after an enemy
constexpr int kRabbleExtraReach = 4;
constexpr int kThrowOnTheMove = 8;  // the tick of the throw on which the stone leaves
constexpr int kThrowInFormation = 7;
constexpr int kLongestThrow = 100;
constexpr int kSanctuarySearch = 20;

// The places of the square rings around a tile, counted from 1: each ring clockwise from its top middle.
TilePos fallback_offset(int number) {
    int ring = 1;
    for (; number > 8 * ring; ++ring) number -= 8 * ring;
    const int from_corner = (number - 1 + ring) % (8 * ring);
    TilePos offset{from_corner % (2 * ring) - ring, -ring};
    for (int side = from_corner / (2 * ring); side > 0; --side) offset = {-offset.y, offset.x};
    return offset;
}

void try_next_place(Figure& soldier) {
    if (++soldier.formation_flag > kLastFallbackPlace) soldier.mark_removed();
    soldier.anim_frame = 0;
}

void set_course(Figure& soldier, TilePos tile) {
    soldier.set_destination(tile);
    soldier.formation_tile = tile_index(tile);
}

void take_target(Figure& soldier, int enemy) {
    set_figure_target(soldier.id(), enemy);
    figures[enemy].targeted_by = soldier.id();
    soldier.target_serial = figures[enemy].serial;
}

void drop_lost_target(Figure& soldier) {
    if (!is_targetable(figures[soldier.target])) soldier.target = 0;
}

// The rabble's throw. True while it has an enemy in range.
bool throw_stones(Figure& soldier, int release_tick) {
    const int id = soldier.id();
    const int range = figure_property(id, PROP_RANGE);
    if (++soldier.reload > figure_property(id, PROP_RELOAD)) {
        const int enemy = find_nearest_enemy_soldier(id, range);
        soldier.reload = 0;
        soldier.fight_timer = enemy != 0;
        soldier.target = 0;
        if (enemy) {
            turn_towards(soldier, figures[enemy].tile());
            take_target(soldier, enemy);
        }
    }
    const Figure& foe = figures[soldier.target];
    if (foe.type == FIG_MONSTER && figure_property(soldier.target, PROP_COMBAT_CLASS) != COMBAT_HOSTILE_MONSTER) {
        soldier.target = 0;
    }
    if (!soldier.target || tile_distance(soldier.tile(), foe.tile()) > range) return false;
    turn_towards(soldier, foe.tile());
    if (soldier.fight_timer == release_tick) {
        create_missile(id, soldier.x, soldier.y, foe.x, foe.y, FIG_PLAYER_MISSILE);
        companies[soldier.company].halt_timer = kCombatPasses;
    }
    if (++soldier.fight_timer > kLongestThrow) soldier.fight_timer = 0;
    release_route_slot(id);
    return true;
}

void go_inside(Figure& soldier, TilePos gate) {
    move_figure_to_tile(soldier, gate);
    release_route_slot(soldier.id());
    soldier.direction = MOVE_ARRIVED;
    soldier.ghost = 1;
    soldier.company_byte = 1;
    soldier.action = SOLDIER_AT_REST;
}

void guardian_go_to_sanctuary(Figure& soldier, const Company& company, int speed) {
    if (soldier.route_slot <= 0) {
        const TilePos temple = buildings[monument_root(company.home_building)].pos();
        const auto road = find_road_in_radius(temple.x, temple.y, kSanctuarySearch, kSanctuarySearch);
        soldier.set_destination(road.value_or(soldier.tile()));
    }
    const int result = travel(soldier, speed);
    if (result < MOVE_ARRIVED) return;
    // One who cannot walk there is put there.
    if (result != MOVE_ARRIVED) {
        move_figure_to_tile(soldier, soldier.destination());
        soldier.company_byte = 1;
    }
    release_route_slot(soldier.id());
    soldier.ghost = 1;
    soldier.action = SOLDIER_AT_REST;
}

// The gate of a company's fort, found once in each update pass for all its members.
std::optional<TilePos> fort_gate(const Company& company) {
    struct Gate {
        std::uint32_t pass = 0;
        int building = 0;
        std::optional<TilePos> tile;
    };
    static Slots<Gate, kCompanyCount> gates;
    Gate& gate = gates[company_id_of(company)];
    if (gate.pass != figure_passes || gate.building != company.home_building || figure_passes == 0) {
        gate = {figure_passes, company.home_building, monument_exit_tile(company.home_building)};
    }
    return gate.tile;
}

// The first living member stands in for the whole company, which comes back in two ranks.
void place_soldier_by_leader(Figure& soldier) {
    const int leader = company_first_live_member(soldier.company);
    if (!leader) return;
    const TilePos place = figures[leader].tile() + formation_offset(FORMATION_RANKS_NORTH, soldier.company_slot);
    const bool walkable = is_playable(place.x, place.y) && (grids.movement_classes[tile_index(place)] & OVER_LAND);
    move_figure_to_tile(soldier, walkable ? place : figures[leader].tile());
}

}  // namespace

TilePos formation_place(const Figure& soldier, TilePos base) {
    const TilePos shift = soldier.formation_flag ? fallback_offset(soldier.formation_flag) : TilePos{};
    return base + formation_offset(companies[soldier.company].formation, soldier.company_slot) + shift;
}

bool soldier_walk_to_place(Figure& soldier, TilePos base, int speed, bool playable_only) {
    const TilePos place = formation_place(soldier, base);
    set_course(soldier, place);
    const int result = !playable_only || is_playable(place.x, place.y) ? travel(soldier, speed) : MOVE_LOST;
    if (result == MOVE_LOST) try_next_place(soldier);
    return result == MOVE_ARRIVED;
}

void soldier_march_then(Figure& soldier, ActionByte action) {
    soldier.formation_pos = action;
    soldier.formation_flag = 0;
    soldier.action = SOLDIER_GOING_TO_PLACE;
}

void soldier_check_obedience(Figure& soldier) {
    const Company& company = companies[soldier.company];
    if (!company.in_field || company.commandable || !is_free_to_act(soldier)) return;
    if (soldier.action != SOLDIER_AT_REST) soldier.action = SOLDIER_ROUTED;
}

void soldier_go_to_formation_spot(Figure& soldier, int speed) {
    TilePos base = companies[soldier.company].ordered_tile();
    if (soldier.formation_pos == SOLDIER_FALLING_BACK) {
        const Figure& leader = figures[figure_company_leader(soldier.id())];
        base = leader.destination();
    }
    if (!soldier_walk_to_place(soldier, base, speed)) return;
    soldier.action = soldier.formation_pos;
    soldier.anim_frame = 0;
}

void soldier_hold_formation(Figure& soldier) {
    const Company& company = companies[soldier.company];
    soldier.anim_frame = 0;
    if (soldier.tile() == formation_place(soldier, company.ordered_tile()) || company_in_combat(soldier.company))
        return;
    soldier_march_then(soldier, SOLDIER_HOLDING);
}

bool soldier_engage_step(Figure& soldier, int speed) {
    const bool rabble = soldier.type == FIG_RABBLE;
    const int reach = rabble ? figure_property(soldier.id(), PROP_RANGE) + kRabbleExtraReach : kMeleeReach;
    const TilePos place = formation_place(soldier, companies[soldier.company].ordered_tile());
    const bool near_place = tile_distance(soldier.tile(), place) < reach;
    drop_lost_target(soldier);
    if (near_place && !soldier.target) {
        if (const int enemy = find_player_melee_target(soldier.tile(), reach, soldier.id()))
            take_target(soldier, enemy);
    }
    // The way is settled before the rabble looks about to throw, so a target dropped then is still walked towards.
    const bool pursuing = near_place && soldier.target;
    const TilePos goal = pursuing ? figures[soldier.target].tile() : place;
    if (rabble && throw_stones(soldier, kThrowOnTheMove)) return false;
    if (goal == soldier.tile()) return true;
    set_course(soldier, goal);
    const int result = travel(soldier, speed);
    if (result == MOVE_LOST) {
        // A foe out of reach would be chased again on every tick.
        if (pursuing) soldier.target = 0;
        try_next_place(soldier);
    }
    return result < MOVE_ARRIVED;
}

void rabble_shoot_step(Figure& soldier, bool keep_formation) {
    soldier.anim_frame = 0;
    if (keep_formation) soldier_hold_formation(soldier);
    drop_lost_target(soldier);
    throw_stones(soldier, kThrowInFormation);
}

void soldier_wait_at_fort(Figure& soldier) {
    const Company& company = companies[soldier.company];
    soldier.action_timer = 0;
    soldier.anim_frame = 0;
    if (company.in_field && company.commandable) return;
    soldier.company_byte = 1;
    if (!company_has_fort(company)) return soldier.mark_removed();
    const std::optional<TilePos> gate = fort_gate(company);
    if (company.is_allied_army()) return;
    if (gate && soldier.tile() == *gate) {
        soldier.ghost = 1;
    } else {
        soldier_enter_fort(soldier);
    }
}

void soldier_enter_fort(Figure& soldier) {
    const Company& company = companies[soldier.company];
    if (!company.in_field) go_inside(soldier, monument_exit_tile(company.home_building).value_or(soldier.tile()));
}

void soldier_go_to_fort(Figure& soldier, int speed) {
    const Company& company = companies[soldier.company];
    soldier.action_timer = 0;
    soldier.ghost = 0;
    if (company.is_allied_army()) {
        soldier.set_destination(scenario.entry_point.pos());
        if (travel_ended(travel(soldier, speed))) soldier.mark_removed();
        return;
    }
    if (company.arriving_army) return guardian_go_to_sanctuary(soldier, company, speed);
    if (soldier.route_slot <= 0) {
        const int house = find_recruit_house(soldier.id());
        if (!house) return soldier.mark_removed();
        soldier.set_destination(buildings[house].road_tile());
    }
    if (travel(soldier, speed) >= MOVE_ARRIVED) soldier_enter_fort(soldier);
}

void soldier_rejoin_company(Figure& soldier) {
    soldier.ghost = 0;
    soldier.action_timer = 0;
    place_soldier_by_leader(soldier);
    soldier.formation_tile = tile_index(soldier.destination());
    soldier.formation_pos = SOLDIER_AT_REST;
    soldier.action = SOLDIER_GOING_TO_PLACE;
}

}  // namespace orvo
