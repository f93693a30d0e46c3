#include "game/ui/info/info_window.h"

#include <optional>
#include <string>
#include <tuple>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/city.h"
#include "game/economy/games.h"
#include "game/economy/models.h"
#include "game/economy/people/labor.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage_record.h"
#include "game/economy/trade/partners.h"
#include "game/figures/carriers/carts.h"
#include "game/figures/figure_table.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/speech.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/grids.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/behaviour/figure_identity.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/layout.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/render/city/geometry.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/app/display_mode.h"
#include "game/shell/base/display.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/advisors/advisor_pages.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/advisors/request_dialog.h"
#include "game/ui/advisors/trade_page.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/info/figure_strip.h"
#include "game/ui/info/info_pages.h"
#include "game/ui/info/storage_controls.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/military/military_input.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

constexpr TilePos kSpot{56, 56};

class InfoWindowTest : public CityTest {
protected:
    static int add_figure(FigureType type, TilePos at = kSpot) {
        return create_figure(kPlayerRuler, type, at.x, at.y, 0, true);
    }

    static int add_building(int type, TilePos at) {
        const int id = building_create(type, at.x, at.y);
        buildings[id].state = BuildingState::InUse;
        grids.building_id[tile_index(at)] = static_cast<std::int16_t>(id);
        set_terrain(tile_index(at), TERRAIN_BUILDING, true);
        return id;
    }

    // As a player's mouse does, it rests on the place for a frame before it presses.
    static void click_at(int x, int y) {
        mouse.x = x;
        mouse.y = y;
        clear_mouse_clicks();
        info_window_input();
        for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
            *edge = true;
            info_window_input();
            clear_mouse_clicks();
        }
    }

    static bool open_at(TilePos at) {
        layout_popup_messages();
        current_screen = ScreenId::City;
        return open_info_window(tile_index(at));
    }
};

TEST_F(InfoWindowTest, TellsTheKindsOfLandApartAndHasWordsForEach) {
    const std::pair<TerrainFlags, LandKind> cases[] = {
        {0, LandKind::Empty},
        {TERRAIN_TREES | TERRAIN_MEADOW, LandKind::Trees},
        {TERRAIN_COPPER_ROCK, LandKind::Copper},
        {TERRAIN_SILVER_ROCK, LandKind::Silver},
        {TERRAIN_CLIFF_ROCK, LandKind::Rock},
        {TERRAIN_WATER, LandKind::Water},
        {TERRAIN_WATER | TERRAIN_BEACH, LandKind::WetBeach},
        {TERRAIN_BEACH, LandKind::Beach},
        {TERRAIN_ROAD | TERRAIN_MEADOW, LandKind::Road},
        {TERRAIN_MEADOW, LandKind::Meadow},
        {TERRAIN_LAVA, LandKind::ColdLava},
        {TERRAIN_REGROWING, LandKind::Quarry},
        {TERRAIN_MARSH, LandKind::Marsh},
        {TERRAIN_RUBBLE, LandKind::Rubble},
    };
    const int missing_before = missing_count();
    for (const auto& [terrain, kind] : cases) {
        grids.terrain[tile_index(kSpot)] = terrain;
        ASSERT_TRUE(open_at(kSpot));
        EXPECT_EQ(info.land_kind, kind) << std::hex << terrain;
        draw_land_page();
    }
    EXPECT_EQ(missing_count(), missing_before);
}

TEST_F(InfoWindowTest, StandsInTheHalfOfTheScreenAwayFromTheMouse) {
    struct Case {
        int screen_height, mouse_y;
        bool collapsed;
        LandKind kind;
        Point corner;
        int height;
    };
    const Case cases[] = {
        {480, 100, false, LandKind::Empty, {8, 32}, 22},    {480, 100, true, LandKind::Empty, {68, 32}, 22},
        {600, 312, false, LandKind::Empty, {68, 240}, 22},  {600, 313, false, LandKind::Empty, {68, 32}, 22},
        {600, 100, true, LandKind::Rubble, {128, 336}, 16}, {768, 396, false, LandKind::Empty, {188, 408}, 22},
        {768, 397, true, LandKind::Empty, {248, 32}, 22},
    };
    const int width_before = screen_width, height_before = screen_height;
    screen_width = 1024;
    for (const Case& c : cases) {
        screen_height = c.screen_height;
        mouse.y = c.mouse_y;
        side_panel_collapsed = c.collapsed;
        grids.terrain[tile_index(kSpot)] = c.kind == LandKind::Rubble ? TERRAIN_RUBBLE : 0;
        ASSERT_TRUE(open_at(kSpot));
        EXPECT_EQ(info.land_kind, c.kind);
        EXPECT_EQ(info.height, c.height) << c.screen_height << " " << c.mouse_y;
        EXPECT_EQ(info.corner.x, c.corner.x) << c.screen_height << " " << c.mouse_y;
        EXPECT_EQ(info.corner.y, c.corner.y) << c.screen_height << " " << c.mouse_y;
    }
    side_panel_collapsed = false;
    screen_width = width_before;
    screen_height = height_before;
}

TEST_F(InfoWindowTest, StoresAndTradeBuildingsStandAtTheLeftWithTheirOwnSizes) {
    struct Case {
        int type, width, height;
    };
    // The granary lists its seven foods: four rows of goods in thirds, ceil(28 / 3) = 10, and 13 rows more.
    const Case cases[] = {{BUILD_GRANARY, 30, 23}, {BUILD_TRADING_POST, 30, 25}};
    for (const Case& c : cases) {
        for (int food = kFirstFood; food <= kLastFood; ++food) city.good_was_listed[food] = 1;
        build_city_goods_lists();
        info.building = add_building(c.type, kSpot);
        info.mode = InfoMode::Building;
        ASSERT_EQ(list_building_goods(info.building).count, c.type == BUILD_GRANARY ? 7 : 0) << c.type;
        layout_info_window();
        EXPECT_EQ(info.width, c.width) << c.type;
        EXPECT_EQ(info.height, c.height) << c.type;
        EXPECT_EQ(info.corner, (Point{0, 32})) << c.type;
    }
}

TEST_F(InfoWindowTest, ALimitArrowLowersOrRaisesItsRowsLimitAndNoOtherParameterChangesIt) {
    city.good_was_listed[GOOD_OIL] = 1;
    build_city_goods_lists();
    info.building = add_building(BUILD_STOREHOUSE, kSpot);
    info.mode = InfoMode::Building;
    const GoodsList goods = list_building_goods(info.building);
    int row = 0;
    while (goods[row] != GOOD_OIL) ASSERT_LT(++row, goods.count);
    std::int16_t& limit = storage_of(buildings[info.building]).limit[GOOD_OIL];
    const std::pair<int, int> cases[] = {{1, 700}, {0, 900}, {2, 800}, {-1, 800}};
    for (const auto& [direction, expected] : cases) {
        limit = 800;
        widget_param = direction;
        widget_param2 = row;
        storage_limit_buttons[0].handler();
        EXPECT_EQ(limit, expected) << direction;
    }
}

