#include "game/figures/combat.h"
#include "game/figures/figure_actions.h"
#include "game/figures/military/enemy_soldier.h"
#include "game/figures/military/soldier_steps.h"
#include "game/figures/military/wall_guards.h"
#include "game/figures/tile_chains.h"
#include "game/map/searches/search_result.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/army/invasion/army_presence.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/invasion/invasion_ai.h"
#include "game/myth/army/target_search.h"
#include "game/myth/behaviour/target_search.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/save/saved_games.h"
#include "tests/military/military_test.h"

namespace orvo {
namespace {

using Sizes = std::vector<int>;

class Battle : public MilitaryTest {
protected:
    static ScenarioEvent& invade(SoldierNumbers numbers, TilePos tile = kInvasionPoint) {
        ScenarioEvent& event = add_invasion(0);
        event.active = 1;
        EXPECT_EQ(place_army_companies(kInvaderKind, numbers, tile, TARGET_FOOD, event.index), tile_index(tile));
        return event;
    }

    static Building& man_a_tower(Figure*& guard, Figure*& ballista);

    static void deploy(AttackMode mode, TilePos tile = kField) {
        for_each_company(kPlayerCompanies, [&](Company& company) {
            company.morale = kMaxMorale;
            company.attack_mode = mode;
            order_company_out(tile, company_id_of(company));
            company_repeat_formation(company_id_of(company));
        });
    }
};

TEST_F(Battle, TheLargestArmyFitsItsCompanies) {
    const ScenarioEvent& event = add_invasion(500);
    EXPECT_EQ(spawn_army(event.amount, 1, TARGET_FOOD, event.index), tile_index(kInvasionPoint));
    EXPECT_EQ(company_sizes(kEnemyCompanies, FIG_ENEMY_INFANTRY), (Sizes{8, 8, 8}));
    EXPECT_EQ(company_sizes(kEnemyCompanies, FIG_ENEMY_HORSEMAN), (Sizes{8, 7, 7}));
    EXPECT_EQ(world_cities[kRival].army_steps, 1);

    paint_trees(kInvasionPoint.x, kInvasionPoint.y);
    EXPECT_EQ(spawn_army(8, 1, TARGET_FOOD, event.index), -1);
}

TEST_F(Battle, UnopposedInvadersRazeThePalaceAndThenLeave) {
    build_palace();
    const ScenarioEvent& event = invade({.infantry = 8, .archers = 8, .horsemen = 8});
    const int palace = city.palace_id;
    fight_until([&] {
        buildings_sweep_states();
        return buildings[palace].type != BUILD_PALACE;
    });
    EXPECT_EQ(city.palace_attacker, kRival);
    fight_until([] { return military.enemy_figures == 0; });
    recount_companies();
    EXPECT_FALSE(event.active);
}

TEST_F(Battle, AStrongerArmyWinsInEveryFormation) {
    for (const AttackMode mode : {ATTACK_MODE_HOLD, ATTACK_MODE_FIGHT, ATTACK_MODE_SPECIAL}) {
        SCOPED_TRACE(mode);
        SetUp();
        build_palace();
        levy(24, 8, 16);
        deploy(mode);
        invade({.infantry = 12, .archers = 6, .horsemen = 4});
        fight_until([] { return count(FIG_ENEMY_INFANTRY) + count(FIG_ENEMY_HORSEMAN) == 0; });
        // Archers keep their distance, and someone has to go after them.
        for (const Figure* archer : all_of_type(FIG_ENEMY_ARCHER)) deploy(ATTACK_MODE_FIGHT, archer->tile());
        fight_until([] { return military.enemy_figures == 0; });
        EXPECT_TRUE(buildings[city.palace_id].in_use());
        EXPECT_GT(military.player_figures, 24);
    }
}

TEST_F(Battle, AWeakDefenceIsBroken) {
    build_palace();
    levy(0, 0, 8);
    deploy(ATTACK_MODE_HOLD);
    city.months_without_invasion = 0;
    invade({.infantry = 16, .archers = 8});
    fight_until([] { return !companies[1].commandable; });
    EXPECT_GT(military.enemy_figures, 16);
}

TEST_F(Battle, ASavedBattleGoesOn) {
    build_palace();
    levy(24);
    deploy(ATTACK_MODE_FIGHT);
    invade({.infantry = 12, .archers = 4});
    fight_until([] { return company_in_combat(1) || company_in_combat(2) || company_in_combat(3); });
    const int enemies = military.enemy_figures;
    ASSERT_EQ(save_game_file("Save\\battle.sav", true), FileResult::Ok);
    SetUp();
    ASSERT_EQ(load_saved_game("Save\\battle.sav", true), FileResult::Ok);
    EXPECT_EQ(military.enemy_figures, enemies);
    fight_until([] { return military.enemy_figures == 0; });
    EXPECT_GT(count(FIG_HOPLITE), 12);
}

TEST_F(Battle, AnArmyWhoseEventIsGoneDies) {
    invade({.infantry = 8}).kind = EVENT_NONE;
    fight_until([] { return military.enemy_figures == 0; }, 200);
}

TEST_F(Battle, AnInvadersMoodChoosesItsFormation) {
    invade({.infantry = 8}, kField);
    const int id = kEnemyCompanies.first;
    Company& company = companies[id];
    struct Row {
        int line, variant;
        Formation ranks, wedge;
    };
    const Row rows[] = {{0, 0, FORMATION_RANKS_NORTH, FORMATION_WEDGE_SOUTH},
                        {0, 3, FORMATION_RANKS_SOUTH, FORMATION_WEDGE_NORTH},
                        {1, 2, FORMATION_RANKS_EAST, FORMATION_WEDGE_EAST},
                        {1, 0, FORMATION_RANKS_WEST, FORMATION_WEDGE_WEST}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line * 10 + row.variant);
        company.line_formation = row.line;
        company.formation_variant = row.variant;

        company.morale = 0;
        company.engaged_timer = 3;
        ASSERT_TRUE(company_try_waver(id));
        EXPECT_EQ(company.attack_mode, ATTACK_MODE_HOLD);
        EXPECT_EQ(company.decision_timer, 6);
        EXPECT_EQ(company.engaged_timer, 0);
        EXPECT_EQ(company.formation, row.ranks);
        EXPECT_FALSE(company_try_engage(id));

        company.morale = kMaxMorale;
        EXPECT_FALSE(company_try_waver(id));
        ASSERT_TRUE(company_try_engage(id));
        EXPECT_EQ(company.attack_mode, ATTACK_MODE_FIGHT);
        EXPECT_EQ(company.decision_timer, 4);

        int draws = 0;
        while (!company_try_charge(id)) ASSERT_LT(++draws, 1000);
        EXPECT_EQ(company.attack_mode, ATTACK_MODE_SPECIAL);
        EXPECT_EQ(company.decision_timer, 6);
        EXPECT_EQ(company.formation, row.wedge);
    }
}

TEST_F(Battle, WithNoDefendersTheInvadersCombatTimersStop) {
    invade({.infantry = 8}, kField);
    Company& company = companies[kEnemyCompanies.first];
    company.engaged_timer = company.halt_timer = company.follow_timer = 5;
    enemy_company_step(kEnemyCompanies.first);
    EXPECT_EQ(company.engaged_timer + company.halt_timer + company.follow_timer, 0);
}

TEST_F(Battle, AnArcherWhoseShotWasCutShortShootsAgain) {
    invade({.archers = 1}, kField);
    Figure& archer = figures[companies[kEnemyCompanies.first].members[0]];
    spawn(FIG_HOPLITE, kField + TilePos{2, 0});
    archer.ghost = 0;
    archer.action = INVADER_REGROUPING;
    archer.action_timer = 10;
    archer.fight_timer = 50;  // an order took him from his bow in mid-shot
    for (int tick = 0; tick < 100 && archer.action != INVADER_SHOOTING; ++tick) figure_action_enemy_soldier(archer);
    EXPECT_EQ(archer.action, INVADER_SHOOTING);
}

TEST_F(Battle, InvadersAimAtAStorehousesOwnBayOrStayPut) {
    invade({.infantry = 1}, kField);
    Company& company = companies[kEnemyCompanies.first];
    EXPECT_FALSE(choose_target_building(kEnemyCompanies.first));
    EXPECT_EQ(company.target_tile(), kField);

    const Building& storehouse = build(BUILD_STOREHOUSE, 50);
    company.target_preference = TARGET_INDUSTRY;
    choose_target_building(kEnemyCompanies.first);
    EXPECT_EQ(company.target_building, storehouse.next_part);
}

TEST_F(Battle, OnlyAnUndisturbedArmyMakesStraightForThePalace) {
    build_palace();
    const Building& granary = build(BUILD_GRANARY, 70);
    invade({.infantry = 1}, kField);
    const int id = kEnemyCompanies.first;
    Company& company = companies[id];
    company.target_preference = TARGET_FOOD;  // the granary heads the row, the palace is not in it

    EXPECT_TRUE(choose_target_building(id));
    EXPECT_EQ(company.target_building, city.palace_id);
    EXPECT_EQ(company.target_tile(), buildings[city.palace_id].pos());

    company.engaged_timer = 3;
    EXPECT_TRUE(choose_target_building(id));
    EXPECT_EQ(company.target_building, building_id_of(granary));
    company.engaged_timer = 0;
    company.follow_timer = 2;
    EXPECT_TRUE(choose_target_building(id));
    EXPECT_EQ(company.target_building, building_id_of(granary));
}

TEST_F(Battle, AnArmyGathersForAMonthAndThenMarchesPausesAndRalliesInTurn) {
    build(BUILD_GRANARY, 70);
    ScenarioEvent& invasion = invade({.infantry = 8}, kField);
    const int id = kEnemyCompanies.first;
    Company& company = companies[id];
    company.target_preference = TARGET_FOOD;
    company.decision_timer = 200;  // no change of mood meanwhile
    company.pass_count = 0;
    enemy_company_step(id);
    EXPECT_EQ(company.march_timer, 4);

    // The drum keeps the beat: with no defenders in sight the first wave rallies 1, marches 10 and pauses 1.
    company.formation = FORMATION_DRUM_MARCH;
    company.pass_count = 40;
    company.march_timer = 1;
    company.pause_timer = company.rally_timer = 0;
    struct Timers {
        int march, pause, rally;
        bool stands;
    };
    for (const Timers expected :
         {Timers{0, 1, 0, true}, Timers{0, 0, 1, true}, Timers{10, 0, 0, false}, Timers{9, 0, 0, false}}) {
        invasion.lead_company = invasion.companies_seen = 0;  // a new pass, which it leads
        enemy_company_step(id);
        EXPECT_EQ(company.march_timer, expected.march);
        EXPECT_EQ(company.pause_timer, expected.pause);
        EXPECT_EQ(company.rally_timer, expected.rally);
        EXPECT_EQ(company.target_tile() == company.position(), expected.stands);
    }
}

TEST_F(Battle, PresenceCountsDoublyUnderASoldierAndWrapsPastTheTop) {
    army_presence.fill(0);
    spawn(FIG_HOPLITE, kField);
    for (int layer = 0; layer < 3; ++layer) mark_army_presence(kField, 1, 100);
    EXPECT_EQ(army_presence[tile_index(kField)], 3 * 102 % 256);
    EXPECT_EQ(army_presence[tile_index(kField + TilePos{1, -1})], 300 % 256);
    EXPECT_EQ(army_presence[tile_index(kField + TilePos{2, 0})], 0);
    mark_army_presence({0, 0}, 2, 1);
    EXPECT_EQ(army_presence[tile_index(0, 0)], 1);
}

TEST_F(Battle, ArchersTakeANearerFighterOverACivilianAndSpareCiviliansInADefendedCity) {
    invade({.archers = 1}, kField);
    Figure& archer = figures[companies[kEnemyCompanies.first].members[0]];
    archer.ghost = 0;
    const int priest = spawn(FIG_PRIEST, kField + TilePos{2, 0}).id();  // counts as 2 + 5
    Figure& hoplite = spawn(FIG_HOPLITE, kField + TilePos{0, 8});
    military.player_figures = 1;
    EXPECT_EQ(archer_find_target(archer.id(), 10), priest);  // the hoplite matters more but is not nearer
    move_figure_to_tile(hoplite, kField + TilePos{0, 6});
    EXPECT_EQ(archer_find_target(archer.id(), 10), hoplite.id());
    EXPECT_EQ(search_result_tile.pos(), hoplite.tile());
    EXPECT_EQ(archer_find_target(archer.id(), 6), 0);  // nearer than the range, or not at all
    move_figure_to_tile(hoplite, kField + TilePos{0, 8});
    military.player_figures = 4;
    EXPECT_EQ(archer_find_target(archer.id(), 10), hoplite.id());
}

// A horseman charges an enemy at hand; a second one close by presses him, and the fifth such check makes his company
// fall back.
TEST_F(Battle, AHorsemanChargesOneEnemyAndIsPressedOnlyByTwo) {
    build_palace();
    levy(0, 8);
    ASSERT_EQ(companies[1].soldier_type, FIG_HORSEMAN);
    ASSERT_TRUE(order_company_out(kField, 1));
    company_form_square(1);
    Figure& rider = *company_member(companies[1], 0);
    fight_until([&] { return rider.action == SOLDIER_HOLDING; });
    invade({.infantry = 2}, kField + TilePos{0, -12});
    Figure& first = figures[companies[kEnemyCompanies.first].members[0]];
    Figure& second = figures[companies[kEnemyCompanies.first].members[1]];
    const auto place_enemy = [&](Figure& enemy, TilePos offset) {
        move_figure_to_tile(enemy, rider.tile() + offset);
        enemy.ghost = 0;
    };
    const auto check = [&] {
        rider.action = SOLDIER_SKIRMISHING;
        current_figure = rider.id();
        horseman_action();
    };

    place_enemy(first, {2, 0});
    place_enemy(second, {0, 9});
    check();
    EXPECT_EQ(rider.action, SOLDIER_CHARGING);
    EXPECT_EQ(rider.fallback_count, 0);

    place_enemy(second, {-2, 1});
    for (int pressed = 1; pressed <= 4; ++pressed) {
        check();
        EXPECT_EQ(rider.fallback_count, pressed);
        EXPECT_EQ(rider.action, SOLDIER_SKIRMISHING);
    }
    check();
    EXPECT_EQ(rider.action, SOLDIER_FALLING_BACK);
    EXPECT_EQ(rider.fallback_count, 0);
}

// On the tick on which a charging horseman rides off, he is still drawn striking his foe: the frame of his blow, facing
// the foe.
TEST_F(Battle, AnEnemyHorsemanIsDrawnStrikingOnTheTickHeRidesOff) {
    invade({.horsemen = 1}, kField);
    Figure& rider = *all_of_type(FIG_ENEMY_HORSEMAN)[0];
    rider.ghost = 0;
    companies[rider.company].attack_mode = ATTACK_MODE_SPECIAL;
    Figure& foe = spawn(FIG_HOPLITE, rider.tile() + TilePos{1, 0}, 10);
    start_fight(rider.id(), foe.id());
    ASSERT_TRUE(rider.is_fighting());
    rider.attack_direction = DIR_E;
    rider.direction = DIR_W;  // his heading is not what he is drawn by
    rider.fight_timer = 13;   // 14 after this tick's fight step, the frame (14 - 10) / 2
    ASSERT_EQ(view_orientation(), 0);
    current_figure = rider.id();
    figure_action_enemy_horseman();
    EXPECT_EQ(rider.action, INVADER_BREAKING_OFF);
    EXPECT_EQ(rider.image, first_image(ImageGroup::EnemyInfantryFight) + 2 * 8 + DIR_E);
}

// The leading hoplite gives his company its facing on every tick: where he marches, and none (8) while he stands, so
// that the ranks then look their own ways.
TEST_F(Battle, TheLeadingHopliteGivesHisCompanyItsFacingOnEveryTick) {
    build_palace();
    levy(8);
    ASSERT_EQ(companies[1].soldier_type, FIG_HOPLITE);
    ASSERT_TRUE(order_company_out(kField, 1));
    company_form_square(1);
    Figure& leader = figures[figure_company_leader(company_first_live_member(1))];
    const auto step_leader = [&] {
        current_figure = leader.id();
        hoplite_action();
    };
    fight_until([&] { return leader.route_slot > 0 && leader.direction < MOVE_ARRIVED; });
    step_leader();
    EXPECT_EQ(companies[1].formation_variant, leader.direction);
    fight_until([&] { return leader.action == SOLDIER_HOLDING; });
    step_leader();
    ASSERT_GE(leader.direction, MOVE_ARRIVED);
    EXPECT_EQ(companies[1].formation_variant, leader.direction);
}

// The rabble settles its way before it looks about to throw: a target that the look drops, being out of range, is
// still the way it walks on this tick.
TEST_F(Battle, TheRabbleWalksOnTowardsATargetThatItsLookDropped) {
    build_palace();
    levy(0, 0, 8);
    ASSERT_EQ(companies[1].soldier_type, FIG_RABBLE);
    ASSERT_TRUE(order_company_out(kField, 1));
    company_form_square(1);
    Figure& thrower = figures[company_first_live_member(1)];
    fight_until([&] { return thrower.action == SOLDIER_HOLDING; });
    const TilePos place = formation_place(thrower, companies[1].ordered_tile());
    ASSERT_EQ(thrower.tile(), place);

    const int range = figure_property(thrower.id(), PROP_RANGE);
    Figure& foe = spawn(FIG_ENEMY_INFANTRY, place + TilePos{range + 2, 0});
    thrower.target = foe.id();
    thrower.reload = static_cast<std::uint8_t>(figure_property(thrower.id(), PROP_RELOAD));
    thrower.set_destination(place);
    soldier_engage_step(thrower, figure_property(thrower.id(), PROP_SPEED));
    EXPECT_EQ(thrower.target, 0);
    EXPECT_EQ(thrower.destination(), foe.tile());
}

// The riders who are not at their places by the leader go there after him: their walk takes its base from where he
// is going, not from the company's target tile.
TEST_F(Battle, RidersFallingBackFollowTheirLeader) {
    build_palace();
    levy(0, 8);
    ASSERT_TRUE(order_company_out(kField, 1));
    company_form_square(1);
    Figure& leader = figures[figure_company_leader(company_first_live_member(1))];
    fight_until([&] { return leader.action == SOLDIER_HOLDING; });
    company_fall_back(1);
    ASSERT_EQ(leader.action, SOLDIER_FALLING_BACK);
    current_figure = leader.id();
    horseman_action();
    ASSERT_EQ(leader.action, SOLDIER_GOING_TO_PLACE);
    ASSERT_EQ(leader.formation_pos, SOLDIER_FALLING_BACK);

    Figure& rider = *company_member(companies[1], 1);
    ASSERT_NE(rider.id(), leader.id());
    ASSERT_EQ(rider.action, SOLDIER_FALLING_BACK);
    move_figure_to_tile(rider, rider.tile() + TilePos{3, 3});
    current_figure = rider.id();
    horseman_action();
    EXPECT_EQ(rider.action, SOLDIER_GOING_TO_PLACE);
    EXPECT_EQ(rider.formation_pos, SOLDIER_FALLING_BACK);
    EXPECT_EQ(rider.formation_flag, 0);
}

// A company sent against an enemy company looks for no other foe while that one lasts; once it is wiped out, the
// order no longer holds it back, or it would stand idle among the enemy until it is given another.
TEST_F(Battle, ACompanySentAgainstAnotherSeeksNoOtherFoeWhileThatOneLasts) {
    invade({.infantry = 1}, kField + TilePos{3, 0});
    invade({.infantry = 1}, kField + TilePos{6, 0});
    const int sent_against = kEnemyCompanies.first + 1;
    Figure& near = figures[companies[kEnemyCompanies.first].members[0]];
    Figure& far = figures[companies[sent_against].members[0]];
    near.ghost = far.ghost = 0;
    Figure& hoplite = spawn(FIG_HOPLITE, kField);
    hoplite.company = 1;
    companies[1].in_use = 1;

    companies[1].target_company = sent_against;
    EXPECT_EQ(find_player_melee_target(kField, 10, hoplite.id(), 0), far.id());
    EXPECT_EQ(find_nearest_enemy_soldier(hoplite.id(), 10), far.id());
    EXPECT_EQ(search_result_tile.pos(), far.tile());

    companies[sent_against].in_use = 0;
    EXPECT_EQ(find_player_melee_target(kField, 10, hoplite.id(), 0), near.id());
    EXPECT_EQ(find_nearest_enemy_soldier(hoplite.id(), 10), near.id());
    EXPECT_EQ(search_result_tile.pos(), near.tile());
}

TEST_F(Battle, WhenEverySoldierIsTakenTheNearestSearchFallsBackToTheFirstOnlyWithoutARange) {
    const int first = spawn(FIG_RABBLE, kField + TilePos{9, 0}).id();
    Figure& near = spawn(FIG_HOPLITE, kField + TilePos{1, 0});
    EXPECT_EQ(find_nearest_player_soldier(kField, 0), near.id());
    EXPECT_EQ(find_nearest_player_soldier(kField, 8), near.id());
    for (Figure* soldier : {&figures[first], &near}) soldier->targeted_by = 1;
    EXPECT_EQ(find_nearest_player_soldier(kField, 0), first);
    EXPECT_EQ(find_nearest_player_soldier(kField, 8), 0);
}

TEST_F(Battle, TheBribeGoesByTheArmyAndFitsItsField) {
    ScenarioEvent& event = invade({.infantry = 24});
    EXPECT_EQ(invasion_bribe(event), 2400);
    for (int i = 0; i < 50; ++i) spawn(FIG_ENEMY_WARSHIP, kField).army_event = event.index;
    EXPECT_EQ(invasion_bribe(event), 32767);
}

// A transport's riders count by their share of the army, and the price loses its fraction only once it is asked.
TEST_F(Battle, ATransportsRidersCountByTheirShareAndOnlyThePriceAskedIsTruncated) {
    ScenarioEvent& event = invade({.infantry = 8});
    Figure& transport = spawn(FIG_ENEMY_TRANSPORT, kField);
    transport.army_event = event.index;
    transport.troops_aboard = 1;
    transport.troop_count = 7;
    transport.troop_kind = kInvaderKind;
    ASSERT_EQ(army_unit_mix(kInvaderKind).horsemen, 15);  // so the transport is worth 25 x (7 + 1.05) = 201.25
    for (const auto& [difficulty, price] : {std::pair{DIFFICULTY_VERY_EASY, 401}, {DIFFICULTY_NORMAL, 1605}}) {
        settings.difficulty = difficulty;
        EXPECT_EQ(invasion_bribe(event), price) << difficulty;
    }
}

// A manned tower in a wall along the street, with its guard and its ballista.
Building& Battle::man_a_tower(Figure*& guard, Figure*& ballista) {
    build_palace();
    for (int x = 70; x < 80; ++x) {
        for (const int y : {kStreet - 2, kStreet - 1}) place(BUILD_WALL, {x, y});
    }
    place(BUILD_TOWER, {74, kStreet - 2});
    const int tower_id = grids.building_id[tile_index(74, kStreet - 2)];
    Building& tower = buildings[tower_id];
    EXPECT_EQ(tower.type, BUILD_TOWER);
    tower.employees = workers_needed(tower);
    tower.roadnet = buildings[city.palace_id].roadnet;
    guard = &spawn(FIG_WALLGUY, tower.pos(), 11);
    ballista = &spawn(FIG_BALLISTA, tower.pos(), 6);
    guard->agent_for = ballista->agent_for = tower_id;
    tower.agent = guard->id();
    tower.boat_slot = ballista->id();
    return tower;
}

TEST_F(Battle, EachPatrolOfAWallGuardGoesAQuarterTurnFurtherRound) {
    Figure* guard = nullptr;
    Figure* ballista = nullptr;
    Building& tower = man_a_tower(guard, ballista);
    step_figures(1);
    ASSERT_EQ(guard->action, WALL_GUARD_AT_POST);
    for (const int next : {DIR_E, DIR_S, DIR_W}) {
        guard->action = WALL_GUARD_AT_POST;
        guard->action_timer = 40;
        step_figures(1);
        EXPECT_EQ(guard->action, WALL_GUARD_PATROLLING);
        EXPECT_EQ(tower.patrol_direction, next);
    }
}

// The long look goes no further than the map's edge; the short ones that follow it may start beyond the edge. No
// tower can be built so near the edge, so the record is moved there: to the northern tip of the map.
TEST_F(Battle, AShortPatrolLookStartsBeyondTheMapsEdge) {
    Figure* guard = nullptr;
    Figure* ballista = nullptr;
    Building& tower = man_a_tower(guard, ballista);
    step_figures(1);
    ASSERT_EQ(guard->action, WALL_GUARD_AT_POST);
    tower.x = 55;
    tower.y = 0;
    // One stretch of wall to walk, 5 tiles east and 5 south of the tower's corner.
    constexpr TilePos kWall{60, 5};
    grids.wall_walk.fill(WALL_NOT_WALKABLE);
    grids.wall_walk[tile_index(kWall)] = WALL_WALKABLE;
    tower.patrol_direction = DIR_W;
    guard->action_timer = 40;
    step_figures(1);
    // West 8 (from 47, 0) and west 3 (52, 0) miss it. North 3 starts at (55, -3), whose square of 6 reaches only
    // row 3; held at (55, 0) it would have reached row 5. East 3 (58, 0) finds it, and the next patrol goes south.
    EXPECT_EQ(guard->action, WALL_GUARD_PATROLLING);
    EXPECT_EQ(guard->destination(), kWall);
    EXPECT_EQ(tower.patrol_direction, DIR_S);
}

TEST_F(Battle, ATowerShootsWhileItIsManned) {
    Figure* guard_figure = nullptr;
    Figure* ballista_figure = nullptr;
    Building& tower = man_a_tower(guard_figure, ballista_figure);
    Figure& guard = *guard_figure;
    Figure& ballista = *ballista_figure;

    invade({.infantry = 1}, {74, kStreet - 8});
    Figure& enemy = *all_of_type(FIG_ENEMY_INFANTRY)[0];
    enemy.action = INVADER_IDLE;
    enemy.ghost = 0;
    recount_companies();
    step_until([&] { return enemy.is_dying(); }, 1000);

    tower.employees = 0;
    step_figures(1);
    EXPECT_TRUE(guard.is_free() && ballista.is_free());
}

// Its first bolt leaves at once, on the tenth tick of the shot; between bolts it stays aimed and shows the shot's
// first frame, however long it reloads.
TEST_F(Battle, ABallistaHoldsItsAimBetweenShots) {
    Figure* guard = nullptr;
    Figure* ballista_figure = nullptr;
    man_a_tower(guard, ballista_figure);
    Figure& ballista = *ballista_figure;
    invade({.infantry = 1}, {74, kStreet - 8});
    Figure& enemy = *all_of_type(FIG_ENEMY_INFANTRY)[0];
    enemy.action = INVADER_IDLE;
    enemy.ghost = 0;
    recount_companies();
    ASSERT_EQ(view_orientation(), 0);
    constexpr int kShotTicks = 24;
    const int reload = figure_property(ballista.id(), PROP_RELOAD);
    ballista.action_timer = 20;  // it looks out on its next tick
    std::vector<int> shots;
    for (int tick = 1; tick <= 1 + kShotTicks + reload + 10; ++tick) {
        const std::size_t missiles = all_of_type(FIG_PLAYER_MISSILE).size();
        current_figure = ballista.id();
        figure_action_ballista();
        if (all_of_type(FIG_PLAYER_MISSILE).size() > missiles) shots.push_back(tick);
        ASSERT_EQ(ballista.action, BALLISTA_FIRING) << tick;
        if (tick > 1) {
            EXPECT_EQ(ballista.direction, DIR_N) << tick;  // the enemy stands due north
        }
        EXPECT_EQ(ballista.image,
                  first_image(ImageGroup::WallGuardShoot) + ballista.action_timer / 2 * 8 + ballista.direction)
            << tick;
    }
    EXPECT_EQ(shots, (std::vector<int>{11, 1 + kShotTicks + reload + 10}));
}

TEST_F(Battle, TheMissileOfARemovedShooterDoesNoHarm) {
    for (const bool enemy : {false, true}) {
        const Figure& shooter = spawn(enemy ? FIG_ENEMY_ARCHER : FIG_RABBLE, kField);
        const Figure& target = spawn(enemy ? FIG_HOPLITE : FIG_ENEMY_INFANTRY, kField + TilePos{1, 0});
        const int missile = create_missile(shooter.id(), kField.x, kField.y, target.x, target.y,
                                           enemy ? FIG_ENEMY_MISSILE : FIG_PLAYER_MISSILE);
        remove_figure(shooter.id());
        step_figures(1);
        EXPECT_TRUE(figures[missile].is_free());
        EXPECT_EQ(target.damage, 0);
    }
}

}  // namespace
}  // namespace orvo
