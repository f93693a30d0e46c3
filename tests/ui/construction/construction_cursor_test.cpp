#include "game/ui/construction/construction_cursor.h"

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/map/construction/tool.h"
#include "game/map/editor/brush.h"
#include "game/map/terrain/heights.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/construction/editor_palette.h"
#include "game/ui/construction/view_rotation.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class ConstructionCursorTest : public CityTest {
protected:
    static void press(int type, TilePos at) {
        ASSERT_TRUE(choose_build_type(type));
        move_construction_cursor(tile_index(at));
        apply_construction_click();
    }

    static void drag_to(TilePos at) {
        move_construction_cursor(tile_index(at));
        drag_construction();
    }

    static int count_tiles(TerrainFlags flags) {
        return static_cast<int>(std::ranges::count_if(grids.terrain, [=](TerrainFlags tile) { return tile & flags; }));
    }
};

TEST_F(ConstructionCursorTest, ADragBuildsWhenReleasedEvenOffTheMapOrAfterATurn) {
    press(BUILD_ROAD, {50, 50});
    drag_to({58, 50});
    rotate_view_button(ViewTurn::Forward);
    drag_to({54, 50});
    move_construction_cursor(0);
    release_construction();
    EXPECT_EQ(count_tiles(TERRAIN_ROAD), 5);
    EXPECT_LT(city.treasury, kFunds);
}

TEST_F(ConstructionCursorTest, CancellingADragTakesItsPreviewBack) {
    for (const int type : {BUILD_ROAD, BUILD_WALL, BUILD_GARDENS}) {
        press(type, {50, 50});
        drag_to({55, 50});
        EXPECT_TRUE(cancel_construction());
        release_construction();
        EXPECT_EQ(count_tiles(TERRAIN_ROAD | TERRAIN_WALL | TERRAIN_GARDEN), 0) << type;
    }
    EXPECT_EQ(city.treasury, kFunds);
    EXPECT_FALSE(cancel_construction());
}

TEST_F(ConstructionCursorTest, CancellingAClearingSparesTheBuildings) {
    press(BUILD_FOUNTAIN1, {50, 50});
    release_construction();
    run_days(1);
    const Building& fountain = buildings[grids.building_id[tile_index(50, 50)]];
    press(BUILD_DIG, {48, 48});
    drag_to({53, 53});
    cancel_construction();
    run_days(1);
    EXPECT_TRUE(fountain.in_use());
    EXPECT_EQ(fountain.desirability_mark, 0);
}

TEST_F(ConstructionCursorTest, ADockSnapsToTheNearestShoreWithinReach) {
    for_each_tile(TileRect{40, 40, 70, 50}, [](int, int, int tile) { grids.terrain[tile] = TERRAIN_WATER; });
    EXPECT_EQ(snap_dock_to_shore({55, 53}, 4), (TilePos{52, 50}));
    EXPECT_EQ(snap_dock_to_shore({55, 60}, 4), (TilePos{55, 60}));
}

TEST_F(ConstructionCursorTest, InvasionPointsNeedTheirElementAndTheMapsEdge) {
    constexpr TilePos kEdge{2, 56}, kInland{56, 56};
    editor_active = true;
    // A refused point changes nothing, not even the map's mark of an unsaved change.
    const auto placed = [](int point, TilePos at) {
        scenario.invasion_points.clear();
        map_edited = false;
        choose_build_entry(BuildGroup::EditorInvasion, point);
        move_construction_cursor(tile_index(at));
        apply_construction_click();
        const bool is_there = scenario.invasion_points.at(point - 1) == at;
        EXPECT_EQ(map_edited, is_there) << point;
        return is_there;
    };
    EXPECT_TRUE(placed(8, kEdge));
    EXPECT_FALSE(placed(8, kInland));
    EXPECT_FALSE(placed(9, kEdge));
    grids.terrain[tile_index(kEdge)] = TERRAIN_WATER;
    EXPECT_TRUE(placed(9, kEdge));
    EXPECT_FALSE(placed(8, kEdge));
    editor_active = false;
}

// The plateau tools aim at a level set by the pressed tile, kept within the heights that the map can hold.
TEST_F(ConstructionCursorTest, APlateauPressChoosesALevelWithinTheMapsHeights) {
    struct Case {
        int position;  // in the sub-menu of the height tools
        int height;
        int level;
    };
    constexpr Case kCases[] = {{1, 5, 6}, {3, 5, 7}, {3, 15, 16}, {1, 16, 16}, {2, 1, 0}, {4, 1, 0}, {4, 9, 7}};
    editor_active = true;
    constexpr TilePos kAt{56, 56};
    for (const Case& c : kCases) {
        grids.height[tile_index(kAt)] = static_cast<std::uint8_t>(c.height);
        choose_build_entry(BuildGroup::EditorHeights, c.position);
        move_construction_cursor(tile_index(kAt));
        apply_construction_click();
        EXPECT_EQ(height_tools.level_height, c.level) << c.position << " on " << c.height;
        release_construction();
    }
    editor_active = false;
}

// A press and a release within one frame still paints where the editor's brush was pressed.
TEST_F(ConstructionCursorTest, AQuickClickOfTheEditorsBrushPaintsThePressedTile) {
    editor_active = true;
    open_editor_tool(TOOL_TREES);
    construction.brush_size = 0;
    move_construction_cursor(tile_index(60, 60));
    apply_construction_click();
    release_construction();
    EXPECT_TRUE(grids.terrain[tile_index(60, 60)] & TERRAIN_TREES);
    EXPECT_FALSE(grids.terrain[tile_index(62, 60)] & TERRAIN_TREES);
    editor_active = false;
}

// The editor paints straight into the map, so a turn of the view in mid-stroke keeps what the stroke has painted.
TEST_F(ConstructionCursorTest, TurningTheViewKeepsWhatTheEditorsBrushHasPainted) {
    editor_active = true;
    open_editor_tool(TOOL_TREES);
    construction.brush_size = 0;
    move_construction_cursor(tile_index(60, 60));
    apply_construction_click();
    drag_to({62, 60});
    rotate_view_button(ViewTurn::Forward);
    release_construction();
    rotate_view_button(ViewTurn::Back);
    EXPECT_TRUE(grids.terrain[tile_index(60, 60)] & TERRAIN_TREES);
    EXPECT_TRUE(grids.terrain[tile_index(62, 60)] & TERRAIN_TREES);
    editor_active = false;
}

}  // namespace
}  // namespace orvo