TEST(HousePage, EachBandedValueHasItsLineAndTheBandsEndWhereTheyShould) {
    const std::pair<int, int> cases[] = {{-5, 21}, {1, 21},  {2, 22},  {10, 22}, {11, 23}, {30, 23}, {31, 24},
                                         {50, 24}, {51, 25}, {70, 25}, {71, 26}, {90, 26}, {91, 27}, {400, 27}};
    for (const auto& [value, entry] : cases) EXPECT_EQ(house_band_entry(value), entry) << value;
}

TEST_F(InfoWindowTest, TheCloseButtonSitsThirtySixPixelsInFromTheRightEdge) {
    ASSERT_TRUE(open_at(kSpot));
    const Point close = info.corner + Point{info.width * kPanelTile - 36, info.height * kPanelTile - 37};
    click_at(close.x - 1, close.y + 1);
    EXPECT_EQ(current_screen, ScreenId::InfoWindow);
    click_at(close.x, close.y);
    EXPECT_EQ(current_screen, ScreenId::City);
}

TEST_F(InfoWindowTest, AStageNamesACurseBeforeItsMissingStaffButTheStadiumTheOtherWayRound) {
    constexpr int kUnstaffed = 4, kCursed = 13;
    const std::pair<int, int> cases[] = {
        {BUILD_STADIUM, kUnstaffed}, {BUILD_PODIUM, kCursed}, {BUILD_THEATRE, kCursed}};
    for (const auto& [type, entry] : cases) {
        info.building = add_building(type, kSpot);
        info.road_access = RoadAccess::Good;
        buildings[info.building].employees = 0;
        walker_ban_days[type] = 3;
        EXPECT_EQ(venue_status().text.index, entry) << type;
        walker_ban_days[type] = 0;
        EXPECT_EQ(venue_status().text.index, kUnstaffed) << type;
    }
}

TEST_F(InfoWindowTest, TheSanctuarysPrayerButtonSpansItsOwnAreaAndTroubleHidesIt) {
    info.building = add_building(BUILD_LARGE_SANC_HERMES, kSpot);
    Building& sanctuary = buildings[info.building];
    sanctuary.employees = static_cast<std::int16_t>(workers_needed(sanctuary));
    sanctuary.offering_level = 0;
    info.monument.percent = 100;
    info.road_access = RoadAccess::Good;
    info.corner = {40, 30};
    const auto press = [](int x, int y) {
        info.answer = PrayerAnswer::None;
        mouse.x = info.corner.x + x;
        mouse.y = info.corner.y + y;
        for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
            clear_mouse_clicks();
            *edge = true;
            sanctuary_page_input();
        }
        clear_mouse_clicks();
        return info.answer;
    };
    // The area runs from (75, 340) to (375, 370), its right and bottom edges left out; no offering: refused.
    const std::tuple<int, int, PrayerAnswer> cases[] = {
        {75, 340, PrayerAnswer::Refused}, {374, 369, PrayerAnswer::Refused}, {74, 350, PrayerAnswer::None},
        {375, 350, PrayerAnswer::None},   {200, 339, PrayerAnswer::None},    {200, 370, PrayerAnswer::None},
    };
    for (const auto& [x, y, answer] : cases) EXPECT_EQ(press(x, y), answer) << x << ", " << y;
    info.road_access = RoadAccess::None;
    EXPECT_EQ(press(200, 350), PrayerAnswer::None);
    info.road_access = RoadAccess::Good;
    info.monument.percent = 99;
    EXPECT_EQ(press(200, 350), PrayerAnswer::None);
}

TEST_F(InfoWindowTest, AStoreSaysWhatStopsItBeforeHowWellItIsStaffed) {
    info.building = add_building(BUILD_STOREHOUSE, kSpot);
    Building& store = buildings[info.building];
    const int needed = workers_needed(store);
    ASSERT_EQ(needed % 2, 0);
    struct Case {
        RoadAccess road;
        int employees;
        WorkText said;
    };
    const Case cases[] = {
        {RoadAccess::None, 0, WORK_NO_ROAD},
        {RoadAccess::Lost, needed, WORK_ROAD_LOST},
        {RoadAccess::Good, 0, WORK_UNSTAFFED},
        {RoadAccess::Good, needed, WORK_FULL_STAFF},
        {RoadAccess::Good, needed / 2 + 1, WORK_MOST_STAFF},
        {RoadAccess::Good, needed / 2, WORK_FEW_STAFF},  // half is not more than half
    };
    for (const Case& c : cases) {
        info.road_access = c.road;
        store.employees = static_cast<std::int16_t>(c.employees);
        const Status status = storage_status();
        EXPECT_EQ(status.text.group, TextGroup::Workplaces);
        EXPECT_EQ(status.text.index, c.said) << c.employees;
    }
}

TEST_F(InfoWindowTest, AnAgoraWhoseStallsRowIsGivenNobodyIsNotSaidToLackWorkers) {
    struct Case {
        int type, population, roadnet, stalls_allocated;
        WorkText reason;
    };
    const Case cases[] = {
        {BUILD_AGORA_SMALL, 500, 1, 0, WORK_NEEDED},    {BUILD_AGORA_LARGE, 500, 1, -3, WORK_NEEDED},
        {BUILD_AGORA_SMALL, 500, 1, 12, WORK_SHORTAGE}, {BUILD_INFIRMARY, 500, 1, 0, WORK_SHORTAGE},
        {BUILD_AGORA_SMALL, 0, 1, 0, WORK_NO_PEOPLE},   {BUILD_AGORA_SMALL, 500, 0, 0, WORK_CUT_OFF},
    };
    for (const Case& c : cases) {
        Building building{};
        building.type = static_cast<BuildingType>(c.type);
        building.roadnet = static_cast<std::uint8_t>(c.roadnet);
        city.population = c.population;
        city.labor_rows[LABOR_DISTRIBUTION].allocated = c.stalls_allocated;
        EXPECT_EQ(shortage_reason(building), c.reason) << c.type << " " << c.population << " " << c.stalls_allocated;
    }
}

// A count reads as the player says it: the unit's singular only for one.
TEST_F(InfoWindowTest, ACountTakesTheSingularOfItsUnitOnlyForOne) {
    const std::tuple<int, Unit, std::string> cases[] = {
        {1, UNIT_MONTH, "1 month"}, {2, UNIT_MONTH, "2 months"}, {0, UNIT_MONTH, "0 months"},
        {1, UNIT_LOAD, "1 load"},   {12, UNIT_DAY, "12 days"},   {1, UNIT_SHIP_LOAD, "1 load"},
    };
    for (const auto& [number, unit, said] : cases) EXPECT_EQ(counted(number, unit), said);
}

TEST_F(InfoWindowTest, ListsTheTilesOwnFiguresFirstAndSevenAtMost) {
    for (int i = 0; i < kMostListedFigures; ++i) add_figure(FIG_SHEEP, kSpot + TilePos{1, 1});
    add_figure(FIG_FLOTSAM);
    figures[add_figure(FIG_GOAT)].start_dying();
    const int own = add_figure(FIG_HEALER);
    open_at(kSpot);
    ASSERT_EQ(std::ssize(info.figures), kMostListedFigures);
    EXPECT_EQ(info.figures[0], own);
    EXPECT_EQ(figures[info.figures[1]].type, FIG_SHEEP);
}

