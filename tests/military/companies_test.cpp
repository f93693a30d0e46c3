#include <set>
#include <vector>
#include "game/economy/people/labor.h"
#include "game/figures/military/soldier_steps.h"
#include "game/map/routes/breadth_first.h"
#include "game/myth/army/army_split.h"
#include "game/myth/army/arriving_armies.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/lent_forces.h"
#include "game/myth/army/rally_points.h"
#include "game/myth/army/war_footing.h"
#include "game/myth/gods/god.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/model_files.h"
#include "tests/military/military_test.h"

namespace orvo {
namespace {

using Sizes = std::vector<int>;
using Companies = MilitaryTest;

TEST_F(Companies, TheLevyFollowsTheRecruits) {
    build_palace();
    levy(12, 3, 8);
    EXPECT_EQ(company_sizes(kPlayerCompanies, FIG_HOPLITE), (Sizes{8, 4}));
    EXPECT_EQ(soldier_count_of_type(FIG_HOPLITE), 15);
    EXPECT_EQ(soldier_count_of_type(FIG_RABBLE), 23);

    // The freed slot goes to the rabble at once, and must not take the dismissed hoplites with it.
    levy(6, 3, 16);
    EXPECT_EQ(company_sizes(kPlayerCompanies, FIG_HOPLITE), Sizes{6});
    EXPECT_EQ(company_sizes(kPlayerCompanies, FIG_RABBLE), (Sizes{8, 8}));
    EXPECT_EQ(count(FIG_HOPLITE), 6);

    levy(400);
    EXPECT_EQ(military.player_companies, 20);
    city.palace_present = 0;
    levy(400);
    EXPECT_EQ(military.player_figures + count(FIG_STANDARD), 0);
}

TEST_F(Companies, AnEstateArmsAsManyAsItsStoreAllows) {
    Building& estate = buildings[1];
    estate.type = BUILD_ELITE_HOUSE4;
    estate.pop = 1000;
    estate.store[SLOT_ARMOUR] = 3;
    for (const auto& [horses, horsemen] : {std::pair{0, 0}, {2, 2}, {9, 3}}) {
        estate.store[SLOT_HORSES] = horses;
        EXPECT_EQ(house_horseman_recruits(1), horsemen);
        EXPECT_EQ(house_hoplite_recruits(1), 3 - horsemen);
    }
}

TEST_F(Companies, MarchOutFormUpAndGoHome) {
    build_palace();
    levy(16);
    ASSERT_TRUE(order_company_out(kField, 1));
    ASSERT_TRUE(order_company_out(kField, 2));
    EXPECT_EQ(companies[2].ordered_tile(), (kField + TilePos{0, -3})) << "the first place is taken";
    company_form_square(1);
    fight_until([] { return all_members(1, SOLDIER_HOLDING); });
    for_each_member(companies[1], [](const Figure& soldier) {
        EXPECT_FALSE(soldier.ghost);
        EXPECT_EQ(soldier.tile(), kField + formation_offset(companies[1].formation, soldier.company_slot));
    });

    settings.game_paused = 1;
    EXPECT_FALSE(order_company_move({50, 40}, 1));
    settings.game_paused = 0;
    EXPECT_FALSE(order_company_move({-5, 300}, 1));

    order_company_return(1);
    fight_until([] { return companies[1].at_home; });
    EXPECT_EQ(companies[1].member_count, 8);
}

// The soldiers' way to an attack or home is sought from where the company stands, not from where a soldier is.
TEST_F(Companies, AttackAndReturnOrdersAreJudgedFromTheCompanysPlace) {
    build_palace();
    levy(8);
    ASSERT_TRUE(order_company_out(kField, 1));
    company_form_square(1);
    fight_until([] { return all_members(1, SOLDIER_HOLDING); });
    constexpr TilePos kIsland{90, 90};
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (dx != 0 || dy != 0) paint_water(kIsland.x + dx, kIsland.y + dy);
        }
    }
    recompute_land_routes();
    const TilePos target = kField + TilePos{6, 0};

    companies[1].set_position(kIsland);
    EXPECT_FALSE(order_company_attack_tile(target, 1));
    order_company_return(1);
    EXPECT_TRUE(all_members(1, SOLDIER_HOLDING)) << "no way home from the island";

    companies[1].in_field = 1;
    companies[1].set_position(kField);
    EXPECT_TRUE(order_company_attack_tile(target, 1));
}

