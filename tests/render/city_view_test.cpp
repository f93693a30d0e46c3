#include "game/render/city/city_view.h"

#include <numeric>

#include "game/economy/building.h"
#include "game/figures/tile_chains.h"
#include "game/map/disasters/disasters.h"
#include "game/myth/army/company.h"
#include "game/render/city/ambient_survey.h"
#include "game/render/city/figure_order.h"
#include "game/render/city/minimap.h"
#include "game/render/city/overlay.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/app/display_mode.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/construction/view_rotation.h"
#include "tests/render/screen_test.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

constexpr TilePos kMiddle{56, 56};

// In each of the four rotations.
class CityViewTest : public CityTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        CityTest::SetUp();
        for (int turn = 0; turn < GetParam(); ++turn) rotate_view_button(ViewTurn::Forward);
        center_view_on_tile(tile_index(kMiddle));
    }

    void TearDown() override { current_overlay_id = OverlayId::None; }

    static TilePos towards_viewer(int steps) {
        constexpr TilePos kSteps[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        return kMiddle + TilePos{kSteps[GetParam()].x * steps, kSteps[GetParam()].y * steps};
    }

    static void draw_on_unpainted_screen() {
        std::ranges::fill(screen_pixels(), kColourKey);
        scroll_view_to_current();
    }

    static int count_gaps_in_view() {
        const int view_area = (city_view.view_right - city_view.view_x) * (city_view.view_bottom - city_view.view_y);
        return count_pixels(kColourKey) - (screen_width * screen_height - view_area);
    }

    static FigureDelay delay_in_the_middle() {
        compute_view_occlusion();
        return occlusion_grid[tile_index(kMiddle)];
    }
};

INSTANTIATE_TEST_SUITE_P(Rotations, CityViewTest, testing::Range(0, 4));

// A bookmark returns to the tile that was in the middle; one kept over the dark beyond the map leads nowhere, rather
// than to a corner of the map.
TEST_P(CityViewTest, ABookmarkReturnsToItsTileAndOneBeyondTheMapToNone) {
    open_screen(ScreenId::City);
    const int middle = tile_at_view_centre();
    store_bookmark(0);
    map_settings.view_origin_column = map_settings.view_origin_row = 0;
    ASSERT_EQ(tile_at_view_centre(), kNoTile);
    store_bookmark(1);
    jump_to_bookmark(0);
    EXPECT_EQ(tile_at_view_centre(), middle);
    const Cell before = view_origin();
    jump_to_bookmark(1);
    EXPECT_EQ(std::pair(view_origin().column, view_origin().row), std::pair(before.column, before.row));
}

TEST_P(CityViewTest, EveryPixelInsideADiamondPicksItsTile) {
    for_each_tile(TileRect::around(kMiddle.x, kMiddle.y, 1), [](int x, int y, int tile) {
        const Point corner = tile_to_screen(x, y);
        for (int row = 1; row < kTileHeight - 1; ++row) {
            const int margin = 2 * std::max(14 - row, row - 15) + 2;
            for (int column = margin; column < kTileWidth - margin; ++column) {
                ASSERT_EQ(tile_at_screen_point(corner.x + column, corner.y + row), tile) << column << ", " << row;
            }
        }
    });
    const TilePos origin = tile_at_view_origin();
    EXPECT_EQ(tile_to_screen(origin.x, origin.y), (Point{city_view.view_x, city_view.view_y - 15}));
    EXPECT_EQ(tile_at_screen_point(10, city_view.view_y - 1), 0);
}

// On the diagonal between two diamonds the pick takes the lower one where the edge falls to the right, and the upper
// one where it rises.
TEST_P(CityViewTest, APointOnTheEdgeBetweenTwoDiamondsPicksByTheEdgesSlope) {
    struct Case {
        Point offset;  // from the view's corner
        Cell cell;     // from the view's origin
    };
    const Case cases[] = {
        {{44, 7}, {1, 1}},  // rising edge: the lower diamond from a + b = 14 on
        {{44, 6}, {0, 0}},
        {{14, 7}, {0, 0}},  // falling edge: the upper diamond while b = a
        {{14, 8}, {0, 1}},
    };
    for (const Case& c : cases) {
        const int expected = city_view.cells[view_origin().row + c.cell.row][view_origin().column + c.cell.column];
        EXPECT_EQ(tile_at_screen_point(city_view.view_x + c.offset.x, city_view.view_y + c.offset.y), expected)
            << c.offset.x << ", " << c.offset.y;
    }
}

