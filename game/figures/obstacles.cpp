// What a figure on a route does about the tile ahead: pass, plan again, or attack what stands there.

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/figures/movement.h"
#include "game/figures/tile_chains.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_grids.h"
#include "game/map/routes/route_search.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/army/company.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_targets.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

// The damage that each kind of obstacle can take before it falls.
constexpr int kBuildingStrength = 10;
constexpr int kWallStrengthAgainstArmies = 5;
constexpr int kWallStrength = 200;
constexpr int kGateStrength = 400;
constexpr int kGatehouseStrength = 200;

constexpr int kMonsterWallDamage = 10;
constexpr int kTicksPerBlow = 4;
constexpr int kLastPassableCode = 127;  // of the ship-water and wall-walk grids
constexpr int kDebrisValue = 4;

// A passability code that the grid does not give now; the invaders and smashers still know what to do with it.
constexpr uint8_t kPassCodeSix = 6;
constexpr int kWallAttackMarker = MOVE_ATTACKING;  // what an attack on a wall with ROUTE_ATTACK_ALL leaves to face

void block_unless(Figure& figure, bool passable) {
    if (!passable) figure.direction = MOVE_REPLAN;
}

void face_obstacle(Figure& figure) {
    figure.attack_direction = figure.direction;
    figure.direction = MOVE_ATTACKING;
}

bool is_blow_tick() { return calendar.tick % kTicksPerBlow == 0; }

// True when the blow brought the obstacle down.
bool strike(const Figure& figure, int tile, int strength, int damage = 1, int attacker = kNoAttacker) {
    if (!building_damage_tile(tile, strength, damage, attacker)) return false;
    obstacle_destroyed(figure.id());
    return true;
}

int attacking_city(const Figure& figure) {
    const int place = company_army_city(figure.company);
    return place >= 0 ? place : kNoAttacker;
}

void attack_building(Figure& figure, int tile) {
    face_obstacle(figure);
    if (!is_blow_tick()) return;
    strike(figure, tile, kBuildingStrength, 1, attacking_city(figure));
    if (figure.anim_frame == 1) play_figure_attack_sound(figure.id(), false);
}

void attack_wall(Figure& figure, int tile) {
    if (figure.route_mode == ROUTE_ATTACK_ALL) figure.attack_direction = kWallAttackMarker;
    figure.direction = MOVE_ATTACKING;
    if (!strike(figure, tile, kWallStrengthAgainstArmies)) return;
    const TilePos at = tile_pos(tile);
    grids.terrain[tile] &= ~TERRAIN_WALL;
    remove_building_footprint(0, at.x, at.y);
    refresh_all_wall_images();
    recompute_passability_rect(TileRect::around(at.x, at.y, 1));
    spawn_effects_k0_in_square(at.x, at.y, 1, true, kDebrisValue);
}

void heavy_attack(Figure& figure, int tile, int strength, int damage = 1) {
    face_obstacle(figure);
    if (is_blow_tick()) strike(figure, tile, strength, damage);
}

void attack_gatehouse(Figure& monster, int tile) {
    face_obstacle(monster);
    if (strike(monster, tile, kGatehouseStrength))
        spawn_effects_k0_in_square(monster.x, monster.y, 1, true, kDebrisValue);
}

bool can_sail_into(const Figure& ship, int tile) {
    const int water = grids.ship_water[tile];
    if (!terrain_has(tile, TERRAIN_WATER)) return false;
    return water == SHIP_SHORE_WATER || (ship.water_mode != WATER_MODE_SHORE && water <= kLastPassableCode);
}

void check_as_invader(Figure& figure, int tile) {
    const RouteMode mode = figure.route_mode;
    switch (grids.passability[tile]) {
        case PASS_BLOCKED: block_unless(figure, false); break;
        case PASS_WATER: block_unless(figure, mode != ROUTE_ATTACK_WALLS); break;
        case PASS_BUILDING:
        case kPassCodeSix:
            if (mode == ROUTE_ATTACK_ALL) return attack_building(figure, tile);
            return block_unless(figure, false);
        case PASS_WALL:
        case PASS_GATE:
            if (mode != ROUTE_NO_ATTACK) return attack_wall(figure, tile);
            return block_unless(figure, false);
        default: break;
    }
}