TEST_F(Companies, TheFallbackPlacesSpiralOutOverSixRings) {
    Figure soldier{};
    std::set<std::pair<int, int>> seen;
    for (int place = 1; place <= 168; ++place) {
        soldier.formation_flag = place;
        seen.insert({formation_place(soldier, {}).x, formation_place(soldier, {}).y});
    }
    EXPECT_EQ(seen.size(), 168u);
    for (const auto& [place, offset] :
         {std::pair{1, TilePos{0, -1}}, {2, {1, -1}}, {4, {1, 1}}, {8, {-1, -1}}, {9, {0, -2}}, {168, {-1, -6}}}) {
        soldier.formation_flag = place;
        EXPECT_EQ(formation_place(soldier, {}), offset) << place;
    }
}

TEST_F(Companies, ASoldierWhosePlaceIsOffTheLandTriesEachPlaceOfTheSpiralOnceAndIsThenGivenUp) {
    build_palace();
    levy(8);
    ASSERT_TRUE(order_company_out(kField, 1));
    company_form_square(1);
    fight_until([] { return all_members(1, SOLDIER_HOLDING); });
    companies[1].set_ordered_tile({1, 1});  // a corner of the square map, beyond its playable diamond
    Figure& soldier = *find_member(companies[1], [](const Figure&) { return true; });
    soldier.action = SOLDIER_GOING_TO_PLACE;
    soldier.formation_pos = SOLDIER_HOLDING;
    step_figures(1);
    EXPECT_EQ(soldier.formation_flag, 1);
    step_figures(167);
    EXPECT_EQ(soldier.formation_flag, 168);
    EXPECT_EQ(soldier.state, FigureState::Alive);
    step_figures(1);
    EXPECT_NE(soldier.state, FigureState::Alive);
}

TEST_F(Companies, ASoldierThatCannotReachItsFoeLetsItGoAndTriesTheNextPlace) {
    build_palace();
    levy(8);
    ASSERT_TRUE(order_company_out(kField, 1));
    company_form_square(1);
    fight_until([] { return all_members(1, SOLDIER_HOLDING); });
    Figure& soldier = *find_member(companies[1], [](const Figure&) { return true; });
    const TilePos foe_at = soldier.tile() + TilePos{2, 0};
    const int foe = create_figure(kPlayerRuler, FIG_ENEMY_INFANTRY, foe_at.x, foe_at.y, 0, true);
    grids.movement_classes[tile_index(foe_at)] = 0;  // nobody can walk there
    soldier.action = SOLDIER_FIGHTING;
    soldier.target = foe;
    soldier.anim_frame = 5;
    EXPECT_FALSE(soldier_engage_step(soldier, figure_property(soldier.id(), PROP_SPEED)));
    EXPECT_EQ(soldier.target, 0);
    EXPECT_EQ(soldier.formation_flag, 1);
    EXPECT_EQ(soldier.anim_frame, 0);
}

TEST_F(Companies, EachKindOfSoldierComesFromItsOwnKindOfHouse) {
    // The house that the ring search reaches next, and whom it can send.
    const struct {
        BuildingType type;
        int armour, horses;
        bool rabble, hoplite, horseman;
    } cases[] = {
        {BUILD_HOUSE1, 0, 0, false, false, false},  // too poor to spare anyone
        {BUILD_HOUSE5, 0, 0, true, false, false},
        {BUILD_ELITE_HOUSE2, 1, 0, false, true, false},
        {BUILD_ELITE_HOUSE2, 0, 0, false, false, false},
        {BUILD_ELITE_HOUSE4, 1, 1, false, false, true},  // his one suit of armour rides
        {BUILD_ELITE_HOUSE4, 2, 1, false, true, true},
        {BUILD_ELITE_HOUSE4, 1, 0, false, true, false},
    };
    build_palace();
    const int palace = city.palace_id;
    Building& house = build(BUILD_HOUSE1, 40);
    house.access = 1;
    const int id = building_id_of(house);
    Figure& soldier = figures[create_figure(kPlayerRuler, FIG_RABBLE, 40, kStreet, 0, true)];
    for (const auto& c : cases) {
        house.type = c.type;
        house.pop = 10;
        house.store[SLOT_ARMOUR] = static_cast<std::int16_t>(c.armour);
        house.store[SLOT_HORSES] = static_cast<std::int16_t>(c.horses);
        for (const auto& [type, expected] :
             {std::pair{FIG_RABBLE, c.rabble}, {FIG_HOPLITE, c.hoplite}, {FIG_HORSEMAN, c.horseman}}) {
            soldier.type = type;
            EXPECT_EQ(find_recruit_house(soldier.id()), expected ? id : palace) << c.type << " " << type;
        }
    }
    house.pop = 0;
    soldier.type = FIG_RABBLE;
    house.type = BUILD_HOUSE5;
    EXPECT_EQ(find_recruit_house(soldier.id()), palace) << "an empty house sends nobody";
}