TEST_P(CityViewTest, TurningKeepsTheCentreAndScrollingStaysInTheLimits) {
    rotate_view_button(ViewTurn::ToNorth);
    EXPECT_EQ(view_orientation(), 0);
    EXPECT_LE(tile_distance(tile_pos(tile_at_view_centre()), kMiddle), 3);

    const CellBounds& limits = city_view.scroll_limits;
    for (int step = 0; step < 100; ++step) scroll_view_by_direction(DIR_NW);
    EXPECT_EQ(view_origin().column, limits.min.column);
    EXPECT_EQ(view_origin().row, limits.min.row);
    for (int step = 0; step < 100; ++step) scroll_view_by_direction(DIR_SE);
    EXPECT_EQ(view_origin().column + city_view.view_columns, limits.max.column);
    EXPECT_EQ(view_origin().row, (limits.max.row - 2 - city_view.view_rows) & ~1);
}

TEST_P(CityViewTest, TheViewIsCoveredWithoutSeamsUnderEveryOverlay) {
    for (int id = 0; id < kOverlayCount; ++id) {
        current_overlay_id = static_cast<OverlayId>(id);
        scroll_view_by_direction(DIR_NW);
        draw_on_unpainted_screen();
        EXPECT_EQ(count_gaps_in_view(), 0) << "overlay " << id;
    }
}

// The 5 x 5 cells in the middle of the view, all open land here, are counted afresh at every draw, with their total.
TEST_P(CityViewTest, TheMiddleOfTheViewIsSurveyedAfreshAtEveryDraw) {
    constexpr int kSurveyedCells = 5 * 5;
    for (int draw = 0; draw < 2; ++draw) {
        scroll_view_to_current();
        EXPECT_EQ(std::accumulate(ambient_survey.begin(), ambient_survey.end(), 0), kSurveyedCells);
        EXPECT_EQ(ambient_survey_total, kSurveyedCells);
    }
    reset_ambient_survey();
    EXPECT_EQ(std::ranges::count(ambient_survey, 0), std::ssize(ambient_survey));
    EXPECT_EQ(ambient_survey_total, 0);
}

TEST_P(CityViewTest, HillsAndShoresLeaveNoGaps) {
    ASSERT_TRUE(start_scenario("Coast", false));
    while (view_orientation() != 2 * GetParam()) rotate_view_button(ViewTurn::Forward);
    for_each_playable_tile([](int x, int y, int tile) {
        if (x % 10 != 0 || y % 10 != 0) return;
        center_view_on_tile(tile);
        draw_on_unpainted_screen();
        EXPECT_EQ(count_gaps_in_view(), 0) << x << ", " << y;
    });
}

TEST_P(CityViewTest, FiguresWaitForTheGroundInFrontButNotForWhatIsTall) {
    EXPECT_EQ(delay_in_the_middle(), FigureDelay::TwoTiles);
    grids.terrain[tile_index(towards_viewer(-1))] |= TERRAIN_WALL;
    EXPECT_EQ(delay_in_the_middle(), FigureDelay::TwoTiles);
    grids.terrain[tile_index(towards_viewer(2))] |= TERRAIN_WALL;
    EXPECT_EQ(delay_in_the_middle(), FigureDelay::OneTile);
    grids.height[tile_index(towards_viewer(4))] = 4;
    EXPECT_EQ(delay_in_the_middle(), FigureDelay::None);
}

TEST_P(CityViewTest, AFigureOnAnyTileHasATileToBeDrawnWith) {
    compute_view_occlusion();
    const TilePos step = towards_viewer(1) - kMiddle;
    int stranded = 0;
    for_each_playable_tile([&](int x, int y, int tile) {
        const int delay = static_cast<int>(occlusion_grid[tile]);
        const Cell cell = find_screen_cell(tile_index(x + step.x * delay, y + step.y * delay));
        stranded += cell.row == 0;
    });
    EXPECT_EQ(stranded, 0);
}

