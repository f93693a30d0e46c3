#include <random>

#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/figures/figure.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/bridges.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/placement.h"
#include "game/map/construction/undo.h"
#include "game/map/footprints.h"
#include "game/map/routes/road_laying.h"
#include "game/map/routes/route_search.h"
#include "game/map/terrain/road_images.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/construction/construction_cursor.h"
#include "tests/map/map_test.h"

namespace orvo {
namespace {

class Construction : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        layout_popup_messages();
    }

    static void choose(int type, int orientation = 0) {
        construction = {.build_type = type, .orientation = orientation};
        construction.needs_meadow = is_farm_type(type);
        construction.road_only = type == BUILD_NO_ACCESS;
        construction.wall_only = type == BUILD_TOWER;
    }

    static void press(TilePos pos) {
        move_construction_cursor(tile_index(pos));
        apply_construction_click();
    }

    static void drag_to(TilePos pos) {
        move_construction_cursor(tile_index(pos));
        drag_construction();
    }

    // Uses the chosen tool and returns what it cost.
    static int use(TilePos from, TilePos to) {
        const int before = city.treasury;
        press(from);
        drag_to(to);
        release_construction();
        return before - city.treasury;
    }

    static int build(int type, TilePos from, TilePos to) { return choose(type), use(from, to); }
    static int build(int type, TilePos at) { return build(type, at, at); }
    static int cost(int type) { return building_model_value(type, MODEL_COST); }

    static bool was_told(int advice) {
        return std::any_of(popup_slots.begin(), popup_slots.end(),
                           [advice](const PopupSlot& slot) { return slot.used && slot.text_id == advice; });
    }

    static int count_buildings(BuildingState state) {
        return static_cast<int>(std::count_if(buildings.begin(), buildings.end(),
                                              [state](const Building& building) { return building.state == state; }));
    }

    struct Snapshot {
        decltype(grids.terrain) terrain = grids.terrain;
        decltype(grids.building_id) building_id = grids.building_id;
        decltype(grids.tile_marks) tile_marks = grids.tile_marks;
        int treasury = city.treasury;
        int free_records = count_buildings(BuildingState::Free);
        int demolished = count_buildings(BuildingState::Demolished);
        bool operator==(const Snapshot&) const = default;
    };

    // A working storehouse; returns its id.
    static int build_storehouse(TilePos pos, std::initializer_list<std::pair<GoodType, int>> goods) {
        build(BUILD_STOREHOUSE, pos);
        buildings_sweep_states();
        Building& storehouse = building_at(pos.x, pos.y);
        storehouse.employees = storehouse.entry_distance = storehouse.road_adjacent = 1;
        for (const auto& [good, amount] : goods) {
            storage_of(storehouse).order_state[good] = ORDER_ACCEPT;
            EXPECT_EQ(storage_store_good(building_id_of(storehouse), good, amount), amount);
        }
        build_city_goods_lists();
        return building_id_of(storehouse);
    }

    static void make_sea_to_the_south() {
        put({0, 70, 111, 111}, TERRAIN_WATER);
        scenario.river_entry.set({55, 100});
        settle();
    }
};

TEST_F(Construction, AHouseDragFillsItsAreaFromTheCornerThatTheViewHolds) {
    EXPECT_EQ(build(BUILD_HOUSE1, {40, 40}, {42, 42}), 4 * cost(BUILD_HOUSE1));
    EXPECT_EQ(building_at(43, 43).pos(), (TilePos{42, 42}));
    turn_view_to(4);
    EXPECT_EQ(build(BUILD_HOUSE1, {50, 40}, {52, 42}), 4 * cost(BUILD_HOUSE1));
    EXPECT_EQ(building_at(52, 42).pos(), (TilePos{51, 41}));
    EXPECT_TRUE(was_told(ADVICE_HOUSE_NEEDS_ROAD));
}

TEST_F(Construction, ARoadGoesRoundObstaclesAndOnlyNewTilesArePaid) {
    put({45, 49, 45, 51}, TERRAIN_ROCK);
    recompute_land_routes();
    EXPECT_EQ(build(BUILD_ROAD, {40, 50}, {50, 50}), 15 * cost(BUILD_ROAD));
    EXPECT_TRUE(can_reach_tile_10c(40, 50, 50, 50));
    EXPECT_EQ(build(BUILD_ROAD, {38, 50}, {40, 50}), 2 * cost(BUILD_ROAD));
    EXPECT_EQ(build(BUILD_ROAD, {40, 40}, {45, 50}), 0);
}

