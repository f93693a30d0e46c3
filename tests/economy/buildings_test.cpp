#include <vector>

#include "game/economy/buildings/access.h"
#include "game/economy/buildings/desirability.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/industry.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/farms/farms.h"
#include "game/economy/farms/growers.h"
#include "game/economy/games.h"
#include "game/economy/sorted_node_pool.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/figures/trades/trade_actions.h"
#include "game/map/terrain/tile_images.h"
#include "game/myth/gods/god.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/sprite_groups.h"
#include "platform/headless/headless.h"
#include "tests/economy/economy_test.h"

namespace orvo {
namespace {

using Buildings = EconomyTest;

// Headers and types the game never builds have a blank row with no labour; the table's very last row is blank
// through and through.
TEST(BuildingTypeRows, HeadersAndUnusedTypesAreBlankWithNoLabour) {
    std::vector<int> blank{0, 1, 29, 30, 34, 38, 43, 47, 52, 67, 83, 99};
    for (int type = 137; type <= 144; ++type) blank.push_back(type);
    for (int type = 147; type <= 168; ++type) blank.push_back(type);
    for (int type = 170; type <= 197; ++type) blank.push_back(type);
    for (const int type : blank) {
        const BuildingTypeInfo& row = building_type_info(type);
        EXPECT_EQ(row.size, 0) << "type " << type;
        EXPECT_EQ(row.image_group, ImageGroup::None) << "type " << type;
        EXPECT_EQ(row.info_kind, 0) << "type " << type;
        EXPECT_EQ(row.labor_category, LABOR_NONE) << "type " << type;
    }
    const BuildingTypeInfo& last = building_type_info(BUILD_MAP_DISEMBARK_POINT);
    EXPECT_EQ(last.size, 0);
    EXPECT_EQ(last.labor_category, 0);
    EXPECT_EQ(last.info_kind, 0);
}

TEST_F(Buildings, ARunOfRecordsIsFreeThroughout) {
    for (int i = 0; i < 4; ++i) building_create(BUILD_FOUNTAIN1, 30 + 2 * i, kBelowStreet);
    building_delete(2);
    building_delete(3);
    EXPECT_EQ(building_create(BUILD_FOUNTAIN1, 40, kBelowStreet, 3), 5);
    EXPECT_EQ(building_create(BUILD_FOUNTAIN1, 40, kBelowStreet, 2), 2);
    EXPECT_EQ(building_create(BUILD_FOUNTAIN1, 40, kBelowStreet, 1, 4), 0);
}

TEST_F(Buildings, AHouseWithoutARoadIsGivenUpOnTheFifthDay) {
    const Building& house = place_house(40, BUILD_HOUSE2, 9, kStreet + 10);  // its first day
    for (int day = 2; day < 5; ++day) buildings_update_entry_connection();
    EXPECT_TRUE(house.in_use());
    buildings_update_entry_connection();
    EXPECT_EQ(house.state, BuildingState::Removed);
    EXPECT_EQ(city.population, 0);
    EXPECT_EQ(figures_of(FIG_VAGRANT).size(), 1u);
}

TEST_F(Buildings, AStorehouseBehindAMoatIsNoLongerJoinedToTheEntry) {
    constexpr int kYardY = kBelowStreet + 2;
    for (int y = kBelowStreet; y < kYardY; ++y) set_road_tile(41, y, true);  // a lane from the street
    const Building& storehouse = place(BUILD_STOREHOUSE, 40, kYardY);
    ASSERT_GT(storehouse.entry_distance, 0);
    for_each_tile(TileRect::square(39, kYardY - 1, 5), [](int x, int y, int) {
        if (x == 39 || x == 43 || y == kYardY - 1 || y == kYardY + 3) set_water_tile(x, y, true);
    });
    set_road_tile(41, kYardY - 1, false);
    recompute_land_routes();
    buildings_update_entry_connection();
    EXPECT_EQ(storehouse.entry_distance, 0);
    EXPECT_EQ(storehouse.road_tile(), TilePos{});
}

TEST_F(Buildings, AMapWithoutAnExitPointDestroysNothingForIt) {
    const Building& house = place_house(40, BUILD_HOUSE2, 9);
    scenario.exit_point.clear();
    for (int day = 0; day < 3; ++day) buildings_update_entry_connection();
    EXPECT_TRUE(house.in_use());
    EXPECT_GT(house.entry_distance, 0);
}

TEST_F(Buildings, AWallAcrossTheMapIsBreached) {
    for (int y = 0; y < kMapSide; ++y) {
        if (y == kStreet) set_road_tile(50, y, false);
        if (is_playable(50, y)) set_wall_tile(50, y, true);
    }
    const Building& fountain = place(BUILD_FOUNTAIN1, 70);
    connect();
    EXPECT_TRUE(fountain.in_use());
    EXPECT_GT(fountain.entry_distance, 0);
}

// Breaching a wall to reach the exit, and giving up the newest building for it, are news that wait in the log.
TEST_F(Buildings, TheWayReopenedToTheExitIsToldInTheLogWithoutOpening) {
    for (int y = 0; y < kMapSide; ++y) {
        if (y == kStreet) set_road_tile(50, y, false);
        if (is_playable(50, y)) set_wall_tile(50, y, true);
    }
    current_screen = ScreenId::City;
    const int logged = message_log.count;
    place(BUILD_FOUNTAIN1, 70);  // its day's pass finds the exit cut off
    ASSERT_EQ(message_log.count, logged + 1);
    EXPECT_EQ(message_log.entries[0].context.title_phrase, PHRASE_road_to_exit2_title);
    EXPECT_EQ(current_screen, ScreenId::City);

    buildings_destroy_newest();
    ASSERT_EQ(message_log.count, logged + 2);
    EXPECT_EQ(message_log.entries[0].context.title_phrase, PHRASE_road_exit_blocked_title);
    EXPECT_EQ(current_screen, ScreenId::City);
}

TEST_F(Buildings, HundredsOfRoadNetworksAllHaveAnIdAndAPavedSquareIsOne) {
    for_each_tile(TileRect::sized(36, 22, 40, 32), [](int x, int y, int) {
        if (x % 2 == 0 && y % 2 == 0) set_road_tile(x, y, true);
    });
    connect();
    EXPECT_EQ(grids.road_network[tile_index(74, 52)], 255);
    EXPECT_EQ(grids.road_network[tile_index(36, 22)], 1);

    int paved = 0;
    for_each_playable_tile([&](int, int, int tile) {
        grids.terrain[tile] = TERRAIN_ROAD;
        grids.movement_classes[tile] = MOVE_ROAD;
        ++paved;
    });
    road_networks_update();
    EXPECT_EQ(city.road_networks[0].size, paved);
}

TEST_F(Buildings, TheTenLargestRoadNetworksAreKeptAndARampJoinsTwoRoads) {
    for_each_playable_tile([](int, int, int tile) {
        grids.terrain[tile] = 0;
        grids.movement_classes[tile] = 0;
    });
    const int lengths[] = {2, 9, 3, 3, 7, 1, 4, 5, 6, 8, 10};
    for (int k = 0; k < std::ssize(lengths); ++k) {
        for (int x = 40; x < 40 + lengths[k]; ++x) {
            const int tile = tile_index(x, 20 + 2 * k);
            grids.terrain[tile] = TERRAIN_ROAD;
            grids.movement_classes[tile] = MOVE_ROAD;
        }
    }
    const int ramp = tile_index(44, 22);  // the middle of the run of nine
    grids.terrain[ramp] = 0;
    grids.movement_classes[ramp] = MOVE_RAMP_ROAD;
    road_networks_update();

    // Networks are numbered in the order found; of the two of size 3 the higher stays first.
    const std::pair<int, int> expected[] = {{11, 10}, {2, 9}, {10, 8}, {5, 7}, {9, 6},
                                            {8, 5},   {7, 4}, {3, 3},  {4, 3}, {1, 2}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(city.road_networks[i].id, expected[i].first) << i;
        EXPECT_EQ(city.road_networks[i].size, expected[i].second) << i;
    }
    EXPECT_EQ(grids.road_network[tile_index(48, 22)], grids.road_network[tile_index(40, 22)]);
}

TEST_F(Buildings, DesirabilityFadesRingByRingAndIsCapped) {
    spread_desirability_rect(50, 50, 52, 51, 8, 2, -3, 9);
    const int expected[] = {8, 5, 5, 2, 2, -1, 0};
    for (int ring = 1; ring <= 7; ++ring) EXPECT_EQ(grids.desirability[tile_index(52 + ring, 50)], expected[ring - 1]);
    spread_desirability_rect(50, 50, 52, 51, 99, 1, 0, 1);
    EXPECT_EQ(grids.desirability[tile_index(49, 49)], 100);
}

TEST_F(Buildings, AFireLeavesRuinsAndThenRubble) {
    Building& house = place_house(30, BUILD_HOUSE3, 20);
    building_set_on_fire(id(house), 0, false);
    for (int day = 0; day < 16 && house.type != BUILD_RUIN; ++day) buildings_burn_step();
    EXPECT_EQ(house.type, BUILD_RUIN);
    EXPECT_EQ(city.population, 0);
    run_days(34);
    EXPECT_EQ(highest_building_id, 0);
    for_each_tile(TileRect::square(30, kBelowStreet, 2), [](int, int, int tile) {
        EXPECT_EQ(grids.terrain[tile] & (TERRAIN_RUBBLE | TERRAIN_BUILDING), TERRAIN_RUBBLE);
    });
}

TEST_F(Buildings, ABuildingThatCatchesFireBurnsEachOfItsTilesOnce) {
    Building& house = place_house(30, BUILD_HOUSE3, 20);
    house.fire_risk = 999;
    for (int day = 0; day < 8 && !house.burning; ++day) buildings_fire_collapse_risk();
    ASSERT_TRUE(house.burning) << "its slot comes round once in eight days";
    EXPECT_EQ(figures_of(FIG_FIRE).size(), 4u) << "one fire on each tile of the 2 x 2 house";
    EXPECT_EQ(house.fire_risk, 0);
}

TEST_F(Buildings, TheDailyCountTellsStandingBuildingsFromWorkingOnes) {
    place_house(30, BUILD_HOUSE3, 20);
    place_house(34, BUILD_HOUSE3, 0);
    Building& farm = place(BUILD_WHEAT_FARM, 40);
    farm.employees = 0;
    place(BUILD_OIL_PRESS, 46);
    Building& theatre = place(BUILD_THEATRE, 52);
    theatre.show_days = 3;
    farm.show_days = 2;
    farm.second_countdown = 0;
    farm.third_countdown = 5;
    city_count_buildings();

    EXPECT_EQ(type_count[BUILD_HOUSE3], 2);
    EXPECT_EQ(type_active[BUILD_HOUSE3], 1) << "an empty house stands but does not count as lived in";
    EXPECT_EQ(type_count[BUILD_WHEAT_FARM], 1);
    EXPECT_EQ(type_active[BUILD_WHEAT_FARM], 0);
    EXPECT_EQ(good_producers[GOOD_WHEAT], 1);
    EXPECT_EQ(good_producers_active[GOOD_WHEAT], 0);
    EXPECT_EQ(good_producers_active[GOOD_OIL], 1);
    EXPECT_EQ(theatre.show_days, 2);
    EXPECT_EQ(farm.shows, 2) << "two of its countdowns were running";
    EXPECT_EQ(farm.show_days, 1);
    EXPECT_EQ(farm.third_countdown, 4);
}

TEST_F(Buildings, AFireFighterGoesToTheNearestUnattendedFireOrJoinsOneBesideHim) {
    Building* fires[3];
    for (int i = 0; i < 3; ++i) {
        fires[i] = &place_house(30 + 10 * i, BUILD_HOUSE3, 20);
        ASSERT_GT(fires[i]->entry_distance, 0);
        fires[i]->burning = 1;
    }
    buildings_burn_step();
    ASSERT_EQ(burning_list.count, 3);
    const auto nearest = [](int x) { return nearest_fire(x, kBelowStreet); };

    EXPECT_EQ(nearest(41), id(*fires[1]));
    fires[1]->burn_figure = 1;
    EXPECT_EQ(nearest(41), id(*fires[2])) << "nine tiles away, where the first is eleven";
    fires[0]->burn_figure = fires[2]->burn_figure = 1;
    EXPECT_EQ(nearest(42), id(*fires[1])) << "all are fought: he joins in two tiles away";
    EXPECT_EQ(nearest(43), 0);
    fires[1]->fire_cause = 1;
    EXPECT_EQ(nearest(41), 0) << "a fire with a cause is no one's to fight";
}

TEST_F(Buildings, AStorehouseFallsWithAllItsBays) {
    Building& store = place(BUILD_STOREHOUSE, 30);
    store.damage = 999;
    buildings_fire_collapse_risk();
    buildings_sweep_states();
    buildings_recount_highest();
    EXPECT_EQ(highest_building_id, 0);
    EXPECT_EQ(highest_storage_id, 0);
    EXPECT_TRUE(terrain_has(tile_index(32, kBelowStreet + 2), TERRAIN_RUBBLE));
}

// A fallen building's message opens the window only when the last one came more than 15 seconds before and the
// year's cooldown has run out; else it waits in the log. A cooldown that has run out restarts either way.
TEST_F(Buildings, AFallenBuildingIsShownAfterAQuietSpellAndOnceAYear) {
    constexpr int kCollapseSlot = 2;
    constexpr int kQuietMs = 15'000;
    constexpr int kCooldownMonths = 12;
    struct Step {
        int wait_ms;
        int cooldown;
        bool opens;
    };
    const Step steps[] = {
        {kQuietMs + 1, 0, true},
        {kQuietMs + 1, kCooldownMonths, false},  // quiet, but shown this year already
        {kQuietMs, 0, false},                    // too soon after the last; its time is not remembered
        {1, 0, true},                            // so this one comes 15,001 ms after that
    };
    int x = 30;
    for (const Step& step : steps) {
        Building& store = place(BUILD_STOREHOUSE, x);
        x += 6;
        store.damage = 999;
        current_screen = ScreenId::City;
        advice_state.cooldowns[kCollapseSlot] = step.cooldown;
        platform::headless::advance_clock(step.wait_ms);
        buildings_fire_collapse_risk();
        EXPECT_EQ(message_log.entries[0].context.title_phrase, PHRASE_collapsed_building_title) << step.wait_ms;
        EXPECT_EQ(current_screen, step.opens ? ScreenId::MessageWindow : ScreenId::City) << step.wait_ms;
        EXPECT_EQ(advice_state.cooldowns[kCollapseSlot], kCooldownMonths) << step.wait_ms;
    }
}

using Production = EconomyTest;

TEST_F(Production, AWorkshopAwayFromTheRoadHasNoAccessAndAPauseCostsItsDays) {
    const Building& winery = place(BUILD_WINERY, 30, kBelowStreet + 4);
    EXPECT_EQ(winery.road_adjacent, 0);
    EXPECT_EQ(winery.access, 0);

    Building& press = place(BUILD_OIL_PRESS, 40);
    EXPECT_EQ(press.road_adjacent, 1);
    EXPECT_EQ(press.access, 100);
    press.goods = 150;
    press.pause_days = 3;
    for (const int progress : {0, 0, 0, 10, 20}) {
        buildings_update_industry();
        EXPECT_EQ(press.progress, progress);
    }
}

TEST_F(Production, AGuildKeepsOneArtisanAndIsNotPointedOutForWantOfAccess) {
    Building& guild = place(BUILD_CONSTRUCTION_GUILD, 30);
    Building& fountain = place(BUILD_FOUNTAIN1, 40);
    guild.access = fountain.access = 0;
    walker_pass();
    EXPECT_EQ(guild.access_warning, 0);
    EXPECT_EQ(fountain.access_warning, kNoAccessWarning);
    ASSERT_EQ(figures_of(FIG_ARTISAN).size(), 1u) << "sent out, then sent away for want of monument work";
    EXPECT_EQ(figures_of(FIG_ARTISAN)[0]->ghost, 1);

    const int second = create_figure(kPlayerRuler, FIG_ARTISAN, 30, kStreet, 0, true);
    figures[second].agent_for = static_cast<std::int16_t>(id(guild));
    figures_of(FIG_ARTISAN)[0]->action = ArtisanAction::ToPart;
    figures_of(FIG_ARTISAN)[0]->ghost = 0;
    walker_pass();
    EXPECT_EQ(guild.figures_out, 2);
    EXPECT_EQ(figures[second].action, FigureAction::Dying);
    EXPECT_EQ(figures[second].ghost, 1);
}

TEST_F(Production, AWorkshopAtHalfStaffTakesSixtyFourDaysAndOneLoad) {
    Building& press = place(BUILD_OIL_PRESS, 30);
    press.employees /= 2;
    press.goods = 150;
    for (int day = 0; day < 64; ++day) {
        ASSERT_FALSE(industry_product_ready(id(press)));
        buildings_update_industry();
    }
    walker_pass();
    ASSERT_EQ(figures_of(FIG_CART).size(), 1u);
    EXPECT_EQ(figures_of(FIG_CART)[0]->kind, GOOD_OIL);
    EXPECT_EQ(press.goods, 50);
    buildings_update_industry();
    EXPECT_EQ(press.progress, 0);
}

TEST_F(Production, TheHarvestIsRoundedUpToLoadsAndWaitsWhileWalkersAreHalted) {
    Building& farm = place(BUILD_WHEAT_FARM, 30);
    farm.progress = kFullGrowth * 55 / 100;
    farm.blessing = 1;
    calendar.month = 6;
    farm_month_check();
    walker_ban_days[kCityWideWalkerBan] = 1;
    walker_pass();
    EXPECT_TRUE(figures_of(FIG_CART).empty());
    walker_ban_days[kCityWideWalkerBan] = 0;
    walker_pass();
    ASSERT_EQ(figures_of(FIG_CART).size(), 1u);
    EXPECT_EQ(figures_of(FIG_CART)[0]->amount, 750);  // 440, made 500, and half as much again
    EXPECT_EQ(farm.progress, 0);
}

TEST_F(Production, OlivesAreTendedPickedPressedAndStored) {
    for (int i = 0; i < 8; ++i) place_house(60 + 2 * i, BUILD_HOUSE2, 16);
    freeze_flag = true;
    place(BUILD_ORCHARD, 30);
    for (int i = 0; i < 4; ++i) place(BUILD_OLIVE_TREE, 30 + i, kStreet - 2);
    place(BUILD_OIL_PRESS, 34);
    place(BUILD_STOREHOUSE, 38);
    run_months(23);
    EXPECT_GE(city_stock_of_good(GOOD_OIL), 300);
    EXPECT_LE(city_stock_of_good(GOOD_OIL), 400);
}

TEST_F(Production, AnOrchardFullOfGrapesSendsItsPickersToTheOlivesOnly) {
    Building& orchard = place(BUILD_ORCHARD, 30);
    Building& vine = place(BUILD_GRAPEVINE, 31, kStreet - 2);
    Building& olive = place(BUILD_OLIVE_TREE, 36, kStreet - 2);
    for (Building* tree : {&vine, &olive}) {
        tree->harvest |= kRipeBit;
        tree->progress = kFullGrowth;
    }
    orchard.second_goods = 500;  // grapes
    orchard.spawn_counter = 1;
    EXPECT_TRUE(orchard_send_growers(id(orchard), 100));
    EXPECT_EQ(vine.agent, 0);
    ASSERT_NE(olive.agent, 0);
    EXPECT_EQ(figures[olive.agent].type, FIG_GROWER);
    EXPECT_EQ(orchard.figures_out, 1);
}

// The orchard at (30, below the street) reaches the tree to its west in 4 steps from its own tile and 5 from its
// road; the tree north of the street the other way round. The nearer by the orchard's own tile gets the first picker.
TEST_F(Production, PickersGoFirstToTheRipeTreeNearestTheOrchardItself) {
    Building& orchard = place(BUILD_ORCHARD, 30);
    Building& west = place(BUILD_OLIVE_TREE, 27);
    Building& north = place(BUILD_OLIVE_TREE, 30, kStreet - 3);
    for (Building* tree : {&west, &north}) {
        tree->harvest |= kRipeBit;
        tree->progress = kFullGrowth;
    }
    orchard.spawn_counter = 1;
    EXPECT_TRUE(orchard_send_growers(id(orchard), 100));
    ASSERT_NE(west.agent, 0);
    ASSERT_NE(north.agent, 0);
    EXPECT_EQ(figures[west.agent].action_timer, 30);
    EXPECT_EQ(figures[north.agent].action_timer, 40);
}

// An orchard whose corner is shut in by houses to its north and west still sends its pickers, by the way from its
// road.
TEST_F(Production, AnOrchardShutInAtItsCornerStillSendsPickers) {
    Building& orchard = place(BUILD_ORCHARD, 30, kStreet - 2);
    place(BUILD_HOUSE1, 30, kStreet - 3);
    place(BUILD_HOUSE1, 29, kStreet - 2);
    Building& tree = place(BUILD_OLIVE_TREE, 40, kStreet - 2);
    tree.harvest |= kRipeBit;
    tree.progress = kFullGrowth;
    orchard.spawn_counter = 1;
    EXPECT_TRUE(orchard_send_growers(id(orchard), 100));
    EXPECT_NE(tree.agent, 0);
}

TEST_F(Production, AFieldGrowsWithItsStaffAndATreeWithItsTending) {
    Building& farm = place(BUILD_WHEAT_FARM, 30);
    const int workers = workers_needed(farm);
    const struct {
        int employees, timer, daily;
    } fields[] = {{workers, 0, 10}, {workers / 2, 0, 5}, {0, 0, 0}, {workers, 3, 20}};
    for (const auto& c : fields) {
        farm.employees = static_cast<std::int16_t>(c.employees);
        farm.farm_timer = static_cast<std::uint8_t>(c.timer);
        farm.progress = 100;
        farm_grow(id(farm));
        EXPECT_EQ(farm.progress, 100 + c.daily) << c.employees << " at work";
    }

    Building& vine = place(BUILD_GRAPEVINE, 40, kStreet - 2);
    const struct { int tending, daily; } trees[] = {{160, 19}, {81, 19}, {80, 8}, {1, 8}, {0, 0}};
    for (const auto& c : trees) {
        vine.harvest = static_cast<std::uint16_t>(c.tending);
        vine.progress = 100;
        farm_grow(id(vine));
        EXPECT_EQ(vine.progress, 100 + c.daily) << "tended for " << c.tending << " days more";
    }
    vine.progress = kFullGrowth - 5;
    vine.harvest = 160;
    farm_grow(id(vine));
    EXPECT_EQ(vine.progress, kFullGrowth);
    walker_ban_days[BUILD_GRAPEVINE] = 1;
    farm_grow(id(vine));
    EXPECT_EQ(vine.progress, 0) << "a curse withers the fruit";
}

// Meadow shows its richness in twelve stages; a farm standing on it keeps its own picture, also when a loaded game
// brings the whole map's meadow up to date.
TEST_F(Production, MeadowShowsHowRichItIsAndAFarmOnItKeepsItsPicture) {
    for_each_tile({40, kBelowStreet, 60, kStreet + 20},
                  [](int, int, int tile) { grids.terrain[tile] |= TERRAIN_MEADOW; });
    const Building& farm = place(BUILD_WHEAT_FARM, 44);
    ASSERT_TRUE(terrain_has(farm.tile_index, TERRAIN_MEADOW));
    const int farm_picture = grids.terrain_image[farm.tile_index];
    const int deep = tile_index(52, kStreet + 12);  // meadow four rings all round
    const int bare = tile_index(52, kStreet - 3);

    refresh_meadow_fertility_rect(0, 0, map_width - 1, map_height - 1, false);
    EXPECT_EQ(grids.terrain_image[deep], first_image(ImageGroup::Meadow) + 11);
    EXPECT_EQ(grids.meadow_level[deep], 99);  // (11 + 1) x 99 / 12
    EXPECT_EQ(grids.meadow_level[bare], 0);
    EXPECT_EQ(grids.terrain_image[farm.tile_index], farm_picture);
    EXPECT_GT(grids.meadow_level[farm.tile_index], 0) << "the field is as fertile as the meadow under it";

    refresh_meadow_fertility_all();
    EXPECT_EQ(grids.terrain_image[farm.tile_index], farm_picture);
}

TEST_F(Production, RipeFruitThatIsNotPickedByItsSeasonsEndIsLost) {
    Building& olive = place(BUILD_OLIVE_TREE, 30, kStreet - 2);
    Building& vine = place(BUILD_GRAPEVINE, 32, kStreet - 2);
    for (Building* tree : {&olive, &vine}) {
        tree->harvest = kRipeBit | 40;
        tree->progress = kFullGrowth;
    }
    for (const int month : {1, 2}) {
        calendar.month = month;
        orchard_season_end();
    }
    EXPECT_EQ(olive.harvest, 40) << "the olives fall at the end of the third month";
    EXPECT_EQ(olive.progress, 0);
    EXPECT_EQ(vine.harvest, kRipeBit | 40) << "grapes hang on to the year's end";
    calendar.month = 11;
    orchard_season_end();
    EXPECT_EQ(vine.progress, 0);
}

TEST_F(Production, ARanchBreedsUpToSixHorsesAndLosesThemToHunger) {
    Building& ranch = place(BUILD_HORSE_RANCH, 30, kStreet + 2);
    set_road_tile(30, kBelowStreet, true);
    connect();
    ranch.goods = 800;
    for (int day = 0; day < 10; ++day) walker_pass();
    EXPECT_EQ(figures_of(FIG_HORSE).size(), 6u);
    EXPECT_EQ(ranch.goods, 500);
    ranch.goods = 0;
    calendar.day = kLastDayOfMonth;
    walker_pass();
    EXPECT_EQ(ranch.figures_out, 4);

    // Half the staff keeps three, however long the others take to leave.
    calendar.day = 0;
    ranch.employees = static_cast<std::int16_t>((ranch.employees + 1) / 2);
    for (int day = 0; day < 5; ++day) walker_pass();
    EXPECT_EQ(std::ranges::count_if(figures_of(FIG_HORSE), [](const Figure* horse) { return !horse->is_dying(); }), 3);
}

TEST_F(Production, TheGamesTakeTurnsAndNeedTheirBuildings) {
    type_active[BUILD_STADIUM] = 1;
    const struct {
        int year, month;
        GamesKind kind;
        bool can_take_part;
    } cases[] = {{2101, 7, GAMES_PHILOSOPHY, false}, {2103, 8, GAMES_GREAT, true}, {-2, 0, GAMES_ATHLETICS, true}};
    for (const auto& c : cases) {
        calendar.year = c.year;
        calendar.month = c.month;
        EXPECT_EQ(games_current_kind(), c.kind);
        EXPECT_EQ(games_can_be_held(), c.can_take_part);
    }
    coverage_ratings.athlete = 100;
    EXPECT_EQ(games_score(GAMES_ATHLETICS), 30);
    EXPECT_EQ(games_score(GAMES_GREAT), 14);
}

// The great games call their disciplines in turn, college, gymnasium, stadium, drama school, whatever the order in
// which the buildings were put up.
TEST_F(Production, ContestantsSetOutDisciplineByDiscipline) {
    place(BUILD_STADIUM, 30);
    place(BUILD_GYMNASIUM, 50);
    place(BUILD_COLLEGE, 60);
    calendar.year = 2100;
    calendar.month = 5;
    games_spawn_competitors();
    std::vector<int> disciplines;
    for (const Figure& figure : all_figures()) {
        if (figure.is_alive() && figure.type == FIG_CONTESTANT) disciplines.push_back(figure.kind);
    }
    EXPECT_EQ(disciplines, (std::vector<int>{BUILD_COLLEGE, BUILD_GYMNASIUM, BUILD_STADIUM}));
}

TEST_F(Production, AGreatGamesHolderThatWinsAgainIsRewardedTwiceAndOneThatLosesIsNoLongerHolder) {
    const auto add_city = [](int index, WorldCityStatus status) -> WorldCity& {
        WorldCity& place = world_cities[index];
        make_default_foreign_city(place);
        place.used = place.shown = 1;
        place.index = static_cast<std::uint8_t>(index);
        place.status = status;
        place.favour = 40;
        return place;
    };
    const WorldCity& ally = add_city(1, STATUS_ALLY);
    const WorldCity& vassal = add_city(2, STATUS_VASSAL);
    calendar.year = 2100;  // the great games' year
    calendar.month = 7;
    city.sentiment = 50;

    games.holder = 1;
    games.outcome = GAMES_WON;
    games_results();
    // The holder's 20 first, then 15 from an ally and 20 from a city of the realm for the great games.
    EXPECT_EQ(ally.favour, 40 + 20 + 15);
    EXPECT_EQ(vassal.favour, 40 + 20 + 20);
    EXPECT_EQ(city.sentiment, 65);
    EXPECT_EQ(games.holder, 1);

    games.outcome = GAMES_GOOD_SHOWING;
    games_results();
    EXPECT_EQ(ally.favour, 75);
    EXPECT_EQ(games.holder, 0);
}

TEST(SortedNodePoolTest, EqualKeysFollowTheLastInsertionAndAFullPoolStays) {
    SortedNodePool pool;
    int value = 0;
    for (const int key : {5, 5, 3, 5}) pool.insert(key, value++);
    std::vector<int> order;
    for (const auto& node : pool.nodes()) order.push_back(node.value);
    EXPECT_EQ(order, (std::vector{2, 3, 0, 1}));

    while (value < 1000) pool.insert(9, value++);
    pool.insert(0, -1);
    EXPECT_EQ(pool.size(), SortedNodePool::kCapacity);
    EXPECT_EQ(pool.nodes().front().key, 3);
}

}  // namespace
}  // namespace orvo
