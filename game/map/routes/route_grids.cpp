#include "game/map/routes/route_grids.h"

#include "game/economy/building.h"
#include "game/map/construction/bridges.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/neighbours.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

int removed_manmade_count;

namespace {

constexpr int kSandImages = 6;

bool has_all(TerrainFlags flags, TerrainFlags mask) { return (flags & mask) == mask; }

bool is_off_limits(TerrainFlags flags) {
    return (flags & TERRAIN_OUTSIDE_MAP) || has_all(flags, TERRAIN_WATER | TERRAIN_BEACH);
}

bool is_walked_through(int type) {
    return is_orchard_tree_type(type) || type == BUILD_AVENUE || type == BUILD_BOULEVARD;
}

constexpr TerrainFlags kWalkableCover = TERRAIN_TREES | TERRAIN_REGROWING | TERRAIN_MARSH | TERRAIN_RUBBLE;

std::uint8_t building_passability(int id) {
    const int type = buildings[id].type;
    if (type == BUILD_GATEHOUSE) return PASS_GATE;
    if (type == BUILD_RUIN || type == BUILD_THINGAMABOB) return PASS_BLOCKED;
    if (is_walked_through(type)) return PASS_GROUND;
    if (type == BUILD_PALACE || !is_monument_type(type)) return PASS_BUILDING;
    if (monument_part_is_open_ground(id)) return PASS_GROUND;
    return monument_part_is_solid(id) ? PASS_BUILDING : PASS_BLOCKED;
}

std::uint8_t passability_of(int tile) {
    const TerrainFlags flags = grids.terrain[tile];
    if (is_off_limits(flags)) return PASS_BLOCKED;
    if (!(flags & BLOCKS_BUILDING)) return PASS_GROUND;
    if (flags & TERRAIN_GATE) return PASS_GATE;
    if (flags & TERRAIN_WATER)
        return (flags & TERRAIN_ROAD) && grids.structure_piece[tile] != 0 ? PASS_BRIDGE : PASS_WATER;
    if (flags & TERRAIN_ROAD) return PASS_GROUND;
    if (flags & TERRAIN_RAMP) return PASS_RAMP;
    if (flags & TERRAIN_BLOCKED) return PASS_BLOCKED;
    if (flags & TERRAIN_BUILDING) return building_passability(grids.building_id[tile]);
    if (flags & TERRAIN_WALL) return PASS_WALL;
    return flags & (kWalkableCover | TERRAIN_GARDEN) ? PASS_GROUND : PASS_BLOCKED;
}

void remove_stray_building_mark(int tile) {
    grids.terrain[tile] &= ~TERRAIN_BUILDING;
    grids.passability[tile] = PASS_GATE;
    set_tile_image(tile, plain_ground_image(tile));
    grids.draw_bits[tile] = DRAW_ANCHOR;
    ++removed_manmade_count;
}

MovementClasses building_class(int tile) {
    const int id = grids.building_id[tile];
    if (id == 0) {
        remove_stray_building_mark(tile);
        return 0;
    }
    const int type = buildings[id].type;
    if (type == BUILD_NO_ACCESS || type == BUILD_THINGAMABOB) return MOVE_ROAD;
    if (is_walked_through(type)) return MOVE_OPEN;
    if (type == BUILD_HORSE_CORRAL) return MOVE_CORRAL;
    return is_monument_type(type) && monument_part_is_open_ground(id) ? MOVE_MONUMENT : MOVE_IMPASSABLE;
}

MovementClasses bank_class(int tile) {
    const int offset = grids.terrain_image[tile] - first_image(ImageGroup::Beach);
    if (offset >= 0 && offset < kSandImages) return MOVE_OPEN;
    return bank_axis(tile) ? MOVE_SLOPE : MOVE_IMPASSABLE;
}

MovementClasses movement_class_of(int tile) {
    const TerrainFlags flags = grids.terrain[tile];
    if (is_off_limits(flags)) return MOVE_IMPASSABLE;
    if (flags & TERRAIN_ROAD)
        return (flags & TERRAIN_RAMP) && !(flags & TERRAIN_CLIFF_RAMP) ? MOVE_RAMP_ROAD : MOVE_ROAD;
    if (flags & (TERRAIN_RAMP | TERRAIN_GARDEN)) return MOVE_OPEN;
    if (flags & TERRAIN_BLOCKED) return MOVE_IMPASSABLE;
    if ((flags & TERRAIN_REGROWING) && grids.regrowth[tile] != kFullyGrown) return MOVE_REGROWING;
    if (flags & TERRAIN_MONUMENT_GROUND) return MOVE_MONUMENT;
    if (flags & (TERRAIN_BUILDING | TERRAIN_GATE)) return building_class(tile);
    if (is_beach_bank(tile)) return bank_class(tile);
    return (flags & (kWalkableCover | TERRAIN_BEACH)) || !(flags & BLOCKS_BUILDING) ? MOVE_OPEN : MOVE_IMPASSABLE;
}

std::uint8_t ship_water_of(int x, int y, int tile) {
    const bool under_low_bridge =
        grids.structure_piece[tile] == BRIDGE_LOW_X || grids.structure_piece[tile] == BRIDGE_LOW_Y;
    if (!terrain_has(tile, TERRAIN_WATER) || terrain_has(tile, TERRAIN_OUTSIDE_MAP) || under_low_bridge)
        return SHIP_NO_WATER;
    if (!all_neighbours_have_flags(tile, TERRAIN_WATER)) return SHIP_NO_WATER;
    if (!all_neighbours_have_flags(tile, TERRAIN_DEEP_WATER | TERRAIN_OUTSIDE_MAP)) return SHIP_SHORE_WATER;
    return whole_map().grown(-1).contains(x, y) ? SHIP_OPEN_WATER : SHIP_BORDER_WATER;
}

// A guard stands where four wall tiles meet, which is drawn as part of the one furthest from the viewer.
bool is_wall_walkable(int tile) {
    if (!terrain_has(tile, TERRAIN_WALL)) return terrain_has(tile, TERRAIN_GATE);
    const NeighbourSamples walls = sample_neighbours_with_flags(tile, TERRAIN_WALL | TERRAIN_GATE);
    const int rotation = view_orientation();
    return walls[rotation + DIR_E] && walls[rotation + DIR_SE] && walls[rotation + DIR_S];
}

}  // namespace