TEST_F(Companies, ACompanyWhoseFortNoLongerNamesItLosesItsMenAtOnceAndThenItsStandard) {
    build_palace();
    levy(8);
    ASSERT_EQ(companies[1].member_count, 8);
    buildings[companies[1].home_building].company_slot = 0;
    step_figures(1);
    for (const std::int16_t member : companies[1].members) {
        if (member) {
            EXPECT_NE(figures[member].state, FigureState::Alive);
        }
    }
    step_figures(1);
    recount_companies();  // as the city's day does
    step_figures(1);
    EXPECT_FALSE(companies[1].in_use);
}

TEST_F(Companies, LowMoraleRoutsACompanyUntilPeace) {
    build_palace();
    levy(16);
    order_company_out(kField, 1);
    fight_for(600);
    city.months_without_invasion = 0;
    companies[1].morale = kLowMorale;
    companies[2].morale = 50;
    fight_until([] { return !companies[1].commandable; });
    EXPECT_EQ(companies[2].morale, 47) << "the shock is felt once";
    fight_until([] { return companies[1].at_home; });
    EXPECT_EQ(companies[1].member_count, 8);

    city.months_without_invasion = city.months_to_invasion = 2;
    step_figures(1);
    EXPECT_TRUE(companies[1].commandable);
    EXPECT_GT(companies[1].morale, 90);
}

TEST_F(Companies, InPeaceACompanyInTheFieldGainsAPointEvery26TicksAndItsStandardShowsEveryFifth) {
    build_palace();
    levy(8);
    ASSERT_TRUE(order_company_out(kField, 1));
    fight_for(600);
    Company& company = companies[1];
    ASSERT_TRUE(company.in_field);
    const Figure& standard = figures[company.standard];
    city.months_without_invasion = city.months_to_invasion = 2;
    company.morale = 50;
    step_until([&] { return company.morale == 51; });
    const int image_at_51 = standard.image;
    EXPECT_EQ(step_until([&] { return company.morale == 52; }), 26);
    EXPECT_EQ(standard.image, image_at_51);
    step_until([&] { return company.morale == 55; });
    EXPECT_EQ(standard.image, image_at_51 - 1);

    city.months_to_invasion = 1;
    step_figures(100);
    EXPECT_EQ(company.morale, 55) << "nothing is gained while an invasion is near";

    // An empty transport is no invasion; a warship is.
    city.months_to_invasion = 2;
    military.enemy_figures = military.enemy_transports = 1;
    step_until([&] { return company.morale == 56; });
    military.enemy_transports = 0;
    military.enemy_warships = 1;
    step_figures(100);
    EXPECT_EQ(company.morale, 56) << "nothing is gained while an enemy warship is about";
}

TEST(ArmySplit, NoCompanyOutgrowsItsSlots) {
    using Split = std::array<int, 3>;
    for (const auto& [soldiers, sizes] : {std::pair{8, Split{8, 0, 0}},
                                          {9, {5, 4, 0}},
                                          {17, {7, 5, 5}},
                                          {22, {8, 7, 7}},
                                          {23, {8, 8, 7}},
                                          {150, {8, 8, 8}}}) {
        EXPECT_EQ(split_into_companies(soldiers), sizes) << soldiers;
    }
}

TEST_F(Companies, AnInvasionComesByTheNextPointThatTheMapHas) {
    scenario.invasion_points.clear();
    scenario.invasion_points.set(0, {10, 10});
    scenario.invasion_points.set(2, {20, 10});
    scenario.invasion_points.set(11, {30, 0});
    const std::tuple<int, bool, int> cases[] = {{1, false, 0}, {2, false, 2},  {4, false, 0},
                                                {9, true, 11}, {12, true, 11}, {13, true, 11}};
    for (const auto& [point, by_sea, index] : cases) EXPECT_EQ(choose_invasion_point(point, by_sea), index) << point;
    scenario.invasion_points.clear(11);
    EXPECT_EQ(choose_invasion_point(10, true), 8) << "the last one tried";
}