TEST_P(CityViewTest, ATilesFiguresAreSortedFromTheBackWithTheDeadFirst) {
    const auto walker = [](int view_direction) -> Figure& {
        Figure& figure = figures[create_figure(kPlayerRuler, FIG_CLERK, kMiddle.x, kMiddle.y, 0, true)];
        figure.direction = static_cast<std::int8_t>((view_direction + view_orientation()) & 7);
        figure.tile_progress = 4;
        return figure;
    };
    const int nearest = walker(DIR_SE).id(), farthest = walker(DIR_NW).id(), level = walker(DIR_NE).id();
    Figure& dead = walker(DIR_SE);
    dead.start_dying();

    sort_tile_figures(tile_index(kMiddle));
    std::vector<int> order;
    for (const Figure& figure : figures_on_tile(tile_index(kMiddle))) order.push_back(figure.id());
    EXPECT_EQ(order, (std::vector{dead.id(), farthest, level, nearest}));
}

TEST_P(CityViewTest, LavaTintsTheMoltenFlowButNotTheCliffAtItsRim) {
    constexpr Pixel kLavaRed = 0xF863;
    constexpr int kFirstEdgePiece = 6;
    const TilePos rim = kMiddle + TilePos{3, 0};
    // Pixels that the red of spreading lava has masked, above the rim tile, where only a cliff on it shows.
    const auto tinted_above_rim = [&] {
        draw_on_unpainted_screen();
        const Point corner = tile_to_screen(rim.x, rim.y);
        int tinted = 0;
        for (int y = corner.y - 2 * kTileHeight; y < corner.y; ++y) {
            for (int x = corner.x; x < corner.x + kTileWidth; ++x) {
                const Pixel pixel = pixel_at(x, y);
                tinted += pixel != kColourKey && (pixel & ~kLavaRed) == 0 && pixel > 0x1000;
            }
        }
        return tinted;
    };
    for_each_tile(TileRect::around(kMiddle.x, kMiddle.y, 3),
                  [](int, int, int tile) { grids.terrain[tile] |= TERRAIN_LAVA_ZONE; });
    scenario.disaster_points.set(0, kMiddle);
    build_disaster_zones(true);
    ASSERT_EQ(start_disaster_event(kScratchEvent, EVENT_LAVA, 1, 1), 0);
    for (int tick = 0; tick < 100 && disaster_slots[0].state != DISASTER_SPREADING; ++tick) step_disaster_zones();
    ASSERT_EQ(disaster_slots[0].state, DISASTER_SPREADING);

    // The flow behind the rim is tinted too, and churns from one drawing to the next.
    constexpr int kChurn = kTileHeight;
    const int rim_tile = tile_index(rim);
    grids.terrain_image[rim_tile] = first_image(ImageGroup::TallCliffN);
    const int before_the_flow = tinted_above_rim();
    grids.terrain[rim_tile] |= TERRAIN_LAVA;
    set_lava_overlay(rim_tile, kFirstEdgePiece);
    EXPECT_LT(std::abs(tinted_above_rim() - before_the_flow), kChurn);
}

// A tile well inside the view, away from the view's outline on the minimap.
TEST_P(CityViewTest, TheMinimapFindsTheTileThatItPlotted) {
    const int tile = tile_index(kMiddle + TilePos{2, -1});
    create_figure(kPlayerRuler, FIG_ENEMY_INFANTRY, tile_x(tile), tile_y(tile), 0, true);
    std::ranges::fill(screen_pixels(), kBlack);
    draw_minimap(100, 50, 71, 109);

    constexpr Pixel kEnemy = 0x181F;
    ASSERT_EQ(count_pixels(kEnemy), 2);
    const int place = static_cast<int>(std::ranges::find(screen_pixels(), kEnemy) - screen_pixels().begin());
    mouse.y = place / screen_width;
    for (const int dx : {-1, 0, 1, 2}) {
        mouse.x = place % screen_width + dx;
        EXPECT_EQ(minimap_tile_at_mouse(100, 50, 71, 109) == tile, dx == 0 || dx == 1);
    }
}