void recompute_movement_rect(TileRect area) {
    for_each_tile(area, [](int, int, int tile) { grids.movement_classes[tile] = movement_class_of(tile); });
}

void recompute_movement_grid() {
    grids.movement_classes.fill(0);
    recompute_movement_rect(whole_map());
}

void block_all_movement_tiles() {
    for (MovementClasses& classes : grids.movement_classes) classes |= MOVE_IMPASSABLE;
}

void recompute_passability_rect(TileRect area) {
    for_each_tile(area, [](int, int, int tile) { grids.passability[tile] = passability_of(tile); });
}

void recompute_passability_grid() {
    grids.passability.fill(PASS_BLOCKED);
    recompute_passability_rect(whole_map());
}

void recompute_ship_water_rect(TileRect area) {
    for_each_tile(area, [](int x, int y, int tile) { grids.ship_water[tile] = ship_water_of(x, y, tile); });
}

void recompute_ship_water_grid() {
    grids.ship_water.fill(SHIP_NO_WATER);
    recompute_ship_water_rect(whole_map());
}

void recompute_wall_walk_grid() {
    grids.wall_walk.fill(WALL_NOT_WALKABLE);
    for_each_tile(whole_map(), [](int, int, int tile) {
        if (is_wall_walkable(tile)) grids.wall_walk[tile] = WALL_WALKABLE;
    });
}

void recompute_land_routes(TileRect area) {
    recompute_movement_rect(area);
    recompute_passability_rect(area);
}

void recompute_land_routes() {
    recompute_movement_grid();
    recompute_passability_grid();
}

}  // namespace orvo
