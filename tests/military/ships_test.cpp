#include <algorithm>
#include <map>

#include "game/economy/walkers/walker_pass.h"
#include "game/figures/figure_actions.h"
#include "game/figures/ships/enemy_ships.h"
#include "game/figures/ships/flotsam.h"
#include "game/figures/ships/ship_searches.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/tile_chains.h"
#include "game/map/construction/tool.h"
#include "game/map/searches/search_result.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/lent_forces.h"
#include "game/myth/army/target_search.h"
#include "game/myth/army/war_footing.h"
#include "game/myth/behaviour/target_search.h"
#include "game/shell/app/city_screens.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/ui/military/military_input.h"
#include "tests/military/military_test.h"

namespace orvo {
namespace {

// The north of the map is sea, with a wharf on its shore.
class Ships : public MilitaryTest {
protected:
    static constexpr int kShore = 45;
    static constexpr TilePos kOpenSea{56, 12};

    void SetUp() override {
        MilitaryTest::SetUp();
        for_each_playable_tile([](int x, int y, int) {
            if (y < kShore) paint_water(x, y);
        });
        recompute_land_routes();
        recompute_ship_water_grid();
        scenario.river_entry.set({35, 30});
        scenario.river_exit.set({77, 30});
        scenario.invasion_points.set(kLandInvasionPoints, kOpenSea);
        scenario.disembark_points.set(0, {66, kShore - 2});
    }

    static Figure& launch(int x = 52) {
        const int id = building_create(BUILD_WARSHIP_WHARF, x, kShore - 1);
        buildings[id].state = BuildingState::InUse;
        buildings[id].employees = workers_needed(buildings[id]);
        Figure& ship = spawn(FIG_TRIREME, wharf_berth(id).value(), TRIREME_LAUNCHED);
        ship.agent_for = id;
        init_trireme_properties(ship.id());
        step_until([&] { return ship.action == TRIREME_HOLDING; });
        return ship;
    }