// Code 8 is any land point; only codes from 9 on come by sea.
TEST_F(Companies, TheMonthsForecastLooksForCodeEightOnLandAndForNineOnAtSea) {
    constexpr int kSeaPoint = kLandInvasionPoints + 1;
    scenario.invasion_points.set(2, {20, 10});
    scenario.invasion_points.set(kSeaPoint, {30, 0});
    calendar.year = scenario.start_year;
    for (const auto& [code, points] : {std::pair{8, std::set<int>{0, 2}}, {10, {kSeaPoint}}}) {
        ScenarioEvent& invasion = add_invasion(20, code);
        invasion.start_month = 1;
        invasion.months_allowed = 6;
        calendar.month = 3;
        calendar.day = kLastDayOfMonth;
        calendar.tick = kTicksPerDay - 1;
        simulation_tick();
        ASSERT_EQ(calendar.day, 0);
        EXPECT_TRUE(points.contains(city.forecast_invasion_point)) << code << ": " << city.forecast_invasion_point;
        EXPECT_EQ(city.months_to_invasion, 3) << code;
        invasion.flags |= EVENT_FLAG_TRIGGERED_ONLY;  // out of the next forecast
    }
}

TEST_F(Companies, AlliesArriveTakeOrdersAndLeaveWhenRecalled) {
    ScenarioEvent& help = *add_runtime_event(EVENT_REQUEST_GRANTED);
    help.city = kAlly;
    world_cities[kAlly].picture = kInvaderKind;
    spawn_arriving_army(200, help.index);
    EXPECT_EQ(company_sizes(kAlliedCompanies, FIG_HOPLITE), (Sizes{8, 8, 8}));
    fight_for(600);
    EXPECT_EQ(military.player_figures, 24 + 24 + 22);
    EXPECT_TRUE(order_company_move({30, 50}, kAlliedCompanies.first));

    recall_arriving_army(kAlly);
    fight_until([] { return count(FIG_STANDARD) == 0; });
    EXPECT_NE(help.state, kEventFinished) << "they left, and were not defeated";
}

// Allies who find no way back to where they came from leave all the same.
TEST_F(Companies, RecalledAlliesWithNoWayToTheEntryStillLeave) {
    ScenarioEvent& help = *add_runtime_event(EVENT_REQUEST_GRANTED);
    help.city = kAlly;
    world_cities[kAlly].picture = kInvaderKind;
    spawn_arriving_army(24, help.index);
    fight_for(600);
    constexpr TilePos kIsland{90, 90};
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) paint_water(kIsland.x + dx, kIsland.y + dy);
    }
    recompute_land_routes();
    scenario.entry_point.set(kIsland);

    recall_arriving_army(kAlly);
    fight_until([] { return count(FIG_STANDARD) == 0; });
}

TEST_F(Companies, GuardiansLiveInTheirSanctuary) {
    const int root =
        building_create(BUILD_LARGE_SANC_ARES, 60, kStreet + 1, monument_layout_part_count(BUILD_LARGE_SANC_ARES));
    monument_create(60, kStreet + 1, root);
    buildings_sweep_states();
    recompute_land_routes();
    sanctuary_guardians_create(root);
    fight_for(200);
    EXPECT_EQ(company_sizes(kAresGuardians, FIG_HOPLITE), (Sizes{8, 8}));
    EXPECT_EQ(sum_military_strength().total, 32);

    ASSERT_TRUE(order_company_out(kField, kAresGuardians.first));
    fight_for(600);
    order_company_return(kAresGuardians.first);
    fight_until([] { return companies[kAresGuardians.first].at_home; });
    EXPECT_EQ(count(FIG_HOPLITE), 16);
}

TEST_F(Companies, TroopsGoAbroadAndTheSurvivorsComeHome) {
    build_palace();
    levy(8, 8);
    const int wolves = create_enemy_company(FIG_WOLF, FORMATION_DEN, 0, kField);
    companies[wolves].pack_kind = PACK_WOLVES;
    const int army = add_runtime_event(EVENT_REQUEST)->index;
    companies[1].available = companies[2].available = 1;
    dispatch_forces(army);
    EXPECT_EQ(army_strength(army).total, 24);
    fight_until([] { return all_members(1, SOLDIER_ABROAD) && all_members(2, SOLDIER_ABROAD); });
    EXPECT_EQ(sum_military_strength().total, 0);

    EXPECT_FALSE(kill_share_of_army(50, army, 0));
    fight_for(60);
    release_companies(army);
    fight_until([] { return companies[1].at_home && companies[2].at_home; });
    EXPECT_EQ(count(FIG_HOPLITE), 4);
    EXPECT_EQ(count(FIG_HORSEMAN), 4);
    EXPECT_FALSE(companies[wolves].is_lent());
}