TEST_F(InfoWindowTest, OneCompanyStandsForAllTheSoldiersListedTheLastOneListed) {
    constexpr int kNearCompany = 2, kFartherCompany = 3;
    figures[add_figure(FIG_HOPLITE)].company = kNearCompany;
    figures[add_figure(FIG_HOPLITE, kSpot + TilePos{1, 0})].company = kFartherCompany;
    add_figure(FIG_SHEEP, kSpot + TilePos{1, 1});
    open_at(kSpot);
    ASSERT_EQ(std::ssize(info.figures), 3);
    EXPECT_EQ(figures[info.figure()].company, kNearCompany);
    EXPECT_EQ(info.company_of_figure, kFartherCompany);

    open_at(kSpot + TilePos{-3, -3});
    EXPECT_EQ(info.company_of_figure, 0) << "a strip without soldiers names no company";
}

TEST_F(InfoWindowTest, TheTaxOfficesLeftArrowLowersTheRateAndItsRightOneRaisesIt) {
    add_building(BUILD_TAX_OFFICE, kSpot);
    ASSERT_TRUE(open_at(kSpot));
    draw_info_window();
    const int middle = city.tax_rate;
    // Each arrow is 24 pixels square, from (25, 33) and (49, 33); the points are near its far corners.
    constexpr struct {
        Point at;  // from the page's corner
        int change;
    } kArrows[] = {{{27, 35}, -1}, {{71, 55}, +1}};
    for (const auto& arrow : kArrows) {
        city.tax_rate = middle;
        click_at(info.corner.x + arrow.at.x, info.corner.y + arrow.at.y);
        EXPECT_EQ(city.tax_rate < middle ? -1 : city.tax_rate > middle ? 1 : 0, arrow.change) << arrow.at.x;
    }
}

TEST_F(InfoWindowTest, AdviceOnTheScreenTakesTheClick) {
    show_popup_text("Advice");
    EXPECT_FALSE(open_info_window(tile_index(kSpot)));
    EXPECT_TRUE(open_info_window(tile_index(kSpot)));
}

TEST_F(InfoWindowTest, TheFootOfAHousePageFlipsTheAlternateView) {
    add_building(BUILD_HOUSE3, kSpot);
    ASSERT_TRUE(open_at(kSpot));
    info.alternate_view = false;
    // The area is 240 x 20 pixels from x 112, two panel rows above the page's foot.
    const Point area = info.corner + Point{112, (info.height - 2) * kPanelTile};
    click_at(area.x + 239, area.y + 19);
    EXPECT_TRUE(info.alternate_view);
    click_at(area.x, area.y);
    EXPECT_FALSE(info.alternate_view);
    click_at(area.x + 241, area.y + 10);
    click_at(area.x + 10, area.y - 2);
    EXPECT_FALSE(info.alternate_view);
    EXPECT_EQ(current_screen, ScreenId::InfoWindow);
}

TEST_F(InfoWindowTest, BlamesTheWorstNeighbourOfAHouse) {
    const int house = add_building(BUILD_HOUSE1, kSpot);
    EXPECT_EQ(find_worst_nuisance(buildings[house]), 0);
    add_building(BUILD_STOREHOUSE, kSpot + TilePos{0, -2});
    const int masons = add_building(BUILD_STONECUTTER_WORKHOUSE, kSpot + TilePos{2, 0});
    EXPECT_EQ(find_worst_nuisance(buildings[house]), masons);
}

TEST_F(InfoWindowTest, ARoadIsSaidToBeLostOnlyWhenTheTileItsWalkersUseIsNoRoad) {
    const TilePos beside = kSpot + TilePos{-1, 0};
    struct Case {
        int type;
        bool road_beside;
        std::optional<TilePos> road_tile;  // the access tile the roads' survey recorded, if it has run
        bool road_tile_paved;
        RoadAccess access;
    };
    const Case cases[] = {
        {BUILD_INFIRMARY, false, std::nullopt, false, RoadAccess::None},
        // A new building has no access tile until the next survey of the roads, and has not lost it.
        {BUILD_INFIRMARY, true, std::nullopt, false, RoadAccess::Good},
        {BUILD_INFIRMARY, true, beside, true, RoadAccess::Good},
        {BUILD_INFIRMARY, true, kSpot + TilePos{0, -4}, false, RoadAccess::Lost},
        // An agora stands on its road, yet its walkers' road can go.
        {BUILD_AGORA_SMALL, false, beside, true, RoadAccess::Good},
        {BUILD_AGORA_SMALL, false, kSpot + TilePos{0, -4}, false, RoadAccess::Lost},
    };
    for (const Case& c : cases) {
        for (const TilePos at : {beside, kSpot + TilePos{0, -4}}) set_terrain(tile_index(at), TERRAIN_ROAD, false);
        if (c.road_beside) set_terrain(tile_index(beside), TERRAIN_ROAD, true);
        const int id = add_building(c.type, kSpot);
        buildings[id].set_road_tile(c.road_tile.value_or(TilePos{}));
        if (c.road_tile && c.road_tile_paved) set_terrain(tile_index(*c.road_tile), TERRAIN_ROAD, true);
        info_window_show_building(id);
        EXPECT_EQ(info.road_access, c.access) << c.type << " " << c.road_beside;
        building_delete(id);
        grids.building_id[tile_index(kSpot)] = 0;
    }

    // A sanctuary keeps its artisans' place where others keep their road: that is no road to lose.
    const int sanctuary = add_building(BUILD_LARGE_SANC_HERMES, kSpot);
    const MonumentSite site = monument_site(sanctuary);
    const TileRect bounds = monument_bounds_at(site.type, site.origin.x, site.origin.y, site.rotation);
    set_terrain(tile_index(TilePos{bounds.x0, bounds.y0 - 1}), TERRAIN_ROAD, true);
    buildings[sanctuary].set_road_tile(kSpot);
    info_window_show_building(sanctuary);
    EXPECT_EQ(info.road_access, RoadAccess::Good);
}

TEST_F(InfoWindowTest, AMonumentWithoutAGodHasNoHelpPageAndStandsAsTallAsASanctuary) {
    const int palace = add_building(BUILD_PALACE, kSpot);
    info.mode = InfoMode::Building;
    info_window_show_building(palace);
    EXPECT_EQ(info.help_id, 0) << "the help button then opens the general page";
    const int monument = add_building(BUILD_PLAIN_MONUMENT, kSpot + TilePos{6, 6});
    info_window_show_building(monument);
    EXPECT_EQ(info.help_id, 0);
    EXPECT_EQ(info.height, 31);
}

