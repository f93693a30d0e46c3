#include "game/map/construction/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/editor/brush.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/patterns.h"
#include "game/map/terrain/regrowth.h"
#include "game/map/terrain/road_images.h"
#include "game/map/terrain/tile_images.h"
#include "game/shell/base/game_flags.h"
#include "tests/map/map_test.h"

namespace orvo {
namespace {

class Terrain : public MapTest {
protected:
    static void raise(TileRect area, int height) {
        for_each_tile(area, [height](int, int, int tile) { grids.height[tile] = static_cast<std::uint8_t>(height); });
        grids.random_byte.fill(0);  // the first look of every cliff
        refresh_whole_map();
    }

    static bool shows(int x, int y, int group) { return image_in(static_cast<ImageGroup>(group), x, y) == 0; }

    static void dab(int type, int size, TilePos pos, BrushKeys keys = {}) {
        editor_active = true;
        construction.build_type = type;
        construction.brush_size = size;
        apply_editor_brush(pos.x, pos.y, keys);
    }
};

TEST_F(Terrain, APatternSeenFromATurnedViewIsTheTurnedPattern) {
    for (const PatternTable table :
         {PatternTable::Shore, PatternTable::Lava, PatternTable::Crack, PatternTable::Road, PatternTable::WideRoad}) {
        const auto rows = pattern_rows(table);
        const auto row_for = [rows](unsigned bits) {
            return std::find_if(rows.begin(), rows.end(),
                                [bits](const PatternRow& row) { return row.fits({static_cast<std::uint8_t>(bits)}); });
        };
        for (unsigned bits = 0; bits < 256; ++bits) {
            ASSERT_NE(row_for(bits), rows.end());
            ASSERT_EQ(row_for(bits)->offsets[0], row_for(bits << 2 | bits >> 6)->offsets[1]);
        }
    }
}

TEST_F(Terrain, VariantsFollowTheSeedOrTakeTurns) {
    const NeighbourSamples land_to_north{1 << DIR_N};
    reset_pattern_cycles();
    for (const int variant : {1, 2, 3, 0})
        EXPECT_EQ(match_or_first(PatternTable::Shore, land_to_north, kCycleVariants).piece(), 16 + variant);
    EXPECT_EQ(match_or_first(PatternTable::Shore, land_to_north, 7).piece(), 19);
}

TEST_F(Terrain, WaterIsDeepOnlyWhereItIsWideEnough) {
    put({40, 40, 40, 40}, TERRAIN_WATER);
    put(TileRect::square(44, 40, 3), TERRAIN_WATER);
    put({40, 50, 70, 52}, TERRAIN_WATER);
    put(TileRect::square(50, 40, 4), TERRAIN_WATER);
    settle();
    EXPECT_EQ(count_tiles(TERRAIN_DEEP_WATER), 4);
    EXPECT_TRUE(has(51, 41, TERRAIN_DEEP_WATER));
    EXPECT_EQ(image_in(ImageGroup::Shore, 40, 40), 79);
    EXPECT_EQ(image_in(ImageGroup::Water, 45, 41), grids.random_byte[tile_index(45, 41)] % 6);
}

TEST_F(Terrain, ABeachSlopesFromTheWaterToABankThatOnlyWalkersClimb) {
    put({40, 60, 70, 70}, TERRAIN_WATER);
    put({45, 58, 60, 59}, TERRAIN_BEACH);
    put({45, 57, 60, 57}, TERRAIN_MEADOW);
    put({45, 40, 50, 42}, TERRAIN_BEACH);  // far from any water
    settle();
    EXPECT_EQ(grids.depth_records[tile_index(50, 59)], (DepthRecord{30, true}));
    EXPECT_EQ(grids.depth_records[tile_index(50, 58)], (DepthRecord{29, true}));
    EXPECT_EQ(grids.depth_records[tile_index(50, 57)], (DepthRecord{28, false}));
    EXPECT_EQ(grids.depth_records[tile_index(50, 60)].level, 0);
    EXPECT_EQ(grids.depth_records[tile_index(47, 41)].level, 0);
    EXPECT_EQ(grids.terrain[tile_index(50, 57)], TERRAIN_SCRUB);
    EXPECT_EQ(grids.movement_classes[tile_index(50, 57)], MOVE_SLOPE);
    EXPECT_EQ(grids.movement_classes[tile_index(44, 57)], MOVE_IMPASSABLE);
}

TEST_F(Terrain, ARoadIsPavedByItsDesirability) {
    put({50, 49, 50, 51}, TERRAIN_ROAD);
    for (const auto& [desirability, group] : {std::pair{-1, ImageGroup::RoadDirt},
                                              {0, ImageGroup::Road},
                                              {15, ImageGroup::Road},
                                              {16, ImageGroup::RoadPaved}}) {
        grids.desirability.fill(static_cast<std::int8_t>(desirability));
        turn_view_to(2);
        EXPECT_EQ(image_in(group, 50, 50), 1);
        turn_view_to(0);
        EXPECT_EQ(image_in(group, 50, 50), 0);
    }
    grids.desirability.fill(30);
    refresh_all_road_images();
    EXPECT_EQ(image_in(ImageGroup::Plaza, 50, 50), grids.random_byte[tile_index(50, 50)] % 7);
}

TEST_F(Terrain, HarvestedGroundGrowsBackAndShowsIt) {
    put({50, 50, 50, 50}, TERRAIN_TREES);
    put({52, 50, 52, 50}, TERRAIN_MEADOW);
    grids.random_byte.fill(3);
    grids.regrowth[tile_index(50, 50)] = 244;
    grids.regrowth[tile_index(52, 50)] = 250;
    grids.meadow_level[tile_index(52, 50)] = 99;
    grids.scrub_amount[tile_index(52, 50)] = 48;
    regrow_terrain_tick();
    EXPECT_EQ(image_in(ImageGroup::TreesGrowing, 50, 50), 3);
    EXPECT_EQ(image_in(ImageGroup::Meadow, 52, 50), 24 + 5);
    regrow_terrain_tick();
    regrow_terrain_tick();
    EXPECT_EQ(image_in(ImageGroup::Trees, 50, 50), 3);
}

TEST_F(Terrain, ScrubThickensRingByRing) {
    put(TileRect::around(50, 50, 7), TERRAIN_SCRUB);
    set_scrub_amounts_rect(whole_map());
    for (const auto& [x, amount] : {std::pair{58, 0}, {57, 16}, {53, 80}, {52, 96}, {50, 96}})
        EXPECT_EQ(grids.scrub_amount[tile_index(x, 50)], amount);
}

TEST_F(Terrain, CliffsRingAPlateauAndTurnWithTheView) {
    raise({50, 50, 55, 55}, 1);
    raise({60, 50, 65, 55}, 2);
    struct Case {
        TilePos pos;
        int groups[4];
    };
    const Case cases[] = {{{52, 56}, {1647, 1645, 1643, 1649}},
                          {{49, 50}, {1649, 1647, 1645, 1643}},
                          {{49, 49}, {1642, 1648, 1646, 1644}},
                          {{62, 49}, {1623, 1629, 1627, 1625}},
                          {{66, 56}, {1626, 1624, 1567, 1628}}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        turn_view_to(2 * quarter);
        for (const Case& c : cases) EXPECT_TRUE(shows(c.pos.x, c.pos.y, c.groups[quarter])) << c.groups[quarter];
        EXPECT_EQ(count_tiles(TERRAIN_BLOCKED), 2 * 28);
    }
    EXPECT_EQ(grids.terrain[tile_index(49, 49)], TERRAIN_BLOCKED | TERRAIN_STEEP_CLIFF | TERRAIN_LOW_CLIFF);
}

TEST_F(Terrain, PitsAreFilledAndPeaksWornDown) {
    raise({50, 50, 56, 56}, 1);
    raise({53, 53, 53, 53}, 0);
    EXPECT_EQ(grids.height[tile_index(53, 53)], 1);
    grids.height[tile_index(70, 50)] = kMaxHeight;
    smooth_heights();
    EXPECT_EQ(grids.height[tile_index(70, 50)], 2);
    EXPECT_EQ(grids.height[tile_index(71, 50)], 0);
}

TEST_F(Terrain, ARampOpensALowCliffAndShowsItsRoad) {
    raise({50, 50, 55, 55}, 1);
    toggle_ramp(56, 56);
    toggle_ramp(52, 56);
    refresh_whole_map();
    EXPECT_EQ(count_tiles(TERRAIN_RAMP), 1);
    EXPECT_TRUE(shows(52, 56, 1656));
    recompute_terrain_rect({70, 70, 71, 71});  // work elsewhere does not make it forget
    set_road_tile(52, 56, true);
    EXPECT_TRUE(shows(52, 56, 1660));
    recompute_land_routes();
    EXPECT_EQ(grids.movement_classes[tile_index(52, 56)], MOVE_RAMP_ROAD);
}

TEST_F(Terrain, ARoadDraggedFromARampClimbsItButNotABareCliff) {
    raise({50, 50, 55, 55}, 1);
    toggle_ramp(52, 56);
    refresh_whole_map();
    const auto drag_road = [](TilePos from, TilePos to) {
        construction.build_type = BUILD_ROAD;
        ASSERT_TRUE(begin_undo_capture());
        build_drag_structure(from.x, from.y, to.x, to.y, BUILD_ROAD);
    };
    drag_road({52, 56}, {52, 60});
    EXPECT_TRUE(has(52, 56, TERRAIN_ROAD));
    EXPECT_TRUE(shows(52, 56, 1660));
    EXPECT_EQ(count_tiles(TERRAIN_ROAD), 5);
    drag_road({54, 56}, {54, 60});
    EXPECT_EQ(count_tiles(TERRAIN_ROAD), 5);
}

TEST_F(Terrain, AnEasedCliffTakesTheTileBelowAndGivesItBack) {
    raise({50, 50, 55, 55}, 1);
    toggle_cliff_ramp(52, 56);
    refresh_whole_map();
    EXPECT_TRUE(shows(52, 56, 1732));
    EXPECT_EQ(image_in(ImageGroup::LoneSlopeN, 52, 57), 1);
    EXPECT_TRUE(has(52, 57, TERRAIN_BLOCKED));
    toggle_cliff_ramp(52, 56);
    refresh_whole_map();
    EXPECT_TRUE(shows(52, 56, 1647));
    EXPECT_EQ(grids.terrain[tile_index(52, 57)], 0u);
}

TEST_F(Terrain, AScrubStrokeStartsAsAMoundAndAddsOnlyWhenItMoves) {
    last_brush_tile = -1;
    dab(BUILD_MAP_SCRUB, 4, {50, 50});
    dab(BUILD_MAP_SCRUB, 4, {50, 50});
    for (int ring = 0; ring <= 5; ++ring) EXPECT_EQ(grids.scrub_amount[tile_index(50 + ring, 50)], 40 - 8 * ring);
    dab(BUILD_MAP_SCRUB, 4, {51, 50}, {.erase = true});
    EXPECT_EQ(grids.scrub_amount[tile_index(50, 50)], 32);
    EXPECT_FALSE(has(54, 50, TERRAIN_SCRUB));
}

TEST_F(Terrain, BeachSwallowsWhatItHemsInAndDrawsBackFromTrees) {
    dab(BUILD_MAP_BEACH, 0, {49, 49});
    dab(BUILD_MAP_BEACH, 0, {51, 51});
    EXPECT_TRUE(has(50, 50, TERRAIN_BEACH));
    dab(BUILD_MAP_TREES, 0, {51, 50});
    EXPECT_FALSE(has(50, 50, TERRAIN_BEACH));
    EXPECT_FALSE(has(51, 51, TERRAIN_BEACH));
}

TEST_F(Terrain, AQuarryNeedsEmptyGroundAndResistsOtherTools) {
    put({52, 53, 52, 53}, TERRAIN_TREES);
    dab(BUILD_MAP_QUARRY, 0, {50, 50});
    EXPECT_EQ(count_tiles(TERRAIN_REGROWING), 0);
    dab(BUILD_MAP_QUARRY, 0, {60, 50});
    dab(BUILD_MAP_WATER, 1, {60, 50});
    EXPECT_EQ(count_tiles(TERRAIN_REGROWING), 36);
    dab(BUILD_MAP_QUARRY, 0, {60, 50}, {.erase = true});
    EXPECT_EQ(count_tiles(TERRAIN_REGROWING), 0);
}

TEST_F(Terrain, TheBrushLeavesTheOutsideAlone) {
    dab(BUILD_MAP_DIRT, 4, {28, 28});
    EXPECT_EQ(grids.terrain[tile_index(27, 27)], TERRAIN_OUTSIDE_TILE);
}

}  // namespace
}  // namespace orvo