    static void send_fleet(int soldiers, int warships) {
        ScenarioEvent& event = add_invasion(soldiers, kLandInvasionPoints + 1);
        event.god = warships;
        spawn_army(soldiers, event.city, TARGET_FOOD, event.index);
    }
};

TEST_F(Ships, AWaterLineEndsAtTheShoreAndARetreatTakesTheLongestLine) {
    const TilePos at{56, 40};
    const WaterLine to_shore = probe_water_line(at, at + TilePos{0, 10});
    // The row along the shore is too shallow for ships.
    EXPECT_EQ(to_shore.end, (TilePos{56, kShore - 2}));
    EXPECT_EQ(to_shore.steps, kShore - 2 - at.y);
    EXPECT_EQ(probe_water_line(at, at).steps, 0);

    // Ten steps straight out to sea and ten on the diagonal reach as far: the later line is taken.
    const Figure& ship = spawn(FIG_TRIREME, at, TRIREME_HOLDING);
    EXPECT_EQ(ship_pick_open_water_point(ship.id(), {TilePos{0, 10}, TilePos{0, -10}, TilePos{10, -10}}),
              (TilePos{66, 30}));
}

TEST_F(Ships, ATriremeTurnsHomeAtFifteenPercentOfItsHull) {
    Figure& ship = launch();
    ship.full_hull = 100;
    for (const auto& [hull, action] : {std::pair{16, TRIREME_HOLDING}, {15, TRIREME_GOING_TO_REPAIR}}) {
        ship.action = TRIREME_HOLDING;
        ship.hull = hull;
        step_figures(1);
        EXPECT_EQ(ship.action, action) << hull;
    }
}

TEST_F(Ships, AWharfKeepsTheTriremeItNamesAndAMooredOneWaitsFiftyTicks) {
    Figure& first = launch();
    const int wharf = first.agent_for;
    Figure& second = spawn(FIG_TRIREME, wharf_berth(wharf).value(), TRIREME_LAUNCHED);
    second.agent_for = wharf;
    init_trireme_properties(second.id());
    step_figures(1);
    EXPECT_EQ(buildings[wharf].second_boat_slot, first.id());
    EXPECT_TRUE(second.is_free());

    first.action = TRIREME_LAUNCHED;
    first.action_timer = 0;
    EXPECT_EQ(step_until([&] { return first.action != TRIREME_LAUNCHED; }), 50);
}

TEST_F(Ships, TransportsLandTheirTroopsAndSailAway) {
    send_fleet(20, 0);
    EXPECT_EQ(military.enemy_transports, 3);
    step_until([] { return military.enemy_transports == 0; }, 10000);
    EXPECT_EQ(military.enemy_figures, 20);
    for (const Figure* soldier : all_of_type(FIG_ENEMY_INFANTRY)) EXPECT_GE(soldier->y, kShore);
}

TEST_F(Ships, ATransportLandsEachArmInCompaniesThatComeAshoreInTurn) {
    constexpr int kRowsPerKind = 6;
    const EnemyModel model = enemy_model;
    const auto share = [](EnemyUnit unit) -> int32_t& {
        return enemy_model[kInvaderKind * kRowsPerKind + static_cast<int>(unit)][PROP_ARMY_SHARE];
    };
    share(EnemyUnit::Infantry) = 50;
    share(EnemyUnit::Archer) = 25;
    share(EnemyUnit::Horseman) = 25;

    Figure& ship = spawn(FIG_ENEMY_TRANSPORT, scenario.disembark_points.at(0), TRANSPORT_LANDING);
    init_transport_combat(ship.id());
    ship.troops_aboard = 1;
    ship.troop_count = 40;
    ship.army_event = -1;
    ship.target_x = 66;
    ship.target_y = kShore + 3;
    current_figure = ship.id();
    figure_action_enemy_transport();
    enemy_model = model;

    // By the order in which they land: the companies' arms, sizes and waits.
    std::map<int, std::vector<int>> waits;
    for (const Figure* soldier : all_of_type(FIG_ENEMY_INFANTRY))
        waits[soldier->company].push_back(soldier->action_timer);
    for (const Figure* soldier : all_of_type(FIG_ENEMY_ARCHER))
        waits[soldier->company].push_back(soldier->action_timer);
    for (const Figure* soldier : all_of_type(FIG_ENEMY_HORSEMAN))
        waits[soldier->company].push_back(soldier->action_timer);
    std::vector<std::pair<int, std::size_t>> landed;
    for (const auto& [company, timers] : waits) landed.emplace_back(timers.front(), timers.size());
    std::ranges::sort(landed);
    EXPECT_EQ(landed, (std::vector<std::pair<int, std::size_t>>{{10, 10}, {50, 10}, {90, 10}, {130, 10}}));
    EXPECT_EQ(all_of_type(FIG_ENEMY_ARCHER).front()->action_timer, 90);
    EXPECT_EQ(ship.troops_aboard, 0);
    EXPECT_EQ(ship.action, TRANSPORT_WAITING);
    EXPECT_EQ(ship.action_timer, 170);
}

// The line towards the landing ends at the first tile that is no ship water, even when open sea lies beyond.
TEST_F(Ships, AWaitingTransportSailsStraightForItsLandingUntilTheWaterEnds) {
    constexpr int kIslet = 30;
    for (int x = 55; x <= 57; ++x) {
        for (int y = kIslet; y <= kIslet + 2; ++y) paint_dirt(x, y);
    }
    recompute_land_routes();
    recompute_ship_water_grid();
    constexpr TilePos kAnchorage{56, 20};
    constexpr TilePos kLanding{56, kShore + 3};
    ASSERT_GT(ship_order_target(kAnchorage, kLanding).tile.y, kIslet + 2);  // open sea beyond the islet

    Figure& ship = spawn(FIG_ENEMY_TRANSPORT, kAnchorage, TRANSPORT_WAITING);
    init_transport_combat(ship.id());
    ship.troops_aboard = 1;
    ship.action_timer = 1;
    ship.target_x = kLanding.x;
    ship.target_y = kLanding.y;
    current_figure = ship.id();
    figure_action_enemy_transport();
    EXPECT_EQ(ship.action, TRANSPORT_LANDING);
    EXPECT_EQ(ship.dest_x, kAnchorage.x);
    EXPECT_LT(ship.dest_y, kIslet);
    EXPECT_GT(ship.dest_y, kAnchorage.y);
    // Every tile of the way is ship water, and the next one is not.
    for (int y = kAnchorage.y; y <= ship.dest_y; ++y)
        EXPECT_NE(grids.ship_water[tile_index(56, y)], SHIP_NO_WATER) << y;
    EXPECT_EQ(grids.ship_water[tile_index(56, ship.dest_y + 1)], SHIP_NO_WATER);
}

TEST_F(Ships, AHuntingTriremeSinksATransport) {
    Figure& trireme = launch();
    send_fleet(8, 0);
    const Figure& transport = *all_of_type(FIG_ENEMY_TRANSPORT)[0];
    ship_start_hunting(trireme.id());
    step_until([&] { return transport.is_dying(); });
    EXPECT_EQ(transport.hull, 0);
}

TEST_F(Ships, WarshipsFightATriremeAndLeaveAfterFourMonths) {
    Figure& trireme = launch();
    calendar.month = 10;
    send_fleet(0, 3);
    step_until([&] { return trireme.is_free(); }, 20000);
    ASSERT_GT(military.enemy_warships, 0);
    for (Figure* ship : all_of_type(FIG_ENEMY_WARSHIP)) ship->ship_byte = 10;
    calendar.month = 2;
    step_until([] { return military.enemy_warships == 0; });
}

// A warship waits out of sight before it comes on: while it waits it does not shoot.
TEST_F(Ships, AWarshipWaitingOutOfSightHoldsItsFire) {
    const Figure& trireme = launch();
    send_fleet(0, 1);
    Figure& warship = *all_of_type(FIG_ENEMY_WARSHIP)[0];
    ASSERT_EQ(warship.ghost, 1);
    move_figure_to_tile(warship, trireme.tile() + TilePos{2, -2});
    warship.action_timer = 1000;
    step_figures(3 * figure_property(warship.id(), PROP_RELOAD) + 3);
    EXPECT_EQ(warship.action, WARSHIP_WAITING);
    EXPECT_TRUE(all_of_type(FIG_ENEMY_MISSILE).empty());
}

// Sent home, a trireme heads for open water beside its wharf; with the wharf gone it keeps the way it had, rather
// than one worked out from a cleared record.
TEST_F(Ships, ATriremeSentHomeMakesForItsWharfWhileThereIsOne) {
    Figure& trireme = launch();
    const TilePos berth = wharf_berth(trireme.agent_for).value();
    const TilePos out_at_sea = kOpenSea + TilePos{4, 0};
    trireme.set_destination(out_at_sea);
    order_trireme_home(trireme.id());
    EXPECT_EQ(trireme.destination(), berth);

    trireme.set_destination(out_at_sea);
    buildings[trireme.agent_for].state = BuildingState::Free;
    order_trireme_home(trireme.id());
    EXPECT_EQ(trireme.destination(), out_at_sea);
}

// The search for the nearest enemy warship passes over none but the dead and dying: one that waits unseen is found.
TEST_F(Ships, TheWarshipSearchFindsOneWaitingUnseen) {
    Figure& near = spawn(FIG_ENEMY_WARSHIP, kOpenSea + TilePos{3, 0});
    Figure& far = spawn(FIG_ENEMY_WARSHIP, kOpenSea + TilePos{6, 0});
    near.ghost = 1;
    EXPECT_EQ(find_enemy_warship_near(kOpenSea, 20), near.id());
    EXPECT_EQ(search_result_tile.pos(), near.tile()) << "the tile found is left for the caller";
    EXPECT_EQ(find_enemy_warship_near(kOpenSea, 3), 0) << "the reach must be below the greatest distance";
    EXPECT_EQ(search_result_tile.pos(), near.tile()) << "a search that finds nothing leaves it";
    near.start_dying();
    EXPECT_EQ(find_enemy_warship_near(kOpenSea, 20), far.id());
    EXPECT_EQ(find_enemy_near_tile(kOpenSea, 20, 0), far.id());
    EXPECT_EQ(search_result_tile.pos(), far.tile());
}

// The warship that stands on the landing place keeps it from being free; it still sails on to the exit from there.
TEST_F(Ships, ACruisingWarshipGoesFromTheLandingPlaceToTheExit) {
    const TilePos landing = scenario.disembark_points.at(0);
    for_each_tile(TileRect::around(landing.x, landing.y, 2),
                  [](int, int, int tile) { grids.ship_water[tile] = SHIP_OPEN_WATER; });
    for (const auto& [from, next] : {std::pair{scenario.river_entry.pos(), landing},
                                     {landing, scenario.river_exit.pos()},
                                     {TilePos{56, 20}, scenario.river_entry.pos()}}) {
        Figure& warship = spawn(FIG_ENEMY_WARSHIP, from, WARSHIP_CRUISING);
        init_warship_combat(warship.id());
        warship.ship_byte = static_cast<uint8_t>((calendar.month + 1) % kMonthsPerYear);
        warship.set_destination(from);
        warship.direction = MOVE_ARRIVED;
        current_figure = warship.id();
        figure_action_enemy_warship();
        EXPECT_EQ(warship.action, WARSHIP_CRUISING);
        EXPECT_LE(tile_distance(warship.destination(), next), 1) << from.x << "," << from.y;
        remove_figure(warship.id());
    }
}

TEST_F(Ships, ASinkingShipStaysSinking) {
    Figure& trireme = launch();
    send_fleet(0, 1);
    Figure& warship = *all_of_type(FIG_ENEMY_WARSHIP)[0];
    warship.hull = 1;
    warship.start_dying();
    calendar.month = (warship.ship_byte + 4) % kMonthsPerYear;
    city.war_footing = 1;
    trireme.start_dying();
    step_figures(100);
    EXPECT_TRUE(trireme.is_dying() && warship.is_dying());
}

// A ship whose hull has gone without a blow (its timer counting a pause, its oars mid-stroke) sinks from the start:
// the warship heels over before the splash, and the transport's sinking runs from its first frame.
TEST_F(Ships, AnEnemyShipWithNoHullLeftSinksFromTheStart) {
    send_fleet(8, 1);
    Figure& warship = *all_of_type(FIG_ENEMY_WARSHIP)[0];
    Figure& transport = *all_of_type(FIG_ENEMY_TRANSPORT)[0];
    ASSERT_EQ(view_orientation(), 0);
    for (Figure* ship : {&warship, &transport}) {
        ship->hull = 0;
        ship->action_timer = 60;
        ship->anim_frame = 3;
        ship->direction = DIR_E;
    }
    current_figure = warship.id();
    figure_action_enemy_warship();
    current_figure = transport.id();
    figure_action_enemy_transport();
    for (const Figure* ship : {&warship, &transport}) {
        EXPECT_TRUE(ship->is_dying()) << ship->type;
        EXPECT_EQ(ship->action_timer, 1) << ship->type;  // one tick of sinking
    }
    EXPECT_EQ(warship.image, first_image(ImageGroup::EnemyWarshipSink) + DIR_E);
    EXPECT_LE(transport.anim_frame, 1);  // 0 again, and one step on if the animation clock moved
    EXPECT_EQ(transport.image, sprite_group_frame_image(ImageGroup::EnemyTransportSink, transport.anim_frame, DIR_E));
}

TEST_F(Ships, ATriremeObeysUntilItIsCrippled) {
    Figure& ship = launch();
    order_trireme_move(ship.id(), {60, 25});
    step_until([&] { return ship.action == TRIREME_HOLDING; });
    EXPECT_EQ(ship.tile(), (TilePos{60, 25}));

    order_trireme_patrol(ship.id());
    step_until([&] { return ship.tile() == scenario.river_entry.pos(); });
    step_until([&] { return ship.tile() == scenario.river_exit.pos(); });

    ship.hull = ship.full_hull * 16 / 100;
    step_figures(1);
    EXPECT_EQ(ship.action, TRIREME_PATROLLING);
    ship.hull = ship.full_hull * 15 / 100;
    step_until([&] { return trireme_is_moored(ship.id()); });
    ship.hull = ship.full_hull;
    step_until([&] { return ship.action == TRIREME_HOLDING; });
}

// The ship page closes at a right click, but not while the game is paused; a ship that is gone closes it always.
TEST_F(Ships, TheShipPageClosesAtARightClickUnlessPaused) {
    Figure& ship = launch();
    const auto right_click = [] {
        clear_mouse_clicks();
        mouse.right_released = true;
        handle_figure_screen_input();
        clear_mouse_clicks();
    };
    open_screen(ScreenId::City);
    construction.mouse_tile = ship.grid_index;
    ASSERT_TRUE(select_unit_at_mouse());
    ASSERT_EQ(current_screen, ScreenId::CityFigureSelected);
    settings.game_paused = 1;
    right_click();
    EXPECT_EQ(current_screen, ScreenId::CityFigureSelected);
    settings.game_paused = 0;
    right_click();
    EXPECT_EQ(current_screen, ScreenId::City);

    construction.mouse_tile = ship.grid_index;
    ASSERT_TRUE(select_unit_at_mouse());
    settings.game_paused = 1;
    ship.state = FigureState::Free;
    handle_figure_screen_input();
    EXPECT_EQ(current_screen, ScreenId::City);
    settings.game_paused = 0;
    construction.mouse_tile = 0;
}

// While a building is chosen a press on the water is the building's: no trireme is picked until the choice is dropped.
TEST_F(Ships, NoTriremeIsPickedWhileABuildingIsChosen) {
    Figure& ship = launch();
    open_screen(ScreenId::City);
    construction.mouse_tile = ship.grid_index;
    construction.build_type = BUILD_ROAD;
    EXPECT_FALSE(select_unit_at_mouse());
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(selected_ship_figure(), 0);
    construction.build_type = 0;
    EXPECT_TRUE(select_unit_at_mouse());
    EXPECT_EQ(selected_ship_figure(), ship.id());
    construction.mouse_tile = 0;
}

// Without rowers it stays at its berth, even in a war with a whole hull and even with a broken one.
TEST_F(Ships, ATriremeWhoseRowersLeaveLiesUpThroughAWarWhateverItsHull) {
    Figure& ship = launch();
    city.war_footing = 1;
    military.enemy_figures = 20;
    buildings[ship.agent_for].employees = 0;
    step_until([&] { return ship.action == TRIREME_LAID_UP; });
    for (const int hull_percent : {100, 10}) {
        ship.hull = ship.full_hull * hull_percent / 100;
        for (int tick = 0; tick < 30; ++tick) {
            step_figures(1);
            ASSERT_EQ(ship.action, TRIREME_LAID_UP) << hull_percent << "% after " << tick << " ticks";
        }
    }
}

TEST_F(Ships, APatrolPassesOverAStationThatNoWayReaches) {
    for (int x = 68; x <= 72; ++x) {
        for (int y = 58; y <= 62; ++y) paint_water(x, y);
    }
    recompute_ship_water_grid();
    scenario.river_exit.set({70, 60});
    Figure& ship = launch();
    order_trireme_patrol(ship.id());
    step_until([&] { return ship.tile() == scenario.river_entry.pos(); });
    step_until([&] { return ship.ship_action == 2; });
    EXPECT_NE(ship.tile(), (TilePos{70, 60}));
}

TEST_F(Ships, ATriremeServesAbroadAndComesBack) {
    Figure& ship = launch();
    const int army = add_runtime_event(EVENT_REQUEST)->index;
    ship.dispatch_flag = 1;
    dispatch_forces(army);
    step_until([&] { return ship.ghost; });
    kill_share_of_army(45, army, 0);
    EXPECT_EQ(ship.hull, ship.full_hull - 100);
    release_companies(army);
    step_until([&] { return ship.action == TRIREME_HOLDING; });
    EXPECT_TRUE(trireme_is_moored(ship.id()));
}

// A ship abroad still serves its army: the end of war footing calls home only the ships that are here.
TEST_F(Ships, TheEndOfWarFootingLeavesAShipAbroadWithItsArmy) {
    Figure& away = launch();
    const int army = add_runtime_event(EVENT_REQUEST)->index;
    away.dispatch_flag = 1;
    dispatch_forces(army);
    step_until([&] { return away.ghost; });
    const ActionByte abroad = away.action;
    Figure& home = launch(62);
    ship_start_hunting(home.id());
    ASSERT_NE(home.action, TRIREME_HOLDING);

    city.war_footing = 1;
    war_footing_end();
    EXPECT_EQ(away.action, abroad);
    EXPECT_EQ(away.unit_number, army);
    EXPECT_GT(army_strength(army).ships, 0);
    step_until([&] { return home.action == TRIREME_HOLDING; });
    EXPECT_TRUE(trireme_is_moored(home.id()));
}

TEST_F(Ships, RowersSetATriremesPace) {
    const Figure& ship = launch();
    Building& wharf = buildings[ship.agent_for];
    const int attack = figure_property(ship.id(), PROP_ATTACK);
    wharf.employees = workers_needed(wharf) * 3 / 4;
    EXPECT_EQ(figure_property(ship.id(), PROP_ATTACK), attack / 2);
    wharf.employees = 1;
    EXPECT_EQ(figure_speed(ship.id()), 3);
}

TEST_F(Ships, AnOrderAshoreEndsOnTheLastOpenWater) {
    EXPECT_EQ(ship_order_target({60, 30}, {60, 60}).tile, (TilePos{60, kShore - 2}));
}

TEST_F(Ships, FlotsamDriftsDownAndStartsAgain) {
    scenario.river_flag = 1;
    spawn_flotsam(scenario.river_entry.pos(), true);
    spawn_flotsam(scenario.river_entry.pos(), true);
    ASSERT_EQ(count(FIG_FLOTSAM), 20);
    const Figure& piece = *all_of_type(FIG_FLOTSAM)[0];
    step_until([&] { return piece.tile() == scenario.river_exit.pos(); });
    EXPECT_NE(piece.image, 0);
    step_until([&] { return piece.tile() == scenario.river_entry.pos(); });
}

}  // namespace
}  // namespace orvo