TEST_F(InfoWindowTest, APieceOfAStructureWithNoBuildingIsABridgeOnlyOverWater) {
    const std::pair<TerrainFlags, LandKind> cases[] = {{TERRAIN_WATER, LandKind::Bridge},
                                                       {TERRAIN_MEADOW, LandKind::Empty}};
    for (const auto& [terrain, kind] : cases) {
        grids.terrain[tile_index(kSpot)] = terrain;
        grids.structure_piece[tile_index(kSpot)] = 3;
        ASSERT_TRUE(open_at(kSpot));
        EXPECT_EQ(info.land_kind, kind) << std::hex << terrain;
    }
    grids.structure_piece[tile_index(kSpot)] = 0;
}

TEST_F(InfoWindowTest, APavedRoadIsShownAsARoadWhateverWasLookedAtBefore) {
    grids.terrain[tile_index(kSpot)] = TERRAIN_TREES;
    ASSERT_TRUE(open_at(kSpot));
    ASSERT_EQ(info.land_kind, LandKind::Trees);
    grids.terrain[tile_index(kSpot)] = TERRAIN_ROAD;
    grids.tile_marks[tile_index(kSpot)] |= MARK_QUAKE;  // paved
    ASSERT_TRUE(open_at(kSpot));
    EXPECT_EQ(info.land_kind, LandKind::Road);
    grids.tile_marks[tile_index(kSpot)] &= ~MARK_QUAKE;
}

TEST_F(InfoWindowTest, OnlyALandPageLetsThePlayerPickAWalkerFromTheStrip) {
    const auto pick_second = [] {
        ASSERT_EQ(std::ssize(info.figures), 2);
        draw_info_window();
        // The second thumbnail's click area is 50 pixels square from (86, 46).
        click_at(info.corner.x + 86 + 25, info.corner.y + 46 + 25);
    };
    add_figure(FIG_HEALER);
    add_figure(FIG_HEALER);
    ASSERT_TRUE(open_at(kSpot));
    pick_second();
    EXPECT_EQ(info.selected_figure, 1) << "open ground";

    info.mode = InfoMode::Unopened;
    current_screen = ScreenId::City;
    set_terrain(tile_index(kSpot), TERRAIN_ROAD, true);
    add_building(BUILD_AVENUE, kSpot);
    ASSERT_TRUE(open_at(kSpot));
    ASSERT_EQ(info.mode, InfoMode::Building);
    pick_second();
    EXPECT_EQ(info.selected_figure, 0) << "an avenue shows its walkers but keeps the first";
}

// The button that asks a walker for its next worry answers only on a land page, so only there is it drawn or
// clicked; on an avenue's page the same walker keeps its line.
TEST_F(InfoWindowTest, TheSpeechButtonShowsAndAnswersOnlyOnALandPage) {
    constexpr Rect kButton{418, 204, 16, 16};
    const auto button_pixels = [&] {
        clear_back_buffer();
        draw_info_window();
        draw_info_subpage();
        std::vector<std::uint16_t> pixels;
        for (int y = kButton.y; y < kButton.y + kButton.height; ++y) {
            for (int x = kButton.x; x < kButton.x + kButton.width; ++x)
                pixels.push_back(back_buffer[(info.corner.y + y) * screen_width + info.corner.x + x]);
        }
        return pixels;
    };
    const int clerk = add_figure(FIG_CLERK);
    const auto worry_twice = [&] {
        city.health = city.food_months = 0;
        compute_speech_line(clerk);
        for (int tries = 0; tries < 100 && !has_further_mood_line(clerk); ++tries) {
            random_next();
            compute_speech_line(clerk);
        }
        ASSERT_TRUE(has_further_mood_line(clerk));
    };
    for (const bool on_land : {true, false}) {
        info.mode = InfoMode::Unopened;
        current_screen = ScreenId::City;
        if (!on_land) {
            set_terrain(tile_index(kSpot), TERRAIN_ROAD, true);
            add_building(BUILD_AVENUE, kSpot);
        }
        ASSERT_TRUE(open_at(kSpot));
        ASSERT_EQ(info.mode == InfoMode::Land, on_land);
        worry_twice();
        const auto offered = button_pixels();
        const int line = figures[clerk].speech;
        click_at(info.corner.x + kButton.x + 8, info.corner.y + kButton.y + 8);
        EXPECT_EQ(figures[clerk].speech != line, on_land) << "on land " << on_land;
        worry_twice();
        next_mood_line(clerk);
        ASSERT_FALSE(has_further_mood_line(clerk));
        EXPECT_EQ(button_pixels() != offered, on_land) << "on land " << on_land;
    }
}

TEST_F(InfoWindowTest, TheWalkersOfAPartAreThoseAboutTheBuildingThatAnswersForIt) {
    const int granary = add_building(BUILD_GRANARY, kSpot);
    const TilePos far_corner = kSpot + TilePos{3, 3};
    const int part = add_building(BUILD_STOREHOUSE_BAY, far_corner);
    buildings[part].parent_part = static_cast<std::int16_t>(granary);
    const int by_the_granary = add_figure(FIG_HEALER);
    add_figure(FIG_SHEEP, far_corner);
    ASSERT_TRUE(open_at(far_corner));
    ASSERT_EQ(info.building, granary);
    ASSERT_EQ(std::ssize(info.figures), 1);
    EXPECT_EQ(info.figures[0], by_the_granary);
}

TEST_F(InfoWindowTest, AWorkshopTellsItsWorkAsAShareAndAGathererAsACount) {
    struct Case {
        int type, progress, goods;
        std::string said;
    };
    // A workshop's product is done at 320, so 160 is half; a masonry shop counts on to its load.
    const Case cases[] = {
        {BUILD_WINERY, 160, 0, "50%"},    {BUILD_WINERY, 400, 0, "100%"}, {BUILD_STONECUTTER_WORKHOUSE, 80, 0, "80"},
        {BUILD_HORSE_RANCH, 20, 0, "20"}, {BUILD_MINT, 45, 300, "45"},    {BUILD_SHEEP_FARM, 0, 500, "5 loads"}};
    for (const Case& c : cases) {
        Building shop{};
        shop.type = static_cast<BuildingType>(c.type);
        shop.progress = static_cast<std::int16_t>(c.progress);
        shop.goods = static_cast<std::int16_t>(c.goods);
        EXPECT_EQ(workshop_output(shop), c.said) << c.type;
    }
}

TEST(StoragePage, AStorehouseHoldsEightBaysAndATradeBuildingFifteen) {
    EXPECT_EQ(storage_yard_capacity(BUILD_STOREHOUSE), 3200);
    EXPECT_EQ(storage_yard_capacity(BUILD_DOCK_HOUSE), 6000);
    EXPECT_EQ(storage_yard_capacity(BUILD_TRADING_POST), 6000);
}