TEST_F(Companies, WarFootingMeetsTheEnemyHalfWayAndGivesThePrioritiesBack) {
    build_palace();
    update_rally_points();
    for (const int military_priority : {2, kHighestLaborPriority}) {
        levy(8);
        const int priorities[kSharedLaborRows] = {5, 1, 2, 3, 4, 0, 5, military_priority};
        for (int row = 0; row < kSharedLaborRows; ++row) city.labor_rows[row].priority = priorities[row];
        city.saved_priorities.fill(0);
        city.forecast_invasion_point = 0;
        war_footing_begin();
        war_footing_begin();
        EXPECT_EQ(city.labor_rows[7].priority, kHighestLaborPriority);
        EXPECT_TRUE(companies[1].in_field);
        EXPECT_NEAR(companies[1].ordered_y, (kInvasionPoint.y + kStreet) / 2, 4);
        EXPECT_EQ(selected_companies.count, 1);
        EXPECT_TRUE(companies[1].selected);

        war_footing_end();
        EXPECT_EQ(selected_companies.count, 0);
        for (int row = 0; row < kSharedLaborRows; ++row) EXPECT_EQ(city.labor_rows[row].priority, priorities[row]);
        EXPECT_FALSE(companies[1].in_field);
    }
}

TEST_F(Companies, WarFootingMeetsAFleetOnTheBeachWhereTheMapMarksNoPointAtSea) {
    build_palace();
    levy(8);
    constexpr TilePos kBeach{70, 30};
    scenario.disembark_points.set(0, kBeach);
    city.forecast_invasion_point = kLandInvasionPoints + 3;  // the search found no point at sea
    ASSERT_FALSE(scenario.invasion_points.is_set(city.forecast_invasion_point));
    war_footing_begin();
    EXPECT_EQ(city.sea_alert, 1);
    ASSERT_TRUE(companies[1].in_field);
    EXPECT_NEAR(companies[1].ordered_x, kBeach.x, 2);
    EXPECT_NEAR(companies[1].ordered_y, kBeach.y, 2);
    war_footing_end();

    scenario.disembark_points.clear(0);
    war_footing_begin();
    EXPECT_FALSE(companies[1].in_field) << "no beach and no point: no march";
    EXPECT_TRUE(companies[1].selected);
}

// The way back from the target follows falling distances, prefers the step towards the start on a tie, and gives
// the tile half way along; a way of 500 steps or more gives none.
TEST_F(Companies, ARouteMidpointIsHalfWayAlongTheFallingDistances) {
    const auto lay_way = [](const std::vector<TilePos>& way) {
        grids.route_distance.fill(0);
        for (std::size_t i = 0; i < way.size(); ++i) grids.route_distance[tile_index(way[i])] = static_cast<int>(i) + 1;
        route_queue.has_strays = true;  // laid by hand, so the next search clears the whole grid
    };
    constexpr int kRow = 50;
    std::vector<TilePos> row;
    for (int x = 10; x <= 20; ++x) row.push_back({x, kRow});
    lay_way(row);
    // Ten steps back from (20, 50) reach (10, 50); the middle of the ten recorded tiles is the sixth, (14, 50).
    EXPECT_EQ(route_midpoint(kDirectionCount, {10, kRow}, {20, kRow}), tile_index({14, kRow}));
    EXPECT_EQ(route_midpoint(kDirectionCount, {10, kRow}, {20, kRow + 2}), 0);  // the target was not reached
    // One step back, with a side tile as near as the start and looked at first: the step towards the start wins.
    grids.route_distance[tile_index({10, kRow + 1})] = 1;
    EXPECT_EQ(route_midpoint(kDirectionCount, {10, kRow}, {11, kRow}), tile_index({10, kRow}));

    // Rows two apart, joined at alternate ends, so that no step can cut across.
    const auto snake = [](int rows) {
        std::vector<TilePos> way;
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < 200; ++i) way.push_back({r % 2 ? 204 - i : 5 + i, 10 + 2 * r});
            if (r + 1 < rows) way.push_back({r % 2 ? 5 : 204, 11 + 2 * r});
        }
        return way;
    };
    for (const auto& [rows, found] : {std::pair{2, true}, std::pair{3, false}}) {
        const std::vector<TilePos> way = snake(rows);
        lay_way(way);
        EXPECT_EQ(route_midpoint(kDirectionCount, way.front(), way.back()) != 0, found) << rows;
    }
}