TEST_F(Construction, AWallIsAtMostTwoTilesThick) {
    EXPECT_EQ(build(BUILD_WALL, {40, 40}, {50, 43}), 22 * cost(BUILD_WALL));
    EXPECT_EQ(build(BUILD_TOWER, {42, 41}), 0);
    EXPECT_TRUE(was_told(ADVICE_NEEDS_WALL));
    EXPECT_EQ(build(BUILD_TOWER, {42, 40}), cost(BUILD_TOWER));
    EXPECT_EQ(count_tiles(TERRAIN_WALL), 18);
}

TEST_F(Construction, ARefusalSaysWhyAndChangesNothing) {
    scenario.prey_points.set(0, {45, 60});
    put({60, 40, 60, 40}, TERRAIN_TREES);
    struct Case {
        int type;
        TilePos from, to;
        int advice;
    };
    for (const Case c : {Case{BUILD_ROAD, {40, 60}, {50, 60}, ADVICE_RESERVED_POINT},
                         {BUILD_FOUNTAIN1, {44, 59}, {44, 59}, ADVICE_RESERVED_POINT},
                         // The square is taken from the press, however far the cursor has gone since.
                         {BUILD_FOUNTAIN1, {45, 60}, {50, 50}, ADVICE_RESERVED_POINT},
                         {BUILD_GRANARY, {58, 38}, {58, 38}, ADVICE_NEEDS_CLEAR_LAND},
                         {BUILD_HORSE_RANCH, {55, 40}, {55, 40}, ADVICE_NEEDS_CLEAR_LAND},
                         {BUILD_WHEAT_FARM, {50, 50}, {50, 50}, ADVICE_NEEDS_MEADOW},
                         {BUILD_NO_ACCESS, {50, 50}, {50, 50}, ADVICE_MUST_BE_ON_ROAD},
                         {BUILD_DOCK, {50, 50}, {50, 50}, ADVICE_NEEDS_SHORE},
                         {BUILD_LARGE_BRIDGE, {50, 50}, {50, 50}, ADVICE_NEEDS_SHORE},
                         {BUILD_AGORA_SMALL, {50, 50}, {50, 50}, ADVICE_AGORA_NEEDS_ROAD},
                         {BUILD_FOOD_VENDOR, {50, 50}, {50, 50}, ADVICE_STALL_NEEDS_AGORA},
                         {BUILD_TAX_OFFICE, {50, 50}, {50, 50}, ADVICE_TAX_OFFICE_NEEDS_PALACE},
                         {BUILD_ELITE_VACANT, {50, 50}, {50, 50}, ADVICE_ELITE_NEEDS_OIL}}) {
        SCOPED_TRACE(building_type_name(c.type));
        const Snapshot before;
        layout_popup_messages();
        build(c.type, c.from, c.to);
        EXPECT_TRUE(was_told(c.advice));
        EXPECT_TRUE(before == Snapshot());
        EXPECT_FALSE(can_undo());
    }
}

TEST_F(Construction, DebtAndEnemiesStopTheBuilders) {
    city.treasury = -1999;
    EXPECT_EQ(build(BUILD_ROAD, {40, 40}), cost(BUILD_ROAD));
    EXPECT_EQ(build(BUILD_ROAD, {42, 40}), 0);
    EXPECT_TRUE(was_told(ADVICE_OUT_OF_MONEY));
    city.treasury = kFunds;
    create_figure(0, FIG_ENEMY_HORSEMAN, 50, 50, DIR_N, true);
    EXPECT_EQ(build(BUILD_GARDENS, {62, 50}, {64, 50}), 0);
    EXPECT_EQ(count_tiles(TERRAIN_GARDEN), 0);
    EXPECT_EQ(build(BUILD_GARDENS, {63, 50}, {64, 50}), 2 * cost(BUILD_GARDENS));
    EXPECT_EQ(build(BUILD_DIG, {40, 40}), cost(BUILD_DIG));
}

TEST_F(Construction, ACancelledDragLeavesNothingBehind) {
    build(BUILD_STOREHOUSE, {42, 42});
    build(BUILD_ROAD, {40, 46}, {50, 46});
    build(BUILD_BOULEVARD, {41, 46}, {45, 46});
    for (const int type : {BUILD_ROAD, BUILD_WALL, BUILD_GARDENS, BUILD_DIG, BUILD_HOUSE1, BUILD_DORIC_COLUMN}) {
        SCOPED_TRACE(building_type_name(type));
        const Snapshot before;
        choose(type);
        press({40, 40});
        drag_to({50, 50});
        EXPECT_FALSE(before == Snapshot());
        cancel_construction();
        EXPECT_TRUE(before == Snapshot());
        EXPECT_TRUE(storage_of(building_at(42, 42)).in_use);
    }
}