TEST_F(InfoWindowTest, EveryWorkplaceHasWordsForEveryState) {
    const int missing_before = missing_count();
    for (int type = BUILD_HOUSE1; type <= BUILD_WARSHIP_WHARF; ++type) {
        if (is_monument_type(type) || type == BUILD_COMMEMORATIVE) continue;
        const int id = add_building(type, kSpot);
        ASSERT_TRUE(open_at(kSpot));
        Building& building = buildings[id];
        for (const int staffing : {0, 10, 30, 60, 80, 100}) {
            for (int trouble = 0; trouble < 5; ++trouble) {
                building.employees = building.pop = static_cast<std::int16_t>(staffing);
                building.burning = trouble == 1;
                building.blessing = trouble == 2;
                walker_ban_days[type] = trouble == 3;
                city.production_off.fill(trouble == 4);
                info.staffing_percent = staffing;
                info.road_access = RoadAccess::Good;
                draw_info_page();
            }
        }
        building = {};
    }
    EXPECT_EQ(missing_count(), missing_before);
}

TEST_F(InfoWindowTest, EveryFigureHasAPortraitANameAndAllItsLines) {
    const int stall = add_building(BUILD_WINE_VENDOR, {40, 56});
    open_at(kSpot);
    const int missing_before = missing_count();
    for (int type = FIG_IMMIGRANT; type < kFigureTypeCount; ++type) {
        if (type == FIG_AMBIENT) continue;
        const int id = add_figure(static_cast<FigureType>(type));
        Figure& figure = figures[id];
        figure.agent_for = static_cast<std::int16_t>(stall);
        // An enemy soldier's kind is that of its company, which also chooses the names it takes.
        const bool enemy = is_enemy_soldier_type(type);
        const int kinds = type == FIG_GOD       ? +GOD_COUNT
                          : type == FIG_MONSTER ? +MONSTER_COUNT
                          : type == FIG_HERO    ? +HERO_COUNT
                          : enemy               ? kEnemyKindCount
                                                : 1;
        for (int kind = 0; kind < kinds; ++kind) {
            if (enemy) {
                companies[figure.company].enemy_kind = static_cast<std::uint8_t>(kind);
                take_name_index(id, figure_name_group(id));
            }
            for (int action = 1; action <= (type == FIG_GOD ? 85 : 15); ++action) {
                figure.kind = static_cast<std::uint8_t>(kind);
                figure.action = action;
                compute_speech_line(id);
                draw_figure_page(id);
            }
        }
        figure.state = FigureState::Free;
    }
    EXPECT_EQ(missing_count(), missing_before);
}

// Portraits follow the figure type, with the faces that the work or the load gives.
TEST_F(InfoWindowTest, APortraitShowsTheFiguresLoadOrWorkplaceAndNoneStandsWhereTheLinesBegin) {
    enum { kSilverMiner = 72, kCopperMiner = 73, kLadenOx = 79 };
    const int foundry = add_building(BUILD_FOUNDRY, {40, 56});
    const int stonecutter = add_building(BUILD_STONECUTTER_WORKHOUSE, {44, 56});
    const int portraits = first_image(ImageGroup::FigurePortraits);
    const int miner = add_figure(FIG_MINER);
    figures[miner].agent_for = static_cast<std::int16_t>(foundry);
    EXPECT_EQ(figure_portrait_image(figures[miner]), portraits + kCopperMiner);
    figures[miner].agent_for = static_cast<std::int16_t>(stonecutter);
    EXPECT_EQ(figure_portrait_image(figures[miner]), portraits + kSilverMiner);

    Figure& ox = figures[add_figure(FIG_OXCART)];
    ox.action = OxcartAction::Ox;
    EXPECT_EQ(figure_portrait_image(ox), portraits + kLadenOx);
    ox.action = OxcartAction::Wagon;
    EXPECT_EQ(figure_portrait_image(ox), portraits + FIG_OXCART);

    Figure& monster = figures[add_figure(FIG_MONSTER)];
    for (const auto& [kind, face] : {std::pair{12, 12}, std::pair{13, 12}, std::pair{0, 0}}) {
        monster.kind = static_cast<std::uint8_t>(kind);
        EXPECT_EQ(figure_portrait_image(monster), first_image(ImageGroup::MonsterPortraits) + face) << kind;
    }
    for (const FigureType type : {FIG_CARAVAN, FIG_TRADESHIP, FIG_ENEMY_INFANTRY, FIG_ENEMY_WARSHIP}) {
        EXPECT_LT(figure_portrait_image(figures[add_figure(type)]), 0) << type;
    }
}

TEST_F(InfoWindowTest, ATradersStateLineFollowsItsActionAndWhetherItHasTraded) {
    enum { kShipAtAnchor = 6, kShipTrades, kGoingHome, kShipComing, kCaravanTrades, kCaravanComing = 12, kNoBusiness };
    struct Row {
        FigureType type;
        int action;
        bool traded;
        int text;
    };
    for (const Row& row : {Row{FIG_TRADESHIP, 10, false, kShipAtAnchor}, Row{FIG_TRADESHIP, 8, false, kShipTrades},
                           Row{FIG_TRADESHIP, 11, true, kGoingHome}, Row{FIG_TRADESHIP, 6, false, kShipComing},
                           Row{FIG_TRADESHIP, 7, false, kShipComing}, Row{FIG_CARAVAN, 8, false, kCaravanTrades},
                           Row{FIG_CARAVAN, 9, true, kGoingHome}, Row{FIG_CARAVAN, 9, false, kNoBusiness},
                           Row{FIG_CARAVAN, 7, false, kCaravanComing}, Row{FIG_CARAVAN, 6, false, kGoingHome}}) {
        Figure& trader = figures[add_figure(row.type)];
        trader.action = row.action;
        EXPECT_EQ(trader_state_text(trader, row.traded), row.text) << row.type << " in action " << row.action;
    }
}

// The crew button offers to man the oars only once the crew has gone ashore, not while it is still leaving.
TEST_F(InfoWindowTest, TheCrewButtonOffersTheOarsOnlyToAShipStoodDown) {
    enum { kSendAshore = 53, kManTheOars = 54 };
    Figure& ship = figures[add_figure(FIG_TRIREME)];
    for (const auto& [action, text] : {std::pair{TRIREME_STOOD_DOWN, kManTheOars},
                                       {TRIREME_STANDING_DOWN, kSendAshore},
                                       {TRIREME_PATROLLING, kSendAshore}}) {
        ship.action = action;
        EXPECT_EQ(soldier_state_text(ship, SHIP_CREW), text) << action;
    }
}

TEST_F(InfoWindowTest, PeopleVoiceTheirWorriesInTurnButDangerFirst) {
    enum { kHealth, kFood, kAllWell = 6, kDanger };
    const int clerk = add_figure(FIG_CLERK);
    city.health = city.sentiment = 80;
    city.food_months = 5;
    compute_speech_line(clerk);
    EXPECT_EQ(figures[clerk].speech, kAllWell);

    city.health = city.food_months = 0;
    for (int tries = 0; tries < 100 && figures[clerk].speech > kFood; ++tries) {
        random_next();
        compute_speech_line(clerk);
    }
    const int first = figures[clerk].speech;
    ASSERT_TRUE(has_further_mood_line(clerk));
    next_mood_line(clerk);
    EXPECT_EQ(figures[clerk].speech, first == kHealth ? kFood : kHealth);
    EXPECT_FALSE(has_further_mood_line(clerk));

    add_figure(FIG_ENEMY_INFANTRY, kSpot + TilePos{3, 0});
    compute_speech_line(clerk);
    EXPECT_EQ(figures[clerk].speech, kDanger);
}