TEST_F(Companies, EverySoldierAtHomeOrAwayIsSixWorkersFewer) {
    build_palace();
    place(BUILD_HOUSE1, {30, kStreet + 1});
    Building& house = buildings[grids.building_id[tile_index(30, kStreet + 1)]];
    ASSERT_TRUE(house.is_house);
    house.pop = 300;
    settings.difficulty = DIFFICULTY_NORMAL;  // 40 percent of the people work at a wage of 30 and middling health
    city.wage = 30;
    city.health = 50;
    const auto workforce = [] {
        labor_force_update();
        return city.workforce;
    };
    EXPECT_EQ(workforce(), 120);
    levy(8);
    EXPECT_EQ(workforce(), 120 - 6 * 8) << "at home";
    ASSERT_TRUE(companies[1].at_home);
    ASSERT_TRUE(order_company_out(kField, 1));
    fight_for(100);
    ASSERT_FALSE(companies[1].at_home);
    EXPECT_EQ(workforce(), 120 - 6 * 8) << "in the field";
}

TEST_F(Companies, PropertiesComeFromTheModelsWithTheirCapsAndModifiers) {
    const FigureModel figures_before = figure_model;
    const EnemyModel enemies_before = enemy_model;
    // An enemy kind beyond the last reads the last kind's rows and is set back in its company.
    const int invaders = create_enemy_company(FIG_ENEMY_INFANTRY, FORMATION_CLUSTER, 0, kField);
    Figure& infantry = spawn(FIG_ENEMY_INFANTRY, kField);
    infantry.company = invaders;
    companies[invaders].enemy_kind = 7;
    enemy_model[5 * 6][PROP_ATTACK] = 33;
    EXPECT_EQ(figure_property(infantry.id(), PROP_ATTACK), 33);
    EXPECT_EQ(companies[invaders].enemy_kind, 5);
    // So is that of any other company that a figure is read through.
    Figure& guard = spawn(FIG_HOPLITE, kField);
    guard.company = 1;
    companies[1].in_use = 1;
    companies[1].enemy_kind = 7;
    figure_property(guard.id(), PROP_ATTACK);
    EXPECT_EQ(companies[1].enemy_kind, 5);

    // Defences stop at 19, with or without Athena's help.
    const Figure& hoplite = spawn(FIG_HOPLITE, kField);
    figure_model[FIG_HOPLITE][PROP_DEFENCE] = 25;
    figure_model[FIG_HOPLITE][PROP_RANGED_DEFENCE] = 18;
    EXPECT_EQ(figure_property(hoplite.id(), PROP_DEFENCE), 19);
    EXPECT_EQ(figure_property(hoplite.id(), PROP_RANGED_DEFENCE), 18);

    // A god fights as a hostile one only while its record's first byte is 1.
    Figure& god = spawn(FIG_GOD, kField);
    god.kind = GOD_ARES;
    for (const auto& [hostile, combat_class] : {std::pair(1, 10), std::pair(0, 9), std::pair(2, 9)}) {
        gods[GOD_ARES].hostile = static_cast<std::uint8_t>(hostile);
        EXPECT_EQ(figure_property(god.id(), PROP_COMBAT_CLASS), combat_class) << hostile;
    }
    figure_model = figures_before;
    enemy_model = enemies_before;
}