// A column or a tree counts wherever it may stand, but its preview marks only the tiles clear of the map's edge.
TEST_F(Construction, APlantingPreviewMarksNoTileNearTheMapsEdge) {
    int row = 0;
    while (!is_playable(kMapSide / 2, row)) ++row;
    ASSERT_LT(row, kBuildMargin);
    const TilePos near_edge = {kMapSide / 2, row};
    const TilePos inside = {kMapSide / 2, kBuildMargin};
    put({near_edge.x, near_edge.y, inside.x, inside.y}, TERRAIN_MEADOW);
    for (const int type : {BUILD_DORIC_COLUMN, BUILD_OLIVE_TREE}) {
        SCOPED_TRACE(building_type_name(type));
        choose(type);
        press(near_edge);
        drag_to(inside);
        EXPECT_EQ(construction.preview_cost, (inside.y - near_edge.y + 1) * cost(type));
        for (int y = near_edge.y; y <= inside.y; ++y)
            EXPECT_EQ((grids.tile_marks[tile_index(inside.x, y)] & MARK_PREVIEW) != 0, y >= kBuildMargin) << y;
        cancel_construction();
    }
    // The ranch's preview marks nothing, but sizes the footprint by its square.
    choose(BUILD_HORSE_RANCH);
    press({50, 50});
    drag_to({50, 50});
    EXPECT_EQ(current_footprint_size.rows, 3);
    EXPECT_EQ(current_footprint_size.columns, 3);
}

// The notice that artisans will come is the first advice about a new sanctuary, and the general advice holds back.
TEST_F(Construction, TheArtisansNoticeComesBeforeTheAdviceOnANewSanctuary) {
    myth_table.sanctuary_limit = 2;
    build_storehouse({36, 36}, {{GOOD_MARBLE, 1600}, {GOOD_TIMBER, 1600}});
    city.unfilled_jobs = 100;
    ASSERT_GT(build(BUILD_LARGE_SANC_DIONYSUS, {50, 50}), 0);
    EXPECT_TRUE(was_told(ADVICE_BUILDING_NEEDS_WORKERS));
    EXPECT_FALSE(was_told(ADVICE_MONUMENT_NEEDS_ARTISANS));
    perform_undo();
    buildings_sweep_states();

    ASSERT_GT(build(BUILD_CONSTRUCTION_GUILD, {36, 44}), 0);
    buildings_sweep_states();
    city_count_buildings();
    layout_popup_messages();
    ASSERT_GT(build(BUILD_LARGE_SANC_DIONYSUS, {50, 50}), 0);
    EXPECT_EQ(popup_slots[0].text_id, ADVICE_MONUMENT_NEEDS_ARTISANS);
    EXPECT_FALSE(was_told(ADVICE_BUILDING_NEEDS_WORKERS));
}

TEST_F(Construction, AnUndoTakesBackEveryKindOfConstructionInEveryRotation) {
    make_sea_to_the_south();
    put({60, 40, 63, 60}, TERRAIN_WATER);
    put({68, 40, 76, 50}, TERRAIN_MEADOW);
    settle();
    build(BUILD_ROAD, {36, 62}, {56, 62});
    struct Case {
        int type;
        TilePos from, to;
    };
    for (const int rotation : {0, 2, 4, 6}) {
        turn_view_to(rotation);
        const TilePos agora_corner = footprint_held_corner({42, 60}, 5);
        const TilePos open = {46, 46};
        const TilePos shore = footprint_held_corner({50, 69}, 2);
        const TilePos wide_shore = footprint_held_corner({50, 68}, 3);
        for (const Case c : {Case{BUILD_ROAD, open, {50, 50}},
                             {BUILD_WALL, open, {50, 46}},
                             {BUILD_GARDENS, open, {50, 50}},
                             {BUILD_HOUSE1, open, {50, 50}},
                             {BUILD_IONIC_COLUMN, open, {48, 46}},
                             {BUILD_STOREHOUSE, open, open},
                             {BUILD_STADIUM, open, open},
                             {BUILD_GATEHOUSE, open, open},
                             {BUILD_HORSE_RANCH, open, open},
                             {BUILD_PALACE, open, open},
                             {BUILD_WHEAT_FARM, {72, 45}, {72, 45}},
                             {BUILD_DOCK, shore, shore},
                             {BUILD_FISHING_WHARF, shore, shore},
                             {BUILD_WARSHIP_WHARF, wide_shore, wide_shore},
                             {BUILD_LARGE_BRIDGE, {60, 50}, {60, 50}},
                             {BUILD_AVENUE, {40, 62}, {46, 62}},
                             {BUILD_BOULEVARD, {40, 62}, {46, 62}},
                             {BUILD_NO_ACCESS, {40, 62}, {40, 62}},
                             {BUILD_AGORA_SMALL, {45, 62}, {45, 62}},
                             {BUILD_AGORA_LARGE, agora_corner, agora_corner}}) {
            SCOPED_TRACE(testing::Message() << building_type_name(c.type) << " in rotation " << rotation);
            const Snapshot before;
            EXPECT_GT(build(c.type, c.from, c.to), 0);
            step_undo_timer();
            perform_undo();
            buildings_sweep_states();
            city_count_buildings();
            ASSERT_TRUE(before == Snapshot());
        }
    }
}