TEST_F(InfoWindowTest, AClickOnAFiguresThumbnailChoosesItsWordsAfresh) {
    enum { kAllWell = 6, kDanger };
    city.health = city.sentiment = 80;
    city.food_months = 5;
    const int clerk = add_figure(FIG_CLERK);
    ASSERT_TRUE(open_at(kSpot));
    ASSERT_EQ(info.figure(), clerk);
    ASSERT_EQ(figures[clerk].speech, kAllWell);

    // The first thumbnail is 50 pixels square at (26, 46) of the window.
    add_figure(FIG_ENEMY_INFANTRY, kSpot + TilePos{3, 0});
    for (int click = 0; click < 2; ++click) {
        figures[clerk].speech = kAllWell;
        click_at(info.corner.x + 26 + 49, info.corner.y + 46 + 49);
        EXPECT_EQ(info.selected_figure, 0);
        EXPECT_EQ(figures[clerk].speech, kDanger) << click;
    }
}

TEST_F(InfoWindowTest, WorkersTalkOfTheirWorkOnlyWhereTheyKnowIt) {
    enum { kMoodLines = 7, kIdle = 7 };
    city.health = city.sentiment = 80;
    city.food_months = 5;
    const int miner = add_figure(FIG_MINER);
    figures[miner].action = 8;  // at work, where a miner always speaks
    const std::pair<BuildingType, bool> homes[] = {{BUILD_MINT, true}, {BUILD_FOUNDRY, true}, {BUILD_HOUSE1, false}};
    for (const auto& [type, knows] : homes) {
        figures[miner].agent_for = static_cast<std::int16_t>(add_building(type, {40, 56}));
        compute_speech_line(miner);
        EXPECT_EQ(figures[miner].speech >= kMoodLines, knows) << type;
        buildings[figures[miner].agent_for] = {};
    }

    const int contestant = add_figure(FIG_CONTESTANT);
    figures[contestant].agent_for = static_cast<std::int16_t>(add_building(BUILD_STADIUM, {40, 56}));
    figures[contestant].action = 9;  // going home after the games
    const std::pair<int, int> outcomes[] = {{GAMES_POOR, 3}, {GAMES_GOOD_SHOWING, 2}, {GAMES_WON, 1}, {7, -1}};
    for (const auto& [outcome, line] : outcomes) {
        games.outcome = static_cast<GamesOutcome>(outcome);
        compute_speech_line(contestant);
        if (line < 0) {
            EXPECT_LT(figures[contestant].speech, kMoodLines) << outcome;
        } else {
            EXPECT_EQ(figures[contestant].speech, kIdle + 1 + line) << outcome;
        }
    }
}

TEST_F(InfoWindowTest, ComplainersNameTheCitysWorstWorry) {
    // Those without mood lines speak after their idle line.
    const int emigrant = add_figure(FIG_EMMIGRANT);
    const std::pair<int, int> cases[] = {{0, 4}, {1, 1}, {2, 0}, {3, 2}, {4, 3},
                                         {5, 6}, {6, 5}, {7, 4}, {9, 4}, {-1, 4}};
    for (const auto& [complaint, line] : cases) {
        city.complaint_shown = static_cast<Complaint>(complaint);
        compute_speech_line(emigrant);
        EXPECT_EQ(figures[emigrant].speech, 1 + line) << complaint;
    }
}

TEST_F(InfoWindowTest, SoldiersAndTradersSpeakOfAnArmyOnTheMarch) {
    enum { kIdle = 1 };
    constexpr int kAttacker = 3;
    const int hoplite = add_figure(FIG_HOPLITE);
    const int caravan = add_figure(FIG_CARAVAN);
    const int ship = add_figure(FIG_TRADESHIP);
    figures[caravan].action = figures[ship].action = TraderAction::CaravanLeaving;
    ScenarioEvent& invasion = *add_runtime_event(EVENT_INVASION);
    invasion.target = kAttacker;
    struct Case {
        WorldCityKind kind;
        WorldCityStatus status;
        std::uint8_t flags;
        std::uint8_t army;
        bool marching;
    };
    const Case cases[] = {
        {CITY_FOREIGN, STATUS_RIVAL, 0, 1, true},
        {CITY_FOREIGN, STATUS_RIVAL, CITY_FLAG_REBELLION, 4, true},
        {CITY_FOREIGN, STATUS_RIVAL, CITY_FLAG_HIDDEN, 1, false},
        {CITY_FOREIGN, STATUS_RIVAL, 0, 0, false},
        {CITY_FOREIGN, STATUS_ALLY, 0, 1, false},
        {CITY_COLONY, STATUS_RIVAL, 0, 1, false},
    };
    // An army on the march is news to soldiers only while enemies are already in the land.
    military.enemy_figures = 1;
    for (const Case& c : cases) {
        WorldCity& place = world_cities[kAttacker];
        place.used = 1;
        place.kind = c.kind;
        place.status = c.status;
        place.flags = c.flags;
        place.army_steps = c.army;
        for (const int id : {hoplite, caravan, ship}) compute_speech_line(id);
        EXPECT_EQ(figures[hoplite].speech, kIdle + (c.marching ? 1 : 2)) << int{c.kind} << c.status << +c.flags;
        // A trader talks of the war; else a caravan on its way out says farewell, and a ship in that state is silent.
        EXPECT_EQ(figures[caravan].speech, kIdle + (c.marching ? 4 : 6)) << int{c.kind} << c.status << +c.flags;
        EXPECT_EQ(figures[ship].speech, c.marching ? kIdle + 4 : -1) << int{c.kind} << c.status << +c.flags;
    }
}

TEST_F(InfoWindowTest, SoldiersCountTheEnemyInTheLandBeforeTheArmyOnTheMarch) {
    enum { kIdle = 1, kSilent = -1 };
    constexpr int kAttacker = 3;
    const int hoplite = add_figure(FIG_HOPLITE);
    ScenarioEvent& invasion = *add_runtime_event(EVENT_INVASION);
    invasion.target = kAttacker;
    WorldCity& place = world_cities[kAttacker];
    place.used = 1;
    place.kind = CITY_FOREIGN;
    place.status = STATUS_RIVAL;
    struct Case {
        int enemies;
        bool marching;
        int speech;
    };
    // Ships and transports count as enemies too.
    const Case cases[] = {
        {0, false, kIdle + 0},  {0, true, kIdle + 0},   {1, true, kIdle + 1},
        {31, true, kIdle + 1},  {1, false, kIdle + 2},  {10, false, kIdle + 2},
        {11, false, kIdle + 3}, {30, false, kIdle + 3}, {31, false, kSilent},
    };
    for (const Case& c : cases) {
        military.enemy_figures = c.enemies;
        military.enemy_warships = c.enemies > 0 ? 1 : 0;
        place.army_steps = c.marching ? 1 : 0;
        compute_speech_line(hoplite);
        EXPECT_EQ(figures[hoplite].speech, c.speech) << c.enemies << " marching " << c.marching;
    }
}