TEST_F(Companies, FormationOrdersTakeTheirCodeFromTheFacingAndItsAxis) {
    struct Case {
        void (*order)(int);
        int soldier_type;
        bool line;
        int facing;
        Formation code;
        SoldierAction action;
    };
    const Case cases[] = {
        {company_form_square, FIG_HOPLITE, false, DIR_N, FORMATION_RANKS_NORTH, SOLDIER_HOLDING},
        {company_form_square, FIG_RABBLE, false, DIR_S, FORMATION_RANKS_SOUTH, SOLDIER_HOLDING},
        {company_form_line, FIG_HORSEMAN, true, DIR_E, FORMATION_RANKS_EAST, SOLDIER_ATTACKING},
        {company_form_line, FIG_HOPLITE, true, DIR_W, FORMATION_RANKS_WEST, SOLDIER_ATTACKING},
        {company_set_formation, FIG_RABBLE, false, DIR_N, FORMATION_RANKS_NORTH, SOLDIER_SKIRMISHING},
        {company_set_formation, FIG_HOPLITE, true, DIR_E, FORMATION_WEDGE_EAST, SOLDIER_SKIRMISHING},
        {company_set_formation, FIG_HOPLITE, true, DIR_W, FORMATION_WEDGE_WEST, SOLDIER_SKIRMISHING},
        {company_set_formation, FIG_HOPLITE, false, DIR_N, FORMATION_WEDGE_SOUTH, SOLDIER_SKIRMISHING},
        {company_set_formation, FIG_HOPLITE, false, DIR_S, FORMATION_WEDGE_NORTH, SOLDIER_SKIRMISHING},
    };
    constexpr int kAllied = 21;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soldier_type << " facing " << c.facing);
        SetUp();
        Company& company = companies[kAllied];
        raise_friendly_company(company, c.soldier_type, FORMATION_CLUSTER, 0, kField);
        company.line_formation = c.line;
        company.formation_variant = static_cast<std::uint8_t>(c.facing);
        company.morale = kLowMorale;  // a shaken company is warned, and obeys all the same
        Figure& resting = spawn(static_cast<FigureType>(c.soldier_type), kField, SOLDIER_AT_REST);
        Figure& walking = spawn(static_cast<FigureType>(c.soldier_type), kField, SOLDIER_GOING_TO_PLACE);
        company_enlist(company, resting);
        company_enlist(company, walking);
        c.order(kAllied);
        EXPECT_EQ(company.formation, c.code);
        EXPECT_EQ(resting.action, c.action);
        EXPECT_EQ(walking.action, SOLDIER_GOING_TO_PLACE);
        EXPECT_EQ(walking.formation_pos, c.action);
    }
}

// Ranks turn 1, 16, 17, 2 and wedges 12, 13, 14, 15; other formations stay. The axis turns at every step, whatever the
// formation.
TEST_F(Companies, ATurnStepsRanksAndWedgesAroundAndTurnsTheAxisOfEveryCompany) {
    const struct {
        Formation from, to;
    } cases[] = {{FORMATION_RANKS_NORTH, FORMATION_RANKS_WEST}, {FORMATION_RANKS_WEST, FORMATION_RANKS_SOUTH},
                 {FORMATION_RANKS_SOUTH, FORMATION_RANKS_EAST}, {FORMATION_RANKS_EAST, FORMATION_RANKS_NORTH},
                 {FORMATION_WEDGE_EAST, FORMATION_WEDGE_NORTH}, {FORMATION_WEDGE_SOUTH, FORMATION_WEDGE_EAST},
                 {FORMATION_CLUSTER, FORMATION_CLUSTER},        {FORMATION_MOVING_CLUSTER, FORMATION_MOVING_CLUSTER},
                 {FORMATION_ENGAGED, FORMATION_ENGAGED}};
    Company& company = companies[1];
    company.in_use = 1;
    for (const auto& c : cases) {
        company.formation = c.from;
        company.line_formation = 0;
        company_turn(1);
        EXPECT_EQ(company.formation, c.to) << int{c.from};
        EXPECT_EQ(company.line_formation, 1) << int{c.from};
        company_turn(1);
        EXPECT_EQ(company.line_formation, 0) << int{c.from};
    }
}

TEST_F(Companies, TheLeaderIsTheFirstMemberWhoIsNotDying) {
    constexpr int kAllied = 21;
    Company& company = companies[kAllied];
    raise_friendly_company(company, FIG_HOPLITE, FORMATION_RANKS_NORTH, 0, kField);
    Figure& first = spawn(FIG_HOPLITE, kField, SOLDIER_AT_REST);
    Figure& second = spawn(FIG_HOPLITE, kField, SOLDIER_AT_REST);
    company_enlist(company, first);
    company_enlist(company, second);
    EXPECT_EQ(figure_company_leader(second.id()), first.id());
    first.start_dying();
    EXPECT_EQ(figure_company_leader(first.id()), second.id());
    EXPECT_TRUE(is_company_leader(second.id()));
    second.start_dying();
    EXPECT_EQ(figure_company_leader(second.id()), 0);
    const Figure& loner = spawn(FIG_HOPLITE, kField);
    EXPECT_EQ(figure_company_leader(loner.id()), loner.id());
}

