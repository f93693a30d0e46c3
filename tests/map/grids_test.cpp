#include <vector>

#include "game/figures/figure.h"
#include "game/map/after_load.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/map/rings.h"
#include "game/map/terrain/ground_images.h"
#include "tests/map/map_test.h"

namespace orvo {
namespace {

using Grids = MapTest;

TEST_F(Grids, TheRowSpansAreThePlayableDiamondOnEverySize) {
    for (const int side : {56, 84, 112, 140, 170, 226}) {
        set_map_size(side, side);
        EXPECT_EQ(row_first_x[0], side / 2 - 1);
        EXPECT_EQ(row_end_x[side / 2], side);
        for_each_tile(whole_map(), [](int x, int y, int tile) {
            ASSERT_EQ(is_playable(x, y), x >= row_first_x[y] && x < row_end_x[y]);
            ASSERT_EQ(is_near_playable_edge(x, y, 3),
                      is_playable(x, y) && (x < row_first_x[y] + 3 || x >= row_end_x[y] - 3));
            ASSERT_EQ(tile_pos(tile), (TilePos{x, y}));
        });
    }
}

TEST_F(Grids, OffTheGridLiesAnOutsideTileThatCannotBeChanged) {
    for (const int tile : {-1, -229, kGridCells}) {
        grids.terrain[tile] = 0;
        grids.building_id[tile] = 7;
        EXPECT_EQ(grids.terrain[tile], TERRAIN_OUTSIDE_TILE);
        EXPECT_EQ(grids.building_id[tile], 0);
        EXPECT_EQ(grids.passability[tile], PASS_BLOCKED);
    }
}

TEST(Directions, FollowTheSlopeInEveryQuadrant) {
    struct Case {
        int dx, dy, by_sign, of_8, of_16;
    };
    for (const Case c : {Case{0, 0, 8, 0, 0},
                         {0, -4, 0, 0, 0},
                         {10, -3, 1, 1, 3},
                         {10, -2, 1, 2, 4},
                         {2, -4, 1, 1, 1},
                         {3, 3, 3, 3, 6},
                         {1, 5, 3, 4, 8},
                         {-1, 4, 5, 4, 9},
                         {-7, 0, 6, 6, 12},
                         {-4, -2, 7, 7, 13},
                         {-1, -9, 7, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(get_direction_to_tile(0, 0, c.dx, c.dy), c.by_sign);
        EXPECT_EQ(get_direction8_by_slope(0, 0, c.dx, c.dy), c.of_8);
        EXPECT_EQ(get_direction16_to_tile(0, 0, c.dx, c.dy), c.of_16);
    }
}

TEST_F(Grids, ATrailFadesInFiftySixDaysAndLeavesTheOtherKindsAlone) {
    const int tile = tile_index(50, 50);
    grids.service_trails.fill(0);
    mark_service_trail(3, tile);
    const auto days_pass = [](int days) {
        for (int day = 0; day < days; ++day, ++calendar.total_days) decay_service_trails();
    };
    days_pass(48);
    mark_service_trail(4, tile);
    EXPECT_EQ(get_service_trail(3, tile), 1);
    days_pass(16);
    EXPECT_EQ(get_service_trail(3, tile), 0);
    EXPECT_EQ(get_service_trail(4, tile), 5);
}

TEST_F(Grids, DesirabilityFallsByStepsOverAtMostSixRingsAndIsClamped) {
    spread_desirability(50, 50, 2, 10, 2, -3, 8);
    const int expected[] = {0, 10, 10, 7, 7, 4, 4, 0};
    for (int ring = 0; ring < 8; ++ring) {
        EXPECT_EQ(grids.desirability[tile_index(51 + ring, 50)], expected[ring]);
        EXPECT_EQ(grids.desirability[tile_index(50 - ring, 50 - ring)], expected[ring]);
    }
    add_desirability_ring(50, 50, 2, 1, 95);
    EXPECT_EQ(grids.desirability[tile_index(49, 50)], 100);
}

TEST_F(Grids, MeadowAllRoundIsExactlyAFullShare) {
    EXPECT_EQ(meadow_share_around(50, 50, 4), 0);
    put(TileRect::around(50, 50, 3), TERRAIN_MEADOW);
    EXPECT_EQ(meadow_share_around(50, 50, 3), 100);
    EXPECT_EQ(meadow_share_around(50, 50, 4), 50);  // every ring weighs the same in all
}

TEST_F(Grids, AFootprintIsFoundFromAnyTileAndItsAnchorTurnsWithTheView) {
    put(TileRect::square(50, 50, 3), TERRAIN_SILVER_ROCK);
    rebuild_rock_images();
    EXPECT_EQ(find_footprint_origin(52, 52), tile_index(50, 50));
    EXPECT_GE(image_in(ImageGroup::SilverRock, 51, 51), 12);
    EXPECT_EQ(grids.draw_bits[tile_index(50, 52)], 0x50);
    turn_view_to(4);
    EXPECT_EQ(grids.draw_bits[tile_index(52, 50)], 0x42);
    EXPECT_EQ(grids.draw_bits[tile_index(50, 52)], 0x10);
}

TEST_F(Grids, AnOriginIsFoundInAsManyStepsAsTheFootprintIsWideAndItsSizeIsKept) {
    mark_footprint_on_grids(0, 50, 50, 4, 4, first_image(ImageGroup::Rock), TERRAIN_BUILDING);
    EXPECT_EQ(find_footprint_origin(53, 53), tile_index(50, 50));
    EXPECT_EQ(current_footprint_size.rows, 4);
    EXPECT_EQ(current_footprint_size.columns, 4);

    // A single tile that says it lies in the second column: one step.
    const int lone = tile_index(60, 60);
    grids.tile_marks[lone] = 0;
    grids.draw_bits[lone] = 1;
    EXPECT_EQ(find_footprint_origin(60, 60), tile_index(59, 60));
    EXPECT_EQ(current_footprint_size.rows, 1);

    EXPECT_TRUE(fits_square_footprint(2, 70, 70, TERRAIN_EVERY_BIT, false));
    EXPECT_EQ(current_footprint_size.rows, 2);
    EXPECT_EQ(current_footprint_size.columns, 2);
    mark_preview_if_fits(3, 70, 70, TERRAIN_EVERY_BIT, true, false);
    EXPECT_EQ(current_footprint_size.columns, 3);
}

TEST_F(Grids, APreviewIsMarkedOnlyWhereNoWalkerStands) {
    const auto previewed = [] { return (grids.tile_marks[tile_index(61, 61)] & MARK_PREVIEW) != 0; };
    create_figure(kPlayerRuler, FIG_XGUY, 61, 60, DIR_N, true);
    mark_preview_if_fits(2, 60, 60, TERRAIN_EVERY_BIT, true, false);
    EXPECT_TRUE(previewed());
    EXPECT_TRUE(construction.preview_shown);

    clear_preview_marks();
    construction.preview_shown = false;
    create_figure(kPlayerRuler, FIG_IMMIGRANT, 60, 61, DIR_N, true);
    mark_preview_if_fits(2, 60, 60, TERRAIN_EVERY_BIT, true, false);
    EXPECT_FALSE(previewed());
    EXPECT_FALSE(construction.preview_shown);
}

TEST_F(Grids, ADockSiteFindsTheSideOfItsWaterAndCountsWhatStandsInTheWay) {
    struct Case {
        const char* name;
        TileRect water;
        TilePos obstacle;
        TerrainFlags obstacle_flags;
        int obstacles, water_side;
    };
    const Case cases[] = {
        {"water to the north", {40, 40, 70, 50}, {}, 0, 0, 0},
        {"water to the east", {51, 40, 70, 70}, {}, 0, 0, 1},
        {"a building already on the water", {40, 40, 70, 50}, {51, 50}, TERRAIN_WATER | TERRAIN_BUILDING, 1, 0},
        {"trees on the land", {40, 40, 70, 50}, {50, 51}, TERRAIN_TREES, 1, 0},
        {"water on the land side", {40, 40, 70, 51}, {}, 0, kNoShoreFit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(whole_map(), 0);
        put(c.water, TERRAIN_WATER);
        if (c.obstacle_flags) grids.terrain[tile_index(c.obstacle)] = c.obstacle_flags;
        construction.shore_orientation = 0;
        EXPECT_EQ(fit_shore_2x2(50, 50, false), c.obstacles);
        EXPECT_EQ(construction.shore_orientation, c.water_side);
    }
}

TEST_F(Grids, RemovingABuildingLeavesTheMeadowUnderAndAroundItAsItWas) {
    const TileRect meadow{44, 44, 60, 60};
    put(meadow, TERRAIN_MEADOW);
    refresh_whole_map();
    std::vector<int> images;
    for_each_tile(meadow, [&](int, int, int tile) { images.push_back(grids.terrain_image[tile]); });

    mark_footprint_on_grids(0, 50, 50, 3, 3, first_image(ImageGroup::Rock), TERRAIN_BUILDING);
    remove_building_footprint(0, 50, 50);
    std::size_t i = 0;
    for_each_tile(meadow, [&](int x, int y, int tile) {
        EXPECT_EQ(grids.terrain_image[tile], images[i++]) << x << ", " << y;
        EXPECT_EQ(grids.terrain[tile], TERRAIN_MEADOW) << x << ", " << y;
    });
}

TEST_F(Grids, RubbleRemembersTheWallOrBuildingThatStoodThereAndNothingElse) {
    const int wall = tile_index(40, 40);
    const int road = tile_index(41, 40);
    grids.terrain[wall] = TERRAIN_WALL;
    grids.terrain[road] = TERRAIN_ROAD;
    grids.rubble_type[road] = BUILD_HOUSE1;  // from a house that burnt down before the road was laid
    clear_footprint_from_grids(0, 40, 40, 2, 1);
    EXPECT_EQ(grids.rubble_type[wall], BUILD_WALL);
    EXPECT_EQ(grids.rubble_type[road], 0);
    EXPECT_EQ(grids.terrain[road], TERRAIN_RUBBLE);
}

TEST_F(Grids, PartLinksThatRunInACircleHaveNoRoot) {
    buildings[1].parent_part = 2;
    EXPECT_EQ(get_building_root_part(1), 2);
    buildings[2].parent_part = 1;
    EXPECT_EQ(get_building_root_part(1), 0);
}

TEST_F(Grids, ALoadCutsFigureChainsThatLoopOrLeadNowhere) {
    clear_all_figures();
    const std::int16_t links[] = {0, 2, 3, 2, 4, 3000, -5};
    const int mended[] = {0, 2, 3, 0, 0, 0, 0};
    for (int id = 1; id < 7; ++id) {
        figures[id].state = FigureState::Alive;
        figures[id].next_on_tile = links[id];
    }
    rebuild_map_after_load();
    for (int id = 1; id < 7; ++id) EXPECT_EQ(figures[id].next_on_tile, mended[id]) << id;
}

}  // namespace
}  // namespace orvo
