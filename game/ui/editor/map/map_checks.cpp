#include "game/ui/editor/map/map_checks.h"

#include "game/figures/animals/wild_animals.h"
#include "game/map/grids.h"
#include "game/map/terrain/neighbours.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_goods.h"

namespace orvo {
namespace {

constexpr int kEdgeZone = 4;
constexpr int kMostFoods = 4;

constexpr TerrainFlags kObstacles = TERRAIN_ROCK_MASK | TERRAIN_GARDEN | TERRAIN_RUBBLE | TERRAIN_WALL | TERRAIN_GATE |
                                    TERRAIN_OUTSIDE_MAP | TERRAIN_MONUMENT_GROUND;
static_assert(kObstacles == 0x1038d022);

using PointTest = bool (*)(TilePos);

bool is_water(TilePos pos) { return terrain_has(tile_index(pos), TERRAIN_WATER); }

bool is_open_ground(TilePos pos) { return !terrain_has(tile_index(pos), kObstacles | TERRAIN_WATER | TERRAIN_MARSH); }

bool is_inland_water(TilePos pos) {
    return is_water(pos) && is_playable(pos.x, pos.y) && !is_near_playable_edge(pos.x, pos.y, kEdgeZone);
}

bool suits_fish(TilePos pos) { return is_inland_water(pos) && is_water_on_four_sides(tile_index(pos)); }

bool suits_urchins(TilePos pos) {
    return is_inland_water(pos) && grids.ship_water[tile_index(pos)] == SHIP_SHORE_WATER;
}

template <WildKind kind>
bool suits(TilePos pos) {
    return terrain_flags_compatible(grids.terrain[tile_index(pos)], kind);
}

template <class Points>
bool all_pass(const Points& points, PointTest test, int first = 0, int end = Points::size()) {
    for (int i = first; i < end; ++i) {
        if (points.is_set(i) && !test(points.at(i))) return false;
    }
    return true;
}

bool passes(MapPoint point, PointTest test) { return (point.x <= 0 && point.y <= 0) || test(point.pos()); }

struct MapCheck {
    bool (*passes)();
    int message_box;
};

constexpr MapCheck kChecks[] = {
    {[] {
         return all_pass(scenario.killer_points, suits<WildKind::Wolf>) &&
                all_pass(scenario.prey_points, suits<WildKind::Boar>);
     },
     108},
    {[] { return all_pass(scenario.fishing_points, suits_fish); }, 127},
    {[] { return all_pass(scenario.urchin_points, suits_urchins); }, 137},
    {[] { return passes(scenario.entry_point, is_open_ground) && passes(scenario.exit_point, is_open_ground); }, 129},
    {[] { return passes(scenario.river_entry, is_water) && passes(scenario.river_exit, is_water); }, 131},
    {[] { return all_pass(scenario.invasion_points, is_open_ground, 0, kLandInvasionPoints); }, 133},
    {[] { return all_pass(scenario.invasion_points, is_water, kLandInvasionPoints); }, 135},
    {[] { return count_world_goods() <= kMostFoods; }, 121},
};

}  // namespace

std::optional<int> find_map_fault() {
    for (const MapCheck& check : kChecks) {
        if (!check.passes()) return check.message_box;
    }
    return std::nullopt;
}

}  // namespace orvo
