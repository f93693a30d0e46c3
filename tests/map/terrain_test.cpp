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
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/random.h"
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

TEST_F(Terrain, DeepWaterThatNoBorderPieceFitsIsOpenSea) {
    put(TileRect::around(50, 50, 3), TERRAIN_WATER);
    put(TileRect::around(50, 50, 1), TERRAIN_WATER | TERRAIN_DEEP_WATER);
    put({51, 49, 51, 49}, TERRAIN_WATER);  // the two corners on the east are shallow
    put({51, 51, 51, 51}, TERRAIN_WATER);
    refresh_water_images_rect(TileRect::around(50, 50, 3), false);
    EXPECT_EQ(image_in(ImageGroup::DeepWater, 50, 50), 14);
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

TEST_F(Terrain, AMeadowRicherOrScrubbierThanTheEditorMakesStillShowsAMeadowImage) {
    put({52, 50, 52, 50}, TERRAIN_MEADOW);
    const int tile = tile_index(52, 50);
    grids.random_byte.fill(3);
    grids.regrowth[tile] = 255;
    grids.meadow_level[tile] = 255;
    grids.scrub_amount[tile] = 48;
    update_regrowth_image(tile);
    EXPECT_EQ(image_in(ImageGroup::Meadow, 52, 50), 24 + 5);
    grids.scrub_amount[tile] = 100;
    update_regrowth_image(tile);
    EXPECT_EQ(image_in(ImageGroup::MeadowRichScrub, 52, 50), 3);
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

// A two-tile ramp gives its lower tile back when the ramp is taken away, whether its road shows as a track or paved.
TEST_F(Terrain, TakingAwayATwoTileRampFreesItsLowerTileWhateverItsRoadLooksLike) {
    constexpr int kTrack = 1700, kPaved = 1704;  // up to the north, as the plateau's south side
    for (const auto& [desirability, group] : {std::pair{0, kTrack}, {10, kPaved}}) {
        raise({50, 50, 55, 55}, 1);
        grids.terrain[tile_index(52, 56)] |= TERRAIN_RAMP | TERRAIN_CLIFF_RAMP | TERRAIN_ROAD;
        grids.desirability.fill(static_cast<std::int8_t>(desirability));
        refresh_whole_map();
        ASSERT_TRUE(shows(52, 56, group)) << desirability;
        ASSERT_TRUE(has(52, 57, TERRAIN_RAMP)) << desirability;
        toggle_ramp(52, 56);
        EXPECT_FALSE(has(52, 56, TERRAIN_RAMP)) << desirability;
        EXPECT_FALSE(has(52, 57, TERRAIN_RAMP)) << desirability;
        for (const int y : {56, 57}) grids.terrain[tile_index(52, y)] = 0;
    }
    grids.desirability.fill(0);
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

TEST_F(Terrain, ATallCliffKeepsAStaleEasingMarkToItself) {
    // High ground to the north, west and north-west makes a tall nook, which cannot be eased.
    put({50, 50, 50, 50}, TERRAIN_BLOCKED | TERRAIN_CLIFF_RAMP);
    raise({49, 49, 50, 49}, 2);
    raise({49, 50, 49, 50}, 2);
    ASSERT_TRUE(shows(50, 50, 1630));
    ASSERT_TRUE(has(50, 50, TERRAIN_CLIFF_RAMP));
    EXPECT_FALSE(has(50, 49, TERRAIN_BLOCKED));
    EXPECT_EQ(grids.draw_bits[tile_index(50, 49)] & 1, 0);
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

// A causeway that winds between water, one tile wide, is hemmed in all along: a grain of beach at one end turns it all
// to beach, however far the spreading has to go.
TEST_F(Terrain, BeachRunsTheWholeLengthOfAWindingCauseway) {
    constexpr int kRows = 10;
    constexpr TileRect kLake{44, 44, 84, 44 + 2 * kRows};
    put(kLake, TERRAIN_WATER);
    for (int row = 0; row < kRows; ++row) {
        const int y = kLake.y0 + 1 + 2 * row;
        put({kLake.x0 + 1, y, kLake.x1 - 1, y}, 0);
        if (row + 1 < kRows) put(TileRect::around(row % 2 ? kLake.x0 + 1 : kLake.x1 - 1, y + 1, 0), 0);
    }
    const int causeway = kRows * (kLake.width() - 2) + kRows - 1;
    EXPECT_EQ(count_tiles(TERRAIN_WATER), kLake.width() * kLake.height() - causeway);
    dab(BUILD_MAP_BEACH, 0, {kLake.x0 + 1, kLake.y0 + 1});
    EXPECT_EQ(count_tiles(TERRAIN_BEACH), causeway);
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

TEST_F(Terrain, AClearLeavesBareGroundInsideAndTheSameOutsideTileAround) {
    const RandomState before = random_state;
    RandomState stepped = before;
    std::swap(random_state, stepped);
    for (int i = 0; i < kGridCells; ++i) random_next();
    std::swap(random_state, stepped);

    clear_map_grids();
    EXPECT_EQ(random_state.register_a, stepped.register_a);
    EXPECT_EQ(random_state.register_b, stepped.register_b);
    const auto bytes = grids.random_byte;
    for (int tile = 0; tile < kGridCells; ++tile) {
        ASSERT_EQ(grids.regrowth[tile], 255);
        if (is_index_outside_playable_area(tile)) {
            ASSERT_EQ(grids.terrain[tile], 0x80005u);
        }
    }
    for_each_playable_tile([](int x, int y, int tile) {
        ASSERT_EQ(image_in(ImageGroup::PlainGround, x, y), grids.random_byte[tile] & 7);
        ASSERT_EQ((grids.tile_marks[tile] & MARK_SECOND_GROUND) != 0, (grids.random_byte[tile] & 1) != 0);
    });
    random_state = before;
    clear_map_grids();
    EXPECT_TRUE(grids.random_byte == bytes);
}

TEST_F(Terrain, GroundTakesTheLargestBlockThatFitsAndASingleTileItsOwnPiece) {
    put({45, 45, 58, 58}, TERRAIN_ROCK);
    put(TileRect::square(50, 50, 4), 0);
    put({56, 50, 56, 50}, 0);
    for_each_tile(TileRect::square(50, 50, 4), [](int, int, int tile) {
        grids.random_byte[tile] = 64;  // no single piece among them
        grids.tile_marks[tile] &= ~MARK_SECOND_GROUND;
    });
    grids.tile_marks[tile_index(56, 50)] |= MARK_SECOND_GROUND;
    refresh_whole_map();
    int piece = 42;
    for_each_tile(TileRect::square(50, 50, 4), [&](int x, int y, int) {
        EXPECT_EQ(image_in(ImageGroup::PlainGround, x, y), piece++) << x << ", " << y;
    });
    EXPECT_EQ(image_in(ImageGroup::GroundSecond, 56, 50), grids.random_byte[tile_index(56, 50)] & 7);
}

TEST_F(Terrain, FullScrubIsDeepOnlyAmongNeighboursOfTheSameLevel) {
    constexpr int kLevel11 = 88;  // 88 * 12 / 96 = 11
    constexpr int kLevel12 = 96;
    put(TileRect::around(50, 50, 3), TERRAIN_SCRUB);
    for (const auto& [around, group] :
         {std::pair{kLevel11, ImageGroup::ScrubDeep}, {kLevel12, ImageGroup::ScrubFull}}) {
        for_each_tile(TileRect::around(50, 50, 3),
                      [around](int, int, int tile) { grids.scrub_amount[tile] = static_cast<std::uint8_t>(around); });
        grids.scrub_amount[tile_index(50, 50)] = kLevel11;
        refresh_whole_map();
        EXPECT_EQ(image_in(group, 50, 50), grids.random_byte[tile_index(50, 50)] % 12);
    }
}

TEST_F(Terrain, AnEntryOnTheBorderIsMarkedBesideItAndOneInsideIsNot) {
    const int middle = map_height / 2;
    scenario.entry_point.set({0, middle});
    scenario.exit_point.set({map_width - 1, middle});
    refresh_whole_map();
    EXPECT_EQ(image_in(ImageGroup::EntryExitMarker, 0, middle - 1), 1);  // entered towards the east
    EXPECT_EQ(image_in(ImageGroup::EntryExitMarker, map_width - 2, middle - 1), 4 + 3);
    turn_view_to(2);
    EXPECT_EQ(image_in(ImageGroup::EntryExitMarker, 0, middle - 1), 2);
    EXPECT_EQ(count_tiles(TERRAIN_ROCK), 2);

    scenario.entry_point.set({1, middle});
    refresh_whole_map();
    EXPECT_EQ(count_tiles(TERRAIN_ROCK), 1);
    EXPECT_FALSE(has(0, middle - 1, TERRAIN_ROCK));

    // The marks that the view leaves on a tile for a frame do not keep a marker off it.
    scenario.entry_point.set({0, middle});
    grids.terrain[tile_index(0, middle - 1)] = TERRAIN_DRAW_MARK_A;
    refresh_whole_map();
    EXPECT_EQ(image_in(ImageGroup::EntryExitMarker, 0, middle - 1), 2);

    // A new map forgets the old markers, so that a rock of its own on their tiles stays.
    clear_map_grids();
    scenario.entry_point.set({1, middle});
    scenario.exit_point.set({map_width - 2, middle});
    put({map_width - 2, middle - 1, map_width - 2, middle - 1}, TERRAIN_ROCK);
    refresh_whole_map();
    EXPECT_TRUE(has(map_width - 2, middle - 1, TERRAIN_ROCK));

    // A marker once lifted is forgotten: a rock painted on its tile afterwards outlasts the next lift.
    scenario.entry_point.set({0, middle});
    refresh_whole_map();
    ASSERT_TRUE(has(0, middle - 1, TERRAIN_ROCK));
    update_entry_exit_markers(true);
    ASSERT_FALSE(has(0, middle - 1, TERRAIN_ROCK));
    put({0, middle - 1, 0, middle - 1}, TERRAIN_ROCK);
    update_entry_exit_markers(true);
    EXPECT_TRUE(has(0, middle - 1, TERRAIN_ROCK));
}

TEST_F(Terrain, ALoneRoadIsItsEndPieceAndARoadTakesTheGardenAway) {
    put({50, 50, 50, 50}, TERRAIN_GARDEN);
    grids.desirability.fill(0);
    set_road_tile(50, 50, true);
    EXPECT_EQ(grids.terrain[tile_index(50, 50)], TERRAIN_ROAD);
    EXPECT_EQ(image_in(ImageGroup::Road, 50, 50), 12);
}

TEST_F(Terrain, AWallPieceFollowsItsNeighboursTheGateBesideItAndTheView) {
    for (int y = 49; y <= 51; ++y) set_wall_tile(50, y, true);
    EXPECT_EQ(image_in(ImageGroup::Wall, 50, 50), 4);  // a straight run from north to south
    grids.terrain[tile_index(50, 49)] = TERRAIN_GATE;
    refresh_all_wall_images();
    EXPECT_EQ(image_in(ImageGroup::Wall, 50, 50), 31);
    turn_view_to(2);  // piece 1 beside a gate on the second side is 32, drawn flipped as 31
    EXPECT_EQ(image_in(ImageGroup::Wall, 50, 50), 31);
    grids.terrain[tile_index(50, 49)] = TERRAIN_WALL;
    refresh_all_wall_images();
    EXPECT_EQ(image_in(ImageGroup::Wall, 50, 50), 4);
}

TEST_F(Terrain, TheBrushLeavesTheOutsideAlone) {
    dab(BUILD_MAP_DIRT, 4, {28, 28});
    EXPECT_EQ(grids.terrain[tile_index(27, 27)], TERRAIN_OUTSIDE_TILE);
}

}  // namespace
}  // namespace orvo