TEST_F(Construction, AnUndoLapsesWithTimeWithSettlersAndForPlantedTrees) {
    build(BUILD_HOUSE1, {40, 40});
    for (int tick = 0; tick < 500; ++tick) step_undo_timer();
    EXPECT_TRUE(can_undo());
    step_undo_timer();
    EXPECT_FALSE(can_undo());

    build(BUILD_HOUSE1, {44, 40});
    building_at(44, 40).pop = 1;
    step_undo_timer();
    EXPECT_FALSE(can_undo());

    put({50, 50, 52, 50}, TERRAIN_MEADOW);
    EXPECT_EQ(build(BUILD_OLIVE_TREE, {50, 50}, {55, 50}), 3 * cost(BUILD_OLIVE_TREE));
    const Snapshot planted;
    perform_undo();
    EXPECT_TRUE(planted == Snapshot());
}

TEST_F(Construction, UndoingAClearingBringsBackTheBuildingsButNotTheTrees) {
    build_storehouse({50, 50}, {{GOOD_OIL, 300}});
    put({53, 52, 54, 52}, TERRAIN_TREES);
    const int funds = city.treasury;
    EXPECT_EQ(build(BUILD_DIG, {52, 52}, {54, 52}), 3 * cost(BUILD_DIG));
    EXPECT_FALSE(can_undo());
    buildings_sweep_states();
    EXPECT_EQ(count_tiles(TERRAIN_BUILDING), 0);
    perform_undo();
    EXPECT_EQ(count_tiles(TERRAIN_BUILDING), 9);
    EXPECT_EQ(count_tiles(TERRAIN_TREES), 0);
    EXPECT_EQ(city.treasury, funds);
    EXPECT_TRUE(storage_of(building_at(50, 50)).in_use);
    EXPECT_EQ(storage_amount_of_good(building_id_of(building_at(50, 50)), GOOD_OIL), 300);
}

TEST_F(Construction, AClearingShowsTheCostThatItWillCharge) {
    put({50, 50, 52, 50}, TERRAIN_TREES);
    choose(BUILD_DIG);
    press({50, 50});
    drag_to({54, 50});
    EXPECT_EQ(construction.preview_cost, 3 * cost(BUILD_DIG));
    const int funds = city.treasury;
    release_construction();
    EXPECT_EQ(funds - city.treasury, 3 * cost(BUILD_DIG));
}

// Ground that a clearing no longer covers is as it was, down to how its pictures join: a paved square stays whole.
TEST_F(Construction, ShrinkingAClearingLeavesTheGroundItNoLongerCovers) {
    const TileRect paving = {50, 50, 51, 51};
    put(paving, TERRAIN_ROAD);
    for_each_tile(paving, [](int, int, int tile) { grids.tile_marks[tile] |= MARK_QUAKE; });
    rebuild_paved_road_images(paving, true);
    ASSERT_EQ(grids.tile_marks[tile_index(51, 51)] & MARK_SIZE, 1);
    const auto tile_marks = grids.tile_marks;
    const auto draw_bits = grids.draw_bits;
    const auto terrain_image = grids.terrain_image;
    choose(BUILD_DIG);
    press({55, 55});
    drag_to({51, 51});
    EXPECT_FALSE(has(51, 51, TERRAIN_ROAD));
    drag_to({52, 52});
    EXPECT_TRUE(has(51, 51, TERRAIN_ROAD));
    EXPECT_TRUE(grids.tile_marks == tile_marks);
    EXPECT_TRUE(grids.draw_bits == draw_bits);
    EXPECT_TRUE(grids.terrain_image == terrain_image);
    cancel_construction();
}

TEST_F(Construction, ShrinkingAClearingSparesMoreBuildingsThanAnUndoCanList) {
    build(BUILD_DORIC_COLUMN, {40, 40}, {64, 64});
    EXPECT_FALSE(can_undo());
    choose(BUILD_DIG);
    press({40, 40});
    drag_to({64, 64});
    EXPECT_EQ(count_buildings(BuildingState::Demolished), 625);
    drag_to({40, 41});
    release_construction();
    EXPECT_EQ(count_buildings(BuildingState::Demolished), 2);
}

