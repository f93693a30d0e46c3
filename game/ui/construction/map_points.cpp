#include "game/ui/construction/map_points.h"

#include "game/economy/building_types.h"
#include "game/figures/animals/wild_animals.h"
#include "game/figures/ships/flotsam.h"
#include "game/map/construction/tool.h"
#include "game/map/terrain/deep_water.h"
#include "game/map/terrain/neighbours.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

// Those who come from outside the map appear within this many tiles of its edge.
constexpr int kEdgeZone = 4;

bool point_may_lie_at(TilePos pos) {
    const int tile = tile_index(pos);
    const bool clear = !terrain_has(tile, BLOCKS_BUILDING & ~TERRAIN_ROAD);
    const bool water = terrain_has(tile, TERRAIN_WATER);
    const bool at_edge = is_near_playable_edge(pos.x, pos.y, kEdgeZone);
    const bool inland = is_playable(pos.x, pos.y) && !at_edge;
    switch (construction.build_type) {
        case BUILD_MAP_EARTHQUAKE: return clear;
        case BUILD_MAP_INVASION_POINT:
            return at_edge && (construction.invasion_point <= kLandInvasionPoints ? clear : water);
        case BUILD_MAP_ENTRY_POINT:
        case BUILD_MAP_EXIT_POINT: return at_edge && clear;
        case BUILD_MAP_RIVER_IN:
        case BUILD_MAP_RIVER_OUT: return at_edge && is_water_on_four_sides(tile);
        case BUILD_MAP_FISHING_POINT: return water && inland && is_water_on_four_sides(tile);
        case BUILD_MAP_URCHIN_POINT: return water && inland && grids.ship_water[tile] == SHIP_SHORE_WATER;
        case BUILD_MAP_KILLER_POINT: return terrain_flags_compatible(grids.terrain[tile], WildKind::Wolf);
        case BUILD_MAP_PREY_POINT: return terrain_flags_compatible(grids.terrain[tile], WildKind::Boar);
        case BUILD_MAP_MONSTER_POINT: return is_playable(pos.x, pos.y);
        case BUILD_MAP_DISEMBARK_POINT: return water && is_deep_water_edge(pos.x, pos.y);
        default: return construction.build_type == BUILD_MAP_DISASTER_POINT;
    }
}

void set_point(TilePos pos) {
    switch (construction.build_type) {
        case BUILD_MAP_DISASTER_POINT: return scenario.disaster_points.set(construction.disaster_point - 1, pos);
        case BUILD_MAP_EARTHQUAKE: return scenario.earthquake_point.set(pos);
        case BUILD_MAP_INVASION_POINT: return scenario.invasion_points.set(construction.invasion_point - 1, pos);
        case BUILD_MAP_ENTRY_POINT: return scenario.entry_point.set(pos);
        case BUILD_MAP_EXIT_POINT: return scenario.exit_point.set(pos);
        case BUILD_MAP_RIVER_IN:
            scenario.river_entry.set(pos);
            spawn_flotsam(pos, true);
            return;
        case BUILD_MAP_RIVER_OUT: return scenario.river_exit.set(pos);
        case BUILD_MAP_FISHING_POINT: return scenario.fishing_points.set(construction.fishing_point - 1, pos);
        case BUILD_MAP_URCHIN_POINT: return scenario.urchin_points.set(construction.urchin_point - 1, pos);
        case BUILD_MAP_KILLER_POINT: return scenario.killer_points.set(construction.animal_point - 1, pos);
        case BUILD_MAP_PREY_POINT: return scenario.prey_points.set(construction.animal_point - 1, pos);
        case BUILD_MAP_MONSTER_POINT: return scenario.monster_points.set(construction.monster_point - 1, pos);
        case BUILD_MAP_DISEMBARK_POINT: return scenario.disembark_points.set(construction.disembark_point - 1, pos);
    }
}

}  // namespace

bool is_map_point_type(int type) {
    switch (type) {
        case BUILD_MAP_DISASTER_POINT:
        case BUILD_MAP_EARTHQUAKE:
        case BUILD_MAP_INVASION_POINT:
        case BUILD_MAP_ENTRY_POINT:
        case BUILD_MAP_EXIT_POINT:
        case BUILD_MAP_RIVER_IN:
        case BUILD_MAP_RIVER_OUT:
        case BUILD_MAP_FISHING_POINT:
        case BUILD_MAP_URCHIN_POINT:
        case BUILD_MAP_KILLER_POINT:
        case BUILD_MAP_PREY_POINT:
        case BUILD_MAP_MONSTER_POINT:
        case BUILD_MAP_DISEMBARK_POINT: return true;
        default: return false;
    }
}

bool place_map_point(TilePos pos) {
    if (!point_may_lie_at(pos)) return false;
    set_point(pos);
    return true;
}

}  // namespace orvo