// The city screen's view fills the screen below the top bar at every resolution, with the side panel open or not.
class CityViewSizeTest : public CityTest {
protected:
    void TearDown() override { switch_resolution(starting_mode_); }

    // Columns of the view's last screen row that the view left unpainted.
    static int unpainted_in_bottom_row() {
        std::ranges::fill(screen_pixels(), kColourKey);
        center_view_on_tile(tile_index(kMiddle));
        scroll_view_to_current();
        int unpainted = 0;
        for (int x = city_view.view_x; x < city_view.view_right; ++x)
            unpainted += pixel_at(x, screen_height - 1) == kColourKey;
        return unpainted;
    }

    int starting_mode_ = settings.screen_mode;
};

TEST_F(CityViewSizeTest, TheViewRunsToTheBottomOfTheScreen) {
    for (const int mode : {SCREEN_640X480, SCREEN_800X600, SCREEN_1024X768}) {
        switch_resolution(mode);
        for (const bool collapsed : {false, true}) {
            side_panel_collapsed = collapsed;
            setup_viewport();
            EXPECT_EQ(city_view.view_bottom, screen_height) << screen_width;
            EXPECT_EQ(unpainted_in_bottom_row(), 0) << screen_width << (collapsed ? ", panel collapsed" : "");
        }
    }
    side_panel_collapsed = false;
    setup_viewport();
}

// The first fighter on a tile decides its colour: our soldiers and wild beasts in black, enemies in the enemy colour;
// a soldier of a company lent abroad counts as none, and so hides what follows it.
TEST_P(CityViewTest, TheFirstFighterOnATileDecidesItsMinimapColour) {
    constexpr Pixel kEnemy = 0x181F;
    constexpr int kLentCompany = 1, kHomeCompany = 2;
    companies[kLentCompany].lent_to_army = 0;
    companies[kHomeCompany].lent_to_army = kNoArmy;
    struct Case {
        std::vector<FigureType> chain;
        int company;
        std::optional<Pixel> colour;
    };
    const Case cases[] = {
        {{FIG_BOAR}, 0, kBlack},
        {{FIG_TRADESHIP}, 0, kBlack},
        {{FIG_ENEMY_WARSHIP}, 0, kEnemy},
        {{FIG_HOPLITE}, kHomeCompany, kBlack},
        {{FIG_HOPLITE}, kLentCompany, std::nullopt},
        {{FIG_HOPLITE, FIG_ENEMY_INFANTRY}, kHomeCompany, kBlack},
        {{FIG_HOPLITE, FIG_ENEMY_INFANTRY}, kLentCompany, std::nullopt},
        {{FIG_HOPLITE, FIG_ENEMY_WARSHIP}, kLentCompany, kEnemy},
        {{FIG_ENEMY_INFANTRY, FIG_TRIREME}, 0, kEnemy},
    };
    const int tile = tile_index(kMiddle + TilePos{2, -1});
    std::ranges::fill(screen_pixels(), kColourKey);
    draw_minimap(100, 50, 71, 109);
    const std::vector<Pixel> bare(screen_pixels().begin(), screen_pixels().end());
    for (const Case& test : cases) {
        std::vector<int> placed;
        for (const FigureType type : test.chain) {
            placed.push_back(create_figure(kPlayerRuler, type, tile_x(tile), tile_y(tile), 0, true));
            figures[placed.back()].company = static_cast<std::int16_t>(test.company);
        }
        ASSERT_EQ(figures[grids.first_figure[tile]].type, test.chain.front());
        std::ranges::fill(screen_pixels(), kColourKey);
        draw_minimap(100, 50, 71, 109);
        std::vector<Pixel> changed;
        for (std::size_t i = 0; i < bare.size(); ++i) {
            if (screen_pixels()[i] != bare[i]) changed.push_back(screen_pixels()[i]);
        }
        const std::vector<Pixel> expected =
            test.colour ? std::vector{*test.colour, *test.colour} : std::vector<Pixel>{};
        EXPECT_EQ(changed, expected) << test.chain.size() << " figures, the first of type " << test.chain.front();
        for (const int id : placed) {
            unlink_figure_from_tile(id);
            figures[id] = {};
        }
    }
}

}  // namespace
}  // namespace orvo