// Only the palace is left out of what a clearing's undo takes back; a gatehouse comes back like any other building.
TEST_F(Construction, AClearedGatehouseIsBroughtBack) {
    build(BUILD_ROAD, {40, 52}, {60, 52});
    ASSERT_EQ(build(BUILD_GATEHOUSE, {45, 50}), cost(BUILD_GATEHOUSE));
    buildings_sweep_states();
    const int tiles = count_tiles(TERRAIN_BUILDING);
    ASSERT_GT(tiles, 0);
    build(BUILD_DIG, {45, 50});
    buildings_sweep_states();
    EXPECT_EQ(count_buildings(BuildingState::InUse), 0);
    EXPECT_TRUE(can_undo());
    perform_undo();
    buildings_sweep_states();
    EXPECT_EQ(count_tiles(TERRAIN_BUILDING), tiles);
    EXPECT_EQ(building_at(45, 50).type, BUILD_GATEHOUSE);
    EXPECT_TRUE(can_reach_tile_10c(40, 52, 60, 52));
}

TEST_F(Construction, AGatehouseSpansARoadButNotARoadBlock) {
    build(BUILD_ROAD, {40, 52}, {60, 52});
    build(BUILD_NO_ACCESS, {55, 52});
    EXPECT_EQ(build(BUILD_GATEHOUSE, {55, 50}), 0);
    EXPECT_EQ(build(BUILD_GATEHOUSE, {45, 51}), 0);  // a tower on the road
    create_figure(kPlayerRuler, FIG_IMMIGRANT, 45, 52, DIR_N, true);
    EXPECT_EQ(build(BUILD_GATEHOUSE, {45, 50}), cost(BUILD_GATEHOUSE));
    EXPECT_TRUE(can_reach_tile_10c(40, 52, 50, 52));

    turn_view_to(2);
    building_set_on_fire(building_id_of(building_at(45, 50)), 0, true);
    for_each_tile(TileRect::sized(45, 50, 2, 5),
                  [](int x, int y, int) { EXPECT_EQ(building_at(x, y).type, BUILD_RUIN); });
    // Every ruin stands on a tile of its own: the gatehouse's record does not linger as one.
    EXPECT_EQ(std::count_if(buildings.begin(), buildings.end(),
                            [](const Building& building) {
                                return building.state != BuildingState::Free && building.type == BUILD_RUIN;
                            }),
              10);
    // A tower falls round its square.
    const auto ruin_id = [](int x, int y) { return int{grids.building_id[tile_index(x, y)]}; };
    EXPECT_EQ(ruin_id(46, 50), ruin_id(45, 50) + 1);
    EXPECT_EQ(ruin_id(46, 51), ruin_id(45, 50) + 2);
    EXPECT_EQ(ruin_id(45, 51), ruin_id(45, 50) + 3);
    // They are the ruins of any burnt building: each shows its own tile's rubble, in every view, and has its flames.
    const auto rubble_of_tile = [](int x, int y, int tile) {
        EXPECT_EQ(image_in(ImageGroup::Rubble, x, y), grids.random_byte[tile] & 7);
        bool burns = false;
        for (const Figure& figure : figures_on_tile(tile)) burns |= figure.type == FIG_FIRE;
        EXPECT_TRUE(burns) << x << ", " << y;
    };
    for_each_tile(TileRect::sized(45, 50, 2, 5), rubble_of_tile);
    turn_view_to(0);
    for_each_tile(TileRect::sized(45, 50, 2, 5), rubble_of_tile);
}

TEST_F(Construction, ThereIsOneStadiumAndItGrowsAwayFromTheCursor) {
    turn_view_to(4);
    build(BUILD_STADIUM, {50, 50});
    EXPECT_EQ(building_at(50, 50).pos(), (TilePos{46, 46}));
    EXPECT_EQ(buildings[building_at(50, 50).parent_part].pos(), (TilePos{46, 41}));
    EXPECT_EQ(build(BUILD_STADIUM, {65, 65}), 0);
    EXPECT_TRUE(was_told(ADVICE_ONLY_ONE_STADIUM));
}