// A member slot that names a figure of another company, its id having been given out again, counts as empty.
TEST_F(Companies, ASlotWhoseFigureServesElsewhereIsPassedOverForTheLead) {
    constexpr int kAllied = 21;
    Company& company = companies[kAllied];
    raise_friendly_company(company, FIG_HOPLITE, FORMATION_RANKS_NORTH, 0, kField);
    Figure& first = spawn(FIG_HOPLITE, kField, SOLDIER_AT_REST);
    Figure& second = spawn(FIG_HOPLITE, kField, SOLDIER_AT_REST);
    company_enlist(company, first);
    company_enlist(company, second);
    first.company = 0;
    EXPECT_EQ(figure_company_leader(second.id()), second.id());
    EXPECT_EQ(company_first_live_member(kAllied), second.id());
}

// The loss goes by the soldiers left after a fresh count, which is taken even when the fallen had no company.
TEST_F(Companies, AFallenSoldiersCompanyLosesMoraleByTheSoldiersLeft) {
    build_palace();
    levy(8);
    Company& company = companies[1];
    company.morale = 50;
    company_morale_loss(1);
    EXPECT_EQ(company.morale, 45);
    for (int slot = 0; slot < 5; ++slot) remove_figure(company.members[slot]);
    company_morale_loss(1);
    EXPECT_EQ(company.morale, 15);
    EXPECT_EQ(company.member_count, 3);

    remove_figure(company.members[0]);
    company_morale_loss(0);
    EXPECT_EQ(company.member_count, 2);
    EXPECT_EQ(military.player_soldiers, 2);
    EXPECT_EQ(company.morale, 15);
}

// The pass leaves alone what it cannot rely on: a morale counter stays at its top instead of wrapping round to "in
// good heart", a company with no one left keeps its position, and an emptied enemy company whose army id is no
// event's is cleared without marking any event.
TEST_F(Companies, TheCompanyPassHoldsWhereItsRecordsRunOut) {
    build_palace();
    levy(8);
    Company& player = companies[1];
    player.morale = 50;

    ScenarioEvent& invasion = add_invasion(8);
    invasion.active = 1;
    const int shaken = create_enemy_company(FIG_ENEMY_INFANTRY, FORMATION_CLUSTER, 0, kInvasionPoint);
    spawn(FIG_ENEMY_INFANTRY, kInvasionPoint).company = static_cast<std::int16_t>(shaken);
    companies[shaken].army_event = static_cast<std::int16_t>(invasion.index);
    companies[shaken].morale = 5;
    companies[shaken].recalled = UINT8_MAX;
    const int emptied = create_enemy_company(FIG_ENEMY_INFANTRY, FORMATION_CLUSTER, 0, kInvasionPoint);
    companies[emptied].army_event = 5000;

    for (int pass = 0; pass < 2; ++pass) {
        update_companies(false);
        EXPECT_EQ(companies[shaken].recalled, UINT8_MAX) << pass;
        EXPECT_EQ(player.morale, 50) << "the shock is not felt again, pass " << pass;
    }
    EXPECT_FALSE(companies[emptied].in_use);
    EXPECT_EQ(invasion.active, 1);

    player.in_field = 1;
    player.halt_timer = 0;
    player.set_position(kField);
    for (int slot = 0; slot < kCompanySize; ++slot) {
        if (player.members[slot] > 0) remove_figure(player.members[slot]);
    }
    count_player_companies();
    EXPECT_EQ(player.position(), kField);
}

TEST_F(Companies, AnAlliedArmyIsSplitByItsCitysMixIntoCompaniesOfHoplitesRabbleAndHorsemen) {
    const EnemyModel before = enemy_model;
    constexpr int kKind = 2;
    enemy_model[kKind * 6 + 1][PROP_ARMY_SHARE] = 30;  // archers, who come as rabble
    enemy_model[kKind * 6 + 2][PROP_ARMY_SHARE] = 20;
    ScenarioEvent& help = *add_runtime_event(EVENT_REQUEST_GRANTED);
    help.city = kAlly;
    world_cities[kAlly].picture = kKind;
    spawn_arriving_army(20, help.index);
    EXPECT_EQ(company_sizes(kAlliedCompanies, FIG_HOPLITE), (Sizes{5, 5}));
    EXPECT_EQ(company_sizes(kAlliedCompanies, FIG_RABBLE), (Sizes{6}));
    EXPECT_EQ(company_sizes(kAlliedCompanies, FIG_HORSEMAN), (Sizes{4}));
    for_each_company(kAlliedCompanies, [](const Company& company) {
        EXPECT_EQ(company.morale, kMaxMorale);
        EXPECT_TRUE(company.in_field);
        for_each_member(company, [](const Figure& soldier) { EXPECT_EQ(soldier.action, SOLDIER_HOLDING); });
    });
    enemy_model = before;
}

}  // namespace
}  // namespace orvo