using AdvisorTest = CityTest;

// As a player's mouse does, it rests on the place before it presses: long enough for a button that it has left to
// lose its hover, which takes that frame's input.
void click_advisor_at(Point at) {
    constexpr int kRestingFrames = 3;
    mouse.x = at.x;
    mouse.y = at.y;
    clear_mouse_clicks();
    for (int frame = 0; frame < kRestingFrames; ++frame) advisor_window_input();
    for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
        *edge = true;
        advisor_window_input();
        clear_mouse_clicks();
    }
}

TEST_F(AdvisorTest, GraphScaleDoublesAndStops) {
    const std::pair<int, int> cases[] = {{0, 100}, {100, 100}, {101, 200}, {51200, 51200}, {90000, 51200}};
    for (const auto& [most, scale] : cases) EXPECT_EQ(choose_graph_scale(most), scale) << most;
}

TEST_F(AdvisorTest, TheMythologyPageIsAsHighAsItsRowsAddUpTo) {
    struct Case {
        int hostile, sanctuaries, limit, wooing;
        bool hero;
        int rows;
    };
    // 82, or 99 + 20 a shown god; + 16 (others + 1); + 39 + 32 a hero; + 16 (hostile + 1); + 10 with heroes or
    // hostile gods; in tiles, + 2.
    const Case cases[] = {
        {0, 0, 4, 0, false, 7},  {2, 2, 4, 3, true, 22}, {0, 2, 1, 3, false, 14},
        {0, 0, 0, 2, false, 10}, {1, 0, 4, 0, false, 9}, {0, 4, 4, 0, false, 13},
    };
    for (const Case& c : cases) {
        myth_table_clear();
        myth_table.sanctuary_limit = static_cast<std::uint8_t>(c.limit);
        int god = 0;
        for (int i = 0; i < c.hostile; ++i) myth_set_position(god++, i);
        int position = kFirstFriendlyPosition;
        for (int i = 0; i < c.sanctuaries; ++i, ++god) {
            myth_set_position(god, position++);
            const int id = building_create(god_sanctuary_type(god), 10 + 12 * i, 90);
            buildings[id].state = BuildingState::InUse;
            gods[god].sanctuary = id;
        }
        for (int i = 0; i < c.wooing; ++i) myth_set_position(god++, position++);
        for (HeroState& hero : heroes) hero.announced = 0;
        const int hero = myth_role_hero(0);
        if (c.hero) {
            ASSERT_GE(hero, 0);
            heroes[hero].announced = 1;
        }
        EXPECT_EQ(mythology_advisor_rows(), c.rows) << c.hostile << " " << c.sanctuaries << " " << c.wooing;
        for (GodState& record : gods) record.sanctuary = 0;
    }
}

// Of the page's rows only a hero's has a tip.
TEST_F(AdvisorTest, OnTheMythologyPageOnlyAHerosRowHasATip) {
    myth_table_clear();
    myth_table.sanctuary_limit = 4;
    // The hostile gods bring the monsters that call for a hero.
    myth_set_position(0, 0);
    myth_set_position(1, 1);
    constexpr int kGod = 2;
    myth_set_position(kGod, kFirstFriendlyPosition);
    const int sanctuary = building_create(god_sanctuary_type(kGod), 10, 90);
    buildings[sanctuary].state = BuildingState::InUse;
    gods[kGod].sanctuary = static_cast<std::int16_t>(sanctuary);
    for (HeroState& hero : heroes) hero.announced = 0;
    const int hero = myth_role_hero(0);
    ASSERT_GE(hero, 0);
    heroes[hero].announced = 1;
    // Rows from x 40: the god's 20 high from y 71, the hero's 32 high from 71 + 20 + 12 + 37.
    const AdvisorPanel panel{{0, 0}, 34, mythology_advisor_rows(), TextGroup::None};
    const std::pair<Point, int> cases[] = {
        {{40 + 75, 71 + 10}, 0}, {{40 + 300, 71 + 10}, 0}, {{40 + 200, 140 + 16}, ADVISOR_TIP_HERO}};
    for (const auto& [at, tip] : cases) {
        hovered_text_button = 0;
        mouse.x = at.x;
        mouse.y = at.y;
        advisor_myth_page_input(panel);
        EXPECT_EQ(hovered_text_button, tip) << at.x << "," << at.y;
    }
    gods[kGod].sanctuary = 0;
}

TEST_F(AdvisorTest, AHostileGodsRowFindsTheHostileGodNotAFriendlyOne) {
    myth_table_clear();
    const TilePos hostile_at{60, 60}, friendly_at{90, 90};
    const auto place_god = [](int god, TilePos at) {
        const int id = create_figure(kPlayerRuler, FIG_GOD, at.x, at.y, 0, true);
        figures[id].kind = static_cast<std::uint8_t>(god);
        gods[god].figure = static_cast<std::int16_t>(id);
    };
    myth_set_position(GOD_ARES, 0);
    myth_set_position(GOD_APOLLO, kFirstFriendlyPosition);
    place_god(GOD_ARES, hostile_at);
    place_god(GOD_APOLLO, friendly_at);
    const auto view_origin = [] { return std::pair{map_settings.view_origin_column, map_settings.view_origin_row}; };
    center_view_on_tile(tile_index(hostile_at));
    const auto on_hostile = view_origin();
    center_view_on_tile(tile_index(friendly_at));
    locate_myth_row(1, kHostileGodRow);
    EXPECT_EQ(view_origin(), on_hostile);
    center_view_on_tile(tile_index(friendly_at));
    const auto on_friendly = view_origin();
    locate_myth_row(2, kHostileGodRow);
    EXPECT_EQ(view_origin(), on_friendly) << "there is no second hostile god: the view stays";
}

TEST_F(AdvisorTest, PrioritiesStayInRange) {
    for (const int step : {1, -1}) {
        for (int i = 0; i < 9; ++i) change_labour_priority(2, step);
        EXPECT_EQ(city.labor_rows[2].priority, step > 0 ? kHighestLaborPriority : 0);
    }
}

TEST_F(AdvisorTest, HelpAndCloseStandAtTheFootOfEachPagesPanel) {
    struct Case {
        int page;
        Point offset;
        int columns, rows;
    };
    const Case cases[] = {{7, {-55, 50}, 35, 22}, {8, {-80, 50}, 36, 25}, {12, {-30, 0}, 33, 27}};
    const auto click_at = click_advisor_at;
    for (const Case& c : cases) {
        settings.last_advisor_page = c.page;
        const Point corner = advisor_page_corner(c.offset);
        const int foot = corner.y + c.rows * kPanelTile - 39;
        const Point help = {corner.x + 11, foot}, close = {corner.x + c.columns * kPanelTile - 36, foot};
        for (const Point miss : {help - Point{1, 0}, close - Point{1, 0}, close - Point{0, 1}}) {
            current_screen = ScreenId::Advisors;
            click_at(miss);
            EXPECT_EQ(current_screen, ScreenId::Advisors) << c.page << " " << miss.x << " " << miss.y;
        }
        click_at(help);
        EXPECT_EQ(current_screen, ScreenId::MessageWindow) << c.page;
        current_screen = ScreenId::Advisors;
        click_at(close);
        EXPECT_EQ(current_screen, ScreenId::City) << c.page;
    }
}