TEST_F(Construction, ADockSnapsToTheShoreAndNeedsAWayToTheSea) {
    put({40, 40, 46, 50}, TERRAIN_WATER);
    make_sea_to_the_south();
    EXPECT_EQ(build(BUILD_DOCK, {47, 44}), 0);
    EXPECT_TRUE(was_told(ADVICE_NO_WAY_TO_SEA));
    EXPECT_EQ(build(BUILD_DOCK, {60, 68}), cost(BUILD_DOCK));
    const Building& dock = buildings[get_building_root_part(building_id_of(building_at(60, 66)))];
    EXPECT_EQ(dock.orientation, 2);
    EXPECT_EQ(buildings[dock.next_part].pos(), dock.pos() + (TilePos{-1, -4}));
    EXPECT_EQ(count_tiles(TERRAIN_BUILDING), 4 + 16);
    EXPECT_EQ(type_count[BUILD_DOCK], 1);
}

TEST_F(Construction, ADockKeepsItsSideWhenSetUpAgainAfterItsShoreHasChanged) {
    make_sea_to_the_south();
    build(BUILD_DOCK, {60, 68});
    const int id = get_building_root_part(building_id_of(building_at(60, 66)));
    const Building& dock = buildings[id];
    const TilePos house = buildings[dock.next_part].pos();
    put({50, 66, 70, 80}, 0);  // the water has gone, so no side of the dock faces it
    const auto building_ids = grids.building_id;
    construction.shore_orientation = construction.shore_view_orientation = 0;  // as a load leaves them
    set_building_footprint_images(BUILD_DOCK, id, dock.x, dock.y, 2, false, false);
    EXPECT_EQ(dock.orientation, 2);
    EXPECT_EQ(buildings[dock.next_part].pos(), house);
    EXPECT_TRUE(grids.building_id == building_ids);
}

TEST_F(Construction, ABridgeSpansSixteenTilesAndKeepsItsPiecesThroughAFullTurn) {
    put({40, 40, 55, 48}, TERRAIN_WATER);
    put({40, 52, 56, 60}, TERRAIN_WATER);
    settle();
    EXPECT_EQ(build(BUILD_LARGE_BRIDGE, {40, 56}), 0);
    EXPECT_EQ(build(BUILD_LARGE_BRIDGE, {40, 44}), 16 * cost(BUILD_LARGE_BRIDGE));
    EXPECT_TRUE(can_reach_tile_10c(40, 44, 55, 44));
    for (const auto& [rotation, first, last] : {std::tuple{0, 1, 6}, {2, 7, 12}, {4, 6, 1}, {6, 12, 7}, {0, 1, 6}}) {
        turn_view_to(rotation);
        EXPECT_EQ(grids.structure_piece[tile_index(40, 44)], first);
        EXPECT_EQ(grids.structure_piece[tile_index(55, 44)], last);
    }
    build(BUILD_DIG, {45, 44});
    EXPECT_EQ(current_screen, ScreenId::MessageBox);
    EXPECT_EQ(count_tiles(TERRAIN_ROAD), 16);
}

// A road on the span's second tile is another bridge's deck (or a jetty's): crossing it would break that one.
TEST_F(Construction, ABridgeDoesNotCrossARoadOnTheWater) {
    put({40, 40, 55, 48}, TERRAIN_WATER);
    settle();
    find_bridge_span(40, 44);
    EXPECT_EQ(bridge_builder.end_tile, tile_index(55, 44));
    EXPECT_EQ(bridge_builder.span_length, 16);
    grids.terrain[tile_index(41, 44)] |= TERRAIN_ROAD;
    find_bridge_span(40, 44);
    EXPECT_EQ(bridge_builder.end_tile, 0);
}

TEST_F(Construction, ABridgeRefusedForEnemiesForgetsItsSpan) {
    put({40, 40, 55, 48}, TERRAIN_WATER);
    settle();
    create_figure(0, FIG_ENEMY_HORSEMAN, 40, 56, DIR_N, true);
    EXPECT_EQ(build(BUILD_LARGE_BRIDGE, {40, 44}), 0);
    EXPECT_TRUE(was_told(ADVICE_ENEMY_NEAR));
    EXPECT_EQ(bridge_builder.span_length, 0);
    EXPECT_EQ(count_tiles(TERRAIN_ROAD), 0);
}

TEST_F(Construction, AnAvenueIsOneBuildingAlongARoadAndHasNoLoneSections) {
    EXPECT_EQ(build(BUILD_AVENUE, {40, 50}, {45, 50}), 0);
    build(BUILD_ROAD, {40, 50}, {60, 50});
    EXPECT_EQ(build(BUILD_AVENUE, {60, 51}, {63, 51}), 0);
    EXPECT_EQ(build(BUILD_AVENUE, {42, 51}, {45, 51}), 4 * cost(BUILD_AVENUE));
    EXPECT_EQ(linear_road_tile(tile_index(43, 51)), tile_index(43, 50));
    EXPECT_EQ(&building_at(42, 51), &building_at(45, 50));
    build(BUILD_DIG, {43, 51});
    EXPECT_EQ(avenue.section_count, 2);
    build(BUILD_DIG, {44, 51});
    EXPECT_EQ(count_buildings(BuildingState::Free), kBuildingCount);
    EXPECT_EQ(count_tiles(TERRAIN_ROAD), 21);
}

