#include "game/map/routes/route_search.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_goods.h"
#include "game/shell/save/scenario_start.h"
#include "tests/map/map_test.h"

namespace orvo {
namespace {

using PackedMaps = MapTest;

TEST_F(PackedMaps, PlainHasALevelClearTownReachedFromTheEntry) {
    ASSERT_TRUE(start_scenario("Plain.map", false));
    can_reach_tile_11c(scenario.entry_point.x, scenario.entry_point.y, kNoTarget, kNoTarget);
    for_each_tile({36, 36, 76, 76}, [](int x, int y, int tile) {
        ASSERT_EQ(grids.terrain[tile] & (BLOCKS_BUILDING_OR_BEACH | TERRAIN_MEADOW), x >= 66 ? TERRAIN_MEADOW : 0)
            << x << ", " << y;
        ASSERT_FALSE(is_beach_bank(tile));
        ASSERT_EQ(grids.height[tile], 0);
        ASSERT_GT(grids.route_distance[tile], 0);
    });
    EXPECT_EQ(count_world_goods(), 4);
    EXPECT_TRUE(player_city_produces(GOOD_MARBLE));
}

TEST_F(PackedMaps, CoastHasEveryKindOfLandAndItsWatersAreJoined) {
    ASSERT_TRUE(start_scenario("Coast.map", false));
    for (const TerrainFlags kind : {TERRAIN_TREES, TERRAIN_COPPER, TERRAIN_SILVER, TERRAIN_REGROWING, TERRAIN_MEADOW,
                                    TERRAIN_MARSH, TERRAIN_BEACH, TERRAIN_RAMP}) {
        EXPECT_GT(count_tiles(kind), 0) << kind;
    }
    ASSERT_TRUE(fill_ship_distances(scenario.river_entry.x, scenario.river_entry.y));
    for (const TilePos point : {scenario.river_exit.pos(), scenario.fishing_points.at(0), scenario.urchin_points.at(0),
                                scenario.disembark_points.at(0), scenario.invasion_points.at(kLandInvasionPoints)}) {
        EXPECT_GT(grids.route_distance[tile_index(point)], 0) << point.x << ", " << point.y;
    }
    for_each_playable_tile([](int x, int y, int tile) {
        ASSERT_GT(grids.terrain_image[tile], first_image(ImageGroup::TerrainFiller)) << x << ", " << y;
    });
}

}  // namespace
}  // namespace orvo