void check_as_smasher(Figure& figure, int tile) {
    switch (grids.passability[tile]) {
        case PASS_BLOCKED:
        case PASS_WATER: block_unless(figure, false); break;
        case PASS_GROUND:
        case PASS_BRIDGE:
        case kPassCodeSix: break;
        case PASS_BUILDING: attack_building(figure, tile); break;
        case PASS_RAMP:
            if (!terrain_has(tile, TERRAIN_RAMP)) heavy_attack(figure, tile, kBuildingStrength);
            break;
        case PASS_WALL:
            heavy_attack(figure, tile, kWallStrength, figure.type == FIG_MONSTER ? kMonsterWallDamage : 1);
            break;
        default: heavy_attack(figure, tile, kGateStrength); break;
    }
}

void check_road(Figure& figure, int tile) {
    const BuildingType type = buildings[grids.building_id[tile]].type;
    if (roaming_move) {
        block_unless(figure, type != BUILD_GATEHOUSE && (type != BUILD_NO_ACCESS || figure.type == FIG_HERO));
    } else if (type == BUILD_GATEHOUSE && figure.type == FIG_MONSTER &&
               figure_property(figure.id(), PROP_COMBAT_CLASS) == COMBAT_HOSTILE_MONSTER) {
        attack_gatehouse(figure, tile);
    }
}

bool can_cross_building(const Figure& figure, int tile) {
    if (terrain_has(tile, TERRAIN_MONUMENT_GROUND)) return figure.type != FIG_MONSTER;
    const int id = grids.building_id[tile];
    const BuildingType type = buildings[id].type;
    if (id == 0 || is_orchard_tree_type(type) || type == BUILD_AVENUE || type == BUILD_BOULEVARD) return true;
    if (is_monument_type(type)) return monument_part_is_open_ground(id) || figure.type == FIG_ARTISAN;
    return type == BUILD_NO_ACCESS && figure.type == FIG_HERO;
}

void check_as_walker(Figure& figure, int tile) {
    if (terrain_has(tile, TERRAIN_ROAD | TERRAIN_RAMP)) {
        check_road(figure, tile);
    } else if (terrain_has(tile, TERRAIN_WALL | TERRAIN_GATE)) {
        block_unless(figure, false);
    } else if (terrain_has(tile, TERRAIN_BUILDING)) {
        block_unless(figure, can_cross_building(figure, tile));
    } else {
        block_unless(figure, !terrain_has(tile, TERRAIN_WATER));
    }
}

}  // namespace

void check_tile_ahead(int id) {
    Figure& figure = figures[id];
    if (figure.direction >= MOVE_ARRIVED) return;
    const int tile = figure.grid_index + direction_offsets[figure.direction];

    // Invaders do not crowd into a fight that is already under way.
    if (is_invader_type(figure.type) && figures[tile_first_friendly(tile)].is_fighting()) {
        return block_unless(figure, false);
    }
    if (figure.water_mode != WATER_MODE_LAND) return block_unless(figure, can_sail_into(figure, tile));

    const MovementClasses classes = grids.movement_classes[tile];
    switch (figure.route_mode) {
        case ROUTE_ATTACK_ALL:
        case ROUTE_ATTACK_WALLS:
        case ROUTE_NO_ATTACK: return check_as_invader(figure, tile);
        case ROUTE_SMASH_THROUGH:
        case ROUTE_CLEAR_OR_SMASH: return check_as_smasher(figure, tile);
        case ROUTE_WALLS: return block_unless(figure, grids.wall_walk[tile] <= kLastPassableCode);
        case ROUTE_CORRAL: return block_unless(figure, !(classes & (MOVE_SLOPE | MOVE_IMPASSABLE)));
        case ROUTE_LAND_OR_SHORE:
            return block_unless(figure,
                                !(classes & MOVE_IMPASSABLE) || terrain_has(tile, TERRAIN_WATER | TERRAIN_BEACH));
        case ROUTE_PAVED: return block_unless(figure, (classes & OVER_LEVEL_ROADS) != 0);
        default: return check_as_walker(figure, tile);
    }
}

}  // namespace orvo