// A road laid back from its end along an earthquake's crack stops at the second crack tile, which then has road beside
// it along the crack. What it laid stays, the avenue's verge at its end included; the recount after the drag takes the
// road off the verge again.
TEST_F(Construction, ARoadThatStopsPartWayStillLeavesTheAvenuesVergeWithoutRoad) {
    build(BUILD_ROAD, {60, 50}, {70, 50});
    ASSERT_EQ(build(BUILD_AVENUE, {61, 51}, {69, 51}), 9 * cost(BUILD_AVENUE));
    int east_west_crack = first_image(ImageGroup::QuakeCrack);
    for (const int crack : {tile_index(55, 51), tile_index(56, 51)}) {
        grids.terrain[crack] |= TERRAIN_ROCK;
        grids.tile_marks[crack] |= MARK_QUAKE;
        while (grids.terrain_image[crack] = east_west_crack, crack_axis(crack) != Axis::EastWest) ++east_west_crack;
    }
    recompute_land_routes();
    ASSERT_TRUE(elevation_rock_takes_road(tile_index(56, 51)));
    build(BUILD_ROAD, {50, 51}, {62, 51});
    EXPECT_TRUE(has(57, 51, TERRAIN_ROAD));
    EXPECT_FALSE(has(56, 51, TERRAIN_ROAD));
    EXPECT_FALSE(has(50, 51, TERRAIN_ROAD));
    EXPECT_FALSE(has(62, 51, TERRAIN_ROAD));
    EXPECT_FALSE(has(61, 51, TERRAIN_ROAD));
    EXPECT_EQ(&building_at(62, 51), &building_at(65, 50));
}

TEST_F(Construction, ABoulevardsRoadMayCrossASandbankButNotItsVerges) {
    build(BUILD_ROAD, {40, 50}, {60, 50});
    for (int x = 41; x <= 46; ++x) grids.depth_records[tile_index(x, 50)] = {5, false};
    grids.depth_records[tile_index(43, 49)] = {5, false};
    EXPECT_EQ(build(BUILD_BOULEVARD, {41, 50}, {46, 50}), 5 * cost(BUILD_BOULEVARD));
    EXPECT_EQ(grids.building_id[tile_index(43, 50)], 0);
    EXPECT_EQ(build(BUILD_AVENUE, {50, 51}, {55, 51}), 6 * cost(BUILD_AVENUE));
    grids.depth_records[tile_index(59, 50)] = {5, false};
    EXPECT_EQ(build(BUILD_AVENUE, {56, 49}, {59, 49}), 3 * cost(BUILD_AVENUE));
}

// Along a straight verge the flower beds run over several tiles: each one that opens goes on through middle pieces and
// closes before the verge ends. In this view the run of the verge west of the road has its opening at +5, its close at
// +3 and its middles at +4, +6 and +7.
TEST_F(Construction, AVergesFlowerBedsOpenRunOnAndClose) {
    constexpr int kOpening = 5;
    constexpr int kClosing = 3;
    const auto is_middle = [](int piece) { return piece == 4 || piece == 6 || piece == 7; };
    build(BUILD_ROAD, {40, 50}, {80, 50});
    build(BUILD_AVENUE, {41, 51}, {79, 51});
    int beds = 0;
    bool open = false;
    for (int x = 42; x <= 78; ++x) {  // the two ends are corners
        const int image = grids.terrain_image[tile_index(x, 51)] - first_image(ImageGroup::AvenueSides);
        ASSERT_TRUE(image >= 0 && image < 36) << x << " " << image;
        const int piece = image % 9;
        if (open) {
            EXPECT_TRUE(is_middle(piece) || piece == kClosing) << x;
            open = piece != kClosing;
        } else {
            EXPECT_FALSE(is_middle(piece) || piece == kClosing) << x;
            open = piece == kOpening;
            beds += open;
        }
    }
    EXPECT_FALSE(open);
    EXPECT_GT(beds, 0);
}