TEST_F(AdvisorTest, TheTradePageStandsLeftOfTheScreensCentreWithItsRowsAndButtons) {
    constexpr TilePos kPostAt = {30, 30};
    constexpr int kPartner = 1;
    constexpr int kRow = 2;
    build_city_goods_lists();
    const GoodType good = city_goods_list[kRow];
    ASSERT_NE(good, GOOD_NONE);
    WorldCity& partner = world_cities[kPartner];
    partner.used = partner.trade_open = partner.shown = 1;
    partner.kind = CITY_FOREIGN;
    partner.index = kPartner;
    partner.sell_list[0] = good;
    partner.sells[good] = 1;
    partner.quantity[good] = 12;
    const int post = building_create(BUILD_TRADING_POST, kPostAt.x, kPostAt.y);
    buildings[post].state = BuildingState::InUse;
    buildings[post].sub_type = kPartner;
    buildings[post].storage_id = static_cast<std::uint8_t>(storage_record_alloc(post));
    storage_of(buildings[post]).trade_state[good] = TRADE_IMPORT_ON;
    trade_table_reset();
    ASSERT_EQ(trade_table[good].count, 1);

    const int width_before = screen_width;
    struct Case {
        ScreenMode mode;
        Point corner;  // 592 x 432, centred, then 80 pixels to the left, but clear of the side panel
    };
    for (const Case& c : {Case{SCREEN_800X600, {6, 84}}, Case{SCREEN_1024X768, {136, 168}}}) {
        set_screen_geometry(c.mode);
        setup_viewport();
        set_side_panel_x();
        center_view_on_tile(tile_index(kPostAt));  // the view is laid out for the new size as it moves
        settings.last_advisor_page = 6;
        current_screen = ScreenId::Advisors;
        ASSERT_EQ(trade_panel_corner(), c.corner) << c.mode;

        // An imported good's row goes to the city that it comes from, though only exports name their cities.
        center_view_on_tile(tile_index(kPostAt));
        const int at_post = tile_at_view_centre();
        center_view_on_tile(tile_index({kMapSide - 20, kMapSide - 20}));
        ASSERT_NE(tile_at_view_centre(), at_post);
        click_advisor_at(c.corner + Point{340, 61 + 22 * kRow + 5});
        EXPECT_EQ(tile_at_view_centre(), at_post) << c.mode;

        // The close button stands at the foot of this panel, 36 pixels in from its right edge.
        const Point close = c.corner + Point{37 * kPanelTile - 36, 27 * kPanelTile - 39};
        click_advisor_at(close - Point{0, 1});
        EXPECT_EQ(current_screen, ScreenId::Advisors) << c.mode;
        click_advisor_at(close);
        EXPECT_EQ(current_screen, ScreenId::City) << c.mode;
    }
    set_screen_geometry(width_before == 1024 ? SCREEN_1024X768 : width_before == 800 ? SCREEN_800X600 : SCREEN_640X480);
    setup_viewport();
    set_side_panel_x();
}

// A page without content draws nothing, and its help and close buttons stand where the last page's panel was.
TEST_F(AdvisorTest, APageWithoutContentKeepsTheButtonsOfTheLastPage) {
    constexpr int kFinancePage = 12, kColumns = 33, kRows = 27;
    settings.last_advisor_page = kFinancePage;
    current_screen = ScreenId::Advisors;
    draw_advisor_window();
    draw_advisor_window_buttons();
    const Point corner = advisor_page_corner({-30, 0});
    const Point close = {corner.x + kColumns * kPanelTile - 36, corner.y + kRows * kPanelTile - 39};
    for (const int empty_page : {3, 4, 5}) {
        settings.last_advisor_page = empty_page;
        current_screen = ScreenId::Advisors;
        mouse.x = close.x;
        mouse.y = close.y;
        clear_mouse_clicks();
        advisor_window_input();
        for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
            *edge = true;
            advisor_window_input();
            clear_mouse_clicks();
        }
        EXPECT_EQ(current_screen, ScreenId::City) << empty_page;
    }
}

// On the smallest screen a page lies over the side panel and can reach below the screen's foot: its close button
// stays on the screen, and a click on the page is the page's, not that of the panel's buttons under it.
TEST_F(AdvisorTest, OnTheSmallestScreenEveryPageCanBeClosed) {
    const int starting_mode = settings.screen_mode;
    switch_resolution(SCREEN_640X480);
    const struct {
        int page;
        Point offset;
        int columns, rows;
    } kCases[] = {{1, {-34, -30}, 32, 35}, {2, {-75, -28}, 37, 35}, {7, {-55, 50}, 35, 22},  {8, {-80, 50}, 36, 25},
                  {9, {-30, 0}, 32, 24},   {12, {-30, 0}, 33, 27},  {13, {-75, -28}, 37, 35}};
    for (const auto& c : kCases) {
        settings.last_advisor_page = c.page;
        current_screen = ScreenId::Advisors;
        const Point corner = advisor_page_corner(c.offset);
        EXPECT_GE(corner.x, 0);
        EXPECT_GE(corner.y, 0);
        const Point close = {corner.x + c.columns * kPanelTile - 36,
                             std::min(corner.y + c.rows * kPanelTile, screen_height) - 39};
        mouse.x = close.x + 12;
        mouse.y = close.y + 12;
        clear_mouse_clicks();
        advisor_window_input();
        for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
            *edge = true;
            advisor_window_input();
            clear_mouse_clicks();
        }
        EXPECT_EQ(current_screen, ScreenId::City) << c.page;
    }
    switch_resolution(starting_mode);
}

TEST_F(AdvisorTest, TheFoodPageHeadsEachFoodsProducersByTheirKindWhateverTheirCount) {
    const std::pair<int, std::string> cases[] = {
        {GOOD_WHEAT, "Wheat farms"}, {GOOD_GOAT_PRODUCE, "Dairies"}, {GOOD_URCHIN, "Urchin quays"}};
    for (const auto& [good, name] : cases) {
        EXPECT_EQ(text_get(TextGroup::FoodPage, food_producer_text(good)), name) << good;
    }
}

TEST_F(AdvisorTest, OnlyARequestThatIsDueOpensABox) {
    city.soldier_request_flag = 1;
    show_request_dialog(READINESS_NOT_DUE, 0);
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(city.soldier_request_flag, 1) << "a request that is not due touches nothing";
    show_request_dialog(READINESS_LACKS_GOODS, 0);
    EXPECT_EQ(current_screen, ScreenId::MessageBox);
    EXPECT_EQ(city.soldier_request_flag, 0);
}

}  // namespace
}  // namespace orvo