TEST_F(Construction, AnAvenuesVergeMayLieOnACliffFaceButNotOnRock) {
    build(BUILD_ROAD, {40, 50}, {60, 50});
    grids.terrain[tile_index(43, 51)] |= TERRAIN_BLOCKED;
    grids.terrain[tile_index(53, 51)] |= TERRAIN_ROCK;
    EXPECT_EQ(build(BUILD_AVENUE, {42, 51}, {45, 51}), 4 * cost(BUILD_AVENUE));
    EXPECT_EQ(&building_at(43, 51), &building_at(45, 50));
    // The rock leaves the section at 52 alone, and a lone section goes again.
    EXPECT_EQ(build(BUILD_AVENUE, {52, 51}, {55, 51}), 2 * cost(BUILD_AVENUE));
    EXPECT_EQ(grids.building_id[tile_index(52, 51)], 0);
    EXPECT_EQ(grids.building_id[tile_index(53, 51)], 0);
}

TEST_F(Construction, AnEliteHouseTakesItsFirstGoodsFromTheStoresAndAnUndoReturnsThem) {
    desirability_override_flag = true;
    const int storehouse =
        build_storehouse({40, 40}, {{GOOD_FLEECE, 100}, {GOOD_OIL, 100}, {GOOD_WHEAT, 100}, {GOOD_ONIONS, 100}});
    EXPECT_EQ(build(BUILD_ELITE_VACANT, {50, 50}), cost(BUILD_ELITE_VACANT));
    EXPECT_EQ(building_at(53, 53).store[SLOT_WHEAT], 200);
    EXPECT_EQ(storage_building_total_stock(storehouse), 0);
    perform_undo();
    EXPECT_EQ(storage_building_total_stock(storehouse), 400);
}

TEST_F(Construction, ASanctuaryTakesItsMarbleOnlyWhenItIsReallyBuilt) {
    myth_table.sanctuary_limit = 1;
    const int type = BUILD_LARGE_SANC_DIONYSUS;
    const int storehouse = build_storehouse({36, 36}, {{GOOD_MARBLE, 1600}, {GOOD_TIMBER, 1600}});
    const int stock = 3200;

    for (int id = 10; id < kBuildingCount; id += 2) buildings[id].state = BuildingState::Gone;
    EXPECT_EQ(build(type, {50, 50}), 0);
    EXPECT_TRUE(was_told(ADVICE_BUILDING_LIMIT));
    EXPECT_EQ(storage_building_total_stock(storehouse), stock);

    for (int id = 10; id < kBuildingCount; id += 2) buildings[id].state = BuildingState::Free;
    EXPECT_EQ(build(type, {50, 50}), cost(type));
    EXPECT_EQ(storage_building_total_stock(storehouse), stock - monument_cost(type) - monument_total_materials(type));
}

TEST_F(Construction, RandomBuildingKeepsTheGridsAndTheRecordsInStep) {
    constexpr int kTools[] = {
        BUILD_ROAD,  BUILD_ROAD,          BUILD_ROAD,       BUILD_DIG,          BUILD_DIG,         BUILD_HOUSE1,
        BUILD_WALL,  BUILD_GARDENS,       BUILD_AVENUE,     BUILD_BOULEVARD,    BUILD_STOREHOUSE,  BUILD_GATEHOUSE,
        BUILD_TOWER, BUILD_HORSE_RANCH,   BUILD_STADIUM,    BUILD_AGORA_SMALL,  BUILD_FOOD_VENDOR, BUILD_NO_ACCESS,
        BUILD_DOCK,  BUILD_FISHING_WHARF, BUILD_WHEAT_FARM, BUILD_COMMEMORATIVE};
    put({60, 40, 70, 69}, TERRAIN_MEADOW);
    make_sea_to_the_south();
    city.treasury = 1000000;
    std::mt19937 random(3);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int step = 0; step < 500; ++step) {
        const int type = kTools[below(std::size(kTools))];
        const TilePos from = {40 + below(28), 45 + below(26)};
        choose(type, below(2));
        construction.sub_kind = 1 + below(kLastStatue);
        use(from, from + TilePos{below(9) - 4, below(9) - 4});
        open_screen(ScreenId::City);
        buildings_sweep_states();
        if (below(4) == 0) perform_undo();
        if (below(20) == 0) rotate_view_button(ViewTurn::Forward);
        buildings_sweep_states();
        city_count_buildings();
        const bool broken = any_tile({30, 35, 80, 75}, [](int x, int y, int tile) {
            const bool sound = terrain_has(tile, TERRAIN_BUILDING) == (grids.building_id[tile] != 0) &&
                               building_at(x, y).in_use() == (grids.building_id[tile] != 0) &&
                               grids.terrain_image[tile] != 0;
            EXPECT_TRUE(sound) << x << ", " << y << " holds " << building_type_name(building_at(x, y).type) << std::hex
                               << ", " << grids.terrain[tile];
            return !sound;
        });
        ASSERT_FALSE(broken) << "after " << building_type_name(type) << " in step " << step;
    }
}

}  // namespace
}  // namespace orvo
