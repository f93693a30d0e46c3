#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/figures/combat.h"
#include "game/figures/figure_images.h"
#include "game/figures/map_start_figures.h"
#include "game/figures/military/soldier_actions.h"
#include "game/figures/movement.h"
#include "game/figures/ring_search.h"
#include "game/figures/roaming.h"
#include "game/figures/routes.h"
#include "game/figures/tile_chains.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero_figure.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/random.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/base/text_store.h"
#include "tests/figures/figure_test.h"

namespace orvo {
namespace {

using FigureRecords = FigureTest;
using TileChains = FigureTest;
using Routes = FigureTest;
using Movement = FigureTest;
using Combat = FigureTest;

constexpr TilePos kHere{56, 56};

std::vector<int> chain_at(TilePos at) {
    std::vector<int> ids;
    for (const Figure& figure : figures_on_tile(tile_index(at))) ids.push_back(figure.id());
    return ids;
}

TEST_F(FigureRecords, IdsRunOutAndComeBackOldestFirst) {
    clear_all_figures();
    for (int id = 1; id < kMaxFigures; ++id) ASSERT_EQ(create_figure(1, FIG_XGUY, 56, 56, 0, false), id);
    EXPECT_EQ(create_figure(1, FIG_XGUY, 56, 56, 0, false), 0);

    for (const int id : {1998, 7, 7}) remove_figure(id);
    EXPECT_EQ(highest_figure_id, 1999);
    remove_figure(1999);
    EXPECT_EQ(highest_figure_id, 1997);
    for (const int id : {1998, 7, 1999, 0}) EXPECT_EQ(create_figure(1, FIG_XGUY, 56, 56, 0, false), id);
}

TEST_F(FigureRecords, ANewGameStartsWithoutTheLastOnesSoldiers) {
    spawn(FIG_ENEMY_INFANTRY, kHere);
    spawn(FIG_HOPLITE, kHere);
    ASSERT_TRUE(is_invasion_under_way());
    clear_all_figures();
    EXPECT_FALSE(is_invasion_under_way());
    EXPECT_EQ(military.player_figures, 0);
}

TEST_F(FigureRecords, ALoadFindsTheHighestIdAndLeavesMarkedFiguresToTheUpdate) {
    clear_all_figures();
    figures[1999].type = FIG_XGUY;
    figures[1999].mark_removed();
    rebuild_figure_ids();
    EXPECT_EQ(highest_figure_id, 1999);
    EXPECT_EQ(spawn(FIG_XGUY, kHere).id(), 1998);
    update_figures();
    EXPECT_EQ(figures_updated, 2);
    EXPECT_TRUE(figures[1999].is_free());
}

// The voice is drawn from the register that every chance of the figures reads, after one step.
TEST_F(FigureRecords, ANewFiguresVoiceAndVariantComeFromOneStepOfTheGenerator) {
    for (const std::uint32_t low_bits : {0u, 1u, 2u, 3u}) {
        RandomState before{};
        do {
            before = random_state;
            random_next();
        } while ((random_state.register_a & 3) != low_bits);
        const RandomState after_step = random_state;
        random_state = before;

        const Figure& figure = figures[create_figure(kPlayerRuler, FIG_CLERK, kHere.x, kHere.y, 0, true)];
        EXPECT_EQ(figure.voice, low_bits);
        EXPECT_EQ(figure.variant, low_bits);
        EXPECT_EQ(random_state.register_a, after_step.register_a);
        EXPECT_EQ(random_state.register_b, after_step.register_b);
    }
}

TEST_F(FigureRecords, AnEmptyNameGroupGivesNameZero) {
    Figure& figure = spawn(FIG_CLERK, kHere);
    figure.name = 5;
    take_name_index(figure.id(), 999);
    EXPECT_EQ(figure.name, 0);
}

TEST_F(FigureRecords, EveryTypeThatIsNamedHasNamesToTakeFrom) {
    for (int type = 0; type < kFigureTypeCount; ++type) {
        const int group = figure_type_info(type).name_group;
        if (group < 0) continue;
        EXPECT_GT(text_group_count(static_cast<TextGroup>(group)), 0) << "type " << type;
    }
}

TEST_F(FigureRecords, TheSecondRankFillsTheGapOfAFallenSoldier) {
    Company& company = companies[1];
    company.arriving_army = 1;
    for (const int slot : {1, 4, 6}) {
        Figure& soldier = spawn(FIG_HOPLITE, kHere);
        soldier.company = 1;
        soldier.company_slot = slot;
        company.members[slot] = soldier.id();
    }
    const int reserve = company.members[4];
    figures[company.members[1]].flags |= FIGURE_DEFEATED;
    remove_figure(company.members[1]);
    EXPECT_EQ(company.members[1], reserve);
    EXPECT_EQ(company.members[4], 0);
    EXPECT_EQ(figures[reserve].company_slot, 1);
}

TEST_F(FigureRecords, AnImmigrantsImageIsRebuiltFromItsDirectionAndTimer) {
    Figure& immigrant = spawn(FIG_IMMIGRANT, kHere);
    const FigureImageGroups& groups = figure_type_info(FIG_IMMIGRANT).image_groups;
    immigrant.direction = 3;
    immigrant.anim_frame = 2;
    current_figure = immigrant.id();
    immigrant_image();
    EXPECT_EQ(immigrant.image, first_image(groups.walking) + 2 * 8 + 3);

    // A fallen one shows the frame of its timer, shifted by its direction as it stands.
    immigrant.start_dying();
    immigrant.action_timer = 1000;
    immigrant_image();
    EXPECT_EQ(immigrant.image, first_image(groups.dying) + sprite_group_frame_count(groups.dying) - 1 + 3);
    EXPECT_EQ(immigrant.extra_image, 0);
}

TEST_F(TileChains, LinkingDropsThoseWhoMovedOnAndNeverDoubles) {
    const int first = spawn(FIG_XGUY, kHere).id();
    Figure& strayed = spawn(FIG_XGUY, kHere);
    ++strayed.grid_index;
    link_figure_on_tile(first);
    EXPECT_EQ(chain_at(kHere), std::vector{first});

    const int second = spawn(FIG_XGUY, kHere).id();
    const int third = spawn(FIG_XGUY, kHere).id();
    unlink_figure_from_tile(first);
    EXPECT_EQ(chain_at(kHere), (std::vector{second, third}));
}

TEST_F(TileChains, ALoopIsCutWithoutLosingAnyone) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(spawn(FIG_XGUY, kHere).id());
    figures[ids[2]].next_on_tile = ids[1];
    ids.push_back(spawn(FIG_XGUY, kHere).id());
    EXPECT_EQ(chain_at(kHere), ids);
}

TEST_F(TileChains, EnemiesAreFoundUnlessDyingOrFar) {
    spawn(FIG_ENEMY_INFANTRY, kHere, FigureAction::Dying);
    const int archer = spawn(FIG_ENEMY_ARCHER, kHere).id();
    EXPECT_EQ(tile_first_enemy(tile_index(kHere)), archer);
    EXPECT_EQ(tile_first_friendly(tile_index(kHere)), 0);
    EXPECT_TRUE(enemy_soldiers_near(0, 0, 68, 68));
    EXPECT_FALSE(enemy_soldiers_near(69, 56, 56, 43));

    // A god is a foe or a friend by his temper.
    constexpr TilePos kThere{70, 70};
    Figure& god = spawn(FIG_GOD, kThere);
    for (const auto& [hostile, enemy, friendly] : {std::tuple{1, god.id(), 0}, {0, 0, god.id()}}) {
        gods[god.kind].hostile = static_cast<uint8_t>(hostile);
        EXPECT_EQ(tile_first_enemy(tile_index(kThere)), enemy);
        EXPECT_EQ(tile_first_friendly(tile_index(kThere)), friendly);
    }
}

TEST_F(TileChains, AnySoldierNamesItsCompanyButOnlyTheStandardAnswersForTheClick) {
    constexpr int kCompany = 3;
    const int tile = tile_index(kHere);
    spawn(FIG_XGUY, kHere);
    EXPECT_EQ(tile_first_soldier_company(tile), 0);
    spawn(FIG_HOPLITE, kHere).company = kCompany;
    EXPECT_EQ(tile_first_soldier_company(tile), kCompany);
    EXPECT_EQ(tile_standard_company(tile), 0);
    spawn(FIG_STANDARD, kHere).company = kCompany + 1;
    EXPECT_EQ(tile_first_soldier_company(tile), kCompany) << "the first soldier on the tile answers";
    EXPECT_EQ(tile_standard_company(tile), kCompany + 1);
}

TEST_F(Routes, AFigureKeepsItsSlotAndADeadOwnerLosesIt) {
    Figure& holder = spawn(FIG_XGUY, kHere);
    Figure& walker = spawn(FIG_XGUY, kHere);
    for (Figure* figure : {&holder, &walker}) {
        figure->set_destination({60, 56});
        figure_route_to_destination(figure->id());
    }
    const int slot = walker.route_slot;
    const int freed = holder.route_slot;
    EXPECT_EQ(count_free_route_slots(), 997);
    holder.mark_removed();
    figure_route_to_destination(walker.id());
    EXPECT_EQ(walker.route_slot, slot);
    EXPECT_EQ(claim_route_slot(spawn(FIG_XGUY, kHere).id()), freed);
    EXPECT_EQ(holder.route_slot, 0);
}

TEST_F(Routes, AStepOfADamagedSavedGameStillNamesANeighbour) {
    Figure& walker = spawn(FIG_XGUY, kHere);
    walker.set_destination({60, 56});
    figure_route_to_destination(walker.id());
    ASSERT_GT(walker.route_slot, 0);
    route_store.route_steps[walker.route_slot][0] = 13;
    EXPECT_EQ(next_route_direction(walker.id()), 5);
}

TEST_F(Routes, TheNearestCandidateIsTheNearestByRoad) {
    lay_street();
    lay_road({50, 54}, {52, 54});
    Figure& walker = spawn(FIG_XGUY, {50, kStreet});
    walker.route_mode = ROUTE_ROADS;
    const int candidates[] = {tile_index(50, 54), tile_index(70, kStreet), tile_index(40, kStreet)};
    EXPECT_EQ(figure_plan_route(walker.id(), candidates), 3);
    EXPECT_EQ(walker.destination(), (TilePos{40, kStreet}));
    EXPECT_EQ(walker.route_length, 10);
}

TEST_F(Routes, RingSearchesTellFirstFromNearest) {
    for (const TilePos road : {TilePos{53, 53}, {60, 56}}) lay_road(road, road);
    EXPECT_EQ(find_nearest_road_tile(kHere), (TilePos{53, 53}));
    EXPECT_EQ(find_closest_road_tile(kHere), (TilePos{60, 56}));
    EXPECT_EQ(find_closest_road_tile({53, 53}), (TilePos{53, 53}));
    EXPECT_EQ(find_nearest_tile_of_building(kHere, 77), std::nullopt);
}

TEST_F(Movement, EachSpeedClassCoversItsDistance) {
    constexpr int kStepsInTwelveTicks[] = {0, 3, 4, 6, 8, 9, 12, 15, 16, 18, 20, 21, 24, 27, 28, 30, 32, 33, 36, 36};
    int speed_class = 0;
    for (const int expected : kStepsInTwelveTicks) {
        Figure& walker = spawn(FIG_XGUY, kHere);
        walker.set_destination({70, 56});
        for (int tick = 0; tick < 12; ++tick) figure_move_at_speed(walker.id(), speed_class);
        EXPECT_EQ(walker.x15 - kHere.x * kSubStepsPerTile, expected) << "class " << speed_class;
        ++speed_class;
    }
}

TEST_F(Movement, AWalkerChangesTileHalfWayAndStopsAtWhatIsBuiltAhead) {
    Figure& walker = spawn(FIG_XGUY, kHere);
    walker.set_destination({59, 56});
    figure_walk_steps(walker.id(), 8);
    EXPECT_EQ(walker.x, 56);
    figure_walk_steps(walker.id(), 1);
    EXPECT_EQ(chain_at({57, 56}), std::vector{walker.id()});

    grids.terrain[tile_index(58, 56)] |= TERRAIN_WALL;
    figure_walk_steps(walker.id(), 30);
    EXPECT_EQ(walker.direction, MOVE_REPLAN);
    EXPECT_EQ(walker.x15, 57 * kSubStepsPerTile);
}

TEST_F(Movement, InvadersBreakAWallInSixBlows) {
    for (int y = 0; y < kMapSide; ++y) {
        if (is_playable(57, y)) set_wall_tile(57, y, true);
    }
    recompute_land_routes();
    Figure& invader = spawn(FIG_ENEMY_INFANTRY, kHere);
    invader.route_mode = ROUTE_ATTACK_WALLS;
    invader.set_destination({60, 56});
    for (int blow = 0; blow < 6; ++blow) {
        ASSERT_TRUE(terrain_has(tile_index(57, 56), TERRAIN_WALL));
        figure_walk_steps(invader.id(), 1);
        ASSERT_EQ(invader.direction, MOVE_ATTACKING);
    }
    figure_walk_steps(invader.id(), 100);
    EXPECT_EQ(invader.tile(), invader.destination());
}

TEST_F(Movement, AWalkThatCannotStartStillEndsTheRoamingMove) {
    Figure& walker = spawn(FIG_XGUY, kHere);
    walker.route_mode = ROUTE_MONUMENT_SITE;  // no building site anywhere
    walker.set_destination({60, 56});
    roaming_move = true;
    figure_walk_steps(walker.id(), 1);
    EXPECT_EQ(walker.direction, MOVE_LOST);
    EXPECT_FALSE(roaming_move);  // else the next walker's tile test would take it for a roamer
}

TEST_F(Movement, InvadersTreatEachPassabilityCodeByTheirRouteMode) {
    constexpr uint8_t kCodeSix = 6;
    constexpr int kEarlierAim = 5;
    struct Case {
        RouteMode mode;
        uint8_t code;
        int direction;
        int attack_direction;
    };
    const Case cases[] = {
        {ROUTE_ATTACK_ALL, kCodeSix, MOVE_ATTACKING, DIR_E},
        {ROUTE_ATTACK_WALLS, kCodeSix, MOVE_REPLAN, kEarlierAim},
        {ROUTE_NO_ATTACK, kCodeSix, MOVE_REPLAN, kEarlierAim},
        {ROUTE_SMASH_THROUGH, kCodeSix, DIR_E, kEarlierAim},
        {ROUTE_ATTACK_ALL, PASS_WALL, MOVE_ATTACKING, MOVE_ATTACKING},
        {ROUTE_ATTACK_WALLS, PASS_WALL, MOVE_ATTACKING, kEarlierAim},
        {ROUTE_ATTACK_ALL, PASS_WATER, DIR_E, kEarlierAim},
        {ROUTE_ATTACK_WALLS, PASS_WATER, MOVE_REPLAN, kEarlierAim},
    };
    const int ahead = tile_index(kHere.x + 1, kHere.y);
    for (const Case& c : cases) {
        Figure& invader = spawn(FIG_ENEMY_INFANTRY, kHere);
        invader.route_mode = c.mode;
        invader.direction = DIR_E;
        invader.attack_direction = kEarlierAim;
        grids.passability[ahead] = c.code;
        check_tile_ahead(invader.id());
        EXPECT_EQ(invader.direction, c.direction) << "mode " << int{c.mode} << ", code " << int{c.code};
        EXPECT_EQ(invader.attack_direction, c.attack_direction) << "mode " << int{c.mode} << ", code " << int{c.code};
        remove_figure(invader.id());
    }
}

// An invader that breaks buildings strikes every fourth tick and brings a house down with the eleventh blow.
TEST_F(Movement, AnInvaderBringsAHouseDownWithItsEleventhBlow) {
    Building& house = build(BUILD_HOUSE1, 60);
    const TilePos ahead = house.pos();
    Figure& invader = spawn(FIG_ENEMY_INFANTRY, ahead + TilePos{0, -1});
    invader.route_mode = ROUTE_ATTACK_ALL;
    grids.passability[tile_index(ahead)] = PASS_BUILDING;
    constexpr int kFallingTick = 40;  // the blows fall on ticks 0, 4, .. 40
    for (int tick = 0; tick <= kFallingTick; ++tick) {
        ASSERT_TRUE(house.in_use()) << tick;
        calendar.tick = tick;
        invader.direction = DIR_S;
        check_tile_ahead(invader.id());
        EXPECT_EQ(invader.direction, MOVE_ATTACKING);
        EXPECT_EQ(invader.attack_direction, DIR_S);
    }
    EXPECT_FALSE(house.in_use());
}

// On a roaming walk a walker keeps out of gatehouses, and out of road blocks unless he is a hero.
TEST_F(Movement, ARoamerTurnsAwayFromAGatehouseAndAHeroPassesARoadBlock) {
    struct Case {
        BuildingType building;
        FigureType walker;
        bool roaming;
        int direction;
    };
    const Case cases[] = {
        {BUILD_GATEHOUSE, FIG_XGUY, true, MOVE_REPLAN}, {BUILD_GATEHOUSE, FIG_HERO, true, MOVE_REPLAN},
        {BUILD_GATEHOUSE, FIG_XGUY, false, DIR_E},      {BUILD_NO_ACCESS, FIG_XGUY, true, MOVE_REPLAN},
        {BUILD_NO_ACCESS, FIG_HERO, true, DIR_E},       {BUILD_TAX_OFFICE, FIG_XGUY, true, DIR_E},
    };
    constexpr int kSomeBuilding = 7;
    const int ahead = tile_index(kHere.x + 1, kHere.y);
    grids.terrain[ahead] |= TERRAIN_ROAD;
    grids.building_id[ahead] = kSomeBuilding;
    for (const Case& c : cases) {
        buildings[kSomeBuilding].type = c.building;
        Figure& walker = spawn(c.walker, kHere);
        walker.route_mode = ROUTE_ROADS;
        walker.direction = DIR_E;
        roaming_move = c.roaming;
        check_tile_ahead(walker.id());
        EXPECT_EQ(walker.direction, c.direction) << c.building << " " << c.walker << " " << c.roaming;
        remove_figure(walker.id());
    }
    roaming_move = false;
    buildings[kSomeBuilding] = {};
}

TEST_F(Movement, AStraightMoveEndsOnItsTile) {
    for_each_tile(TileRect::around(kHere.x, kHere.y, 6), [](int x, int y, int) {
        Figure& figure = spawn(FIG_XGUY, kHere);
        figure_start_straight_move(figure, {x, y});
        EXPECT_TRUE(figure_move_steps(figure.id(), 200));
        EXPECT_EQ(figure.tile(), (TilePos{x, y})) << x << "," << y;
    });
}

TEST_F(Movement, AFlightFacesAlongTheAxisThatItKeepsNearer) {
    Figure& missile = spawn(FIG_PLAYER_MISSILE, kHere);
    figure_set_destination(missile.id(), 0, 0, 30, 10, false);
    EXPECT_EQ(missile.flight_major_axis, 1);
    EXPECT_EQ(missile.flight_error, -10);
    EXPECT_EQ(missile.direction, DIR_E);
    figure_set_destination(missile.id(), 0, 0, 10, 30, false);
    EXPECT_EQ(missile.flight_major_axis, 2);
    EXPECT_EQ(missile.direction, DIR_S);
}

TEST_F(Movement, ATreeBlocksALineButAGuardSeesOverHisWall) {
    grids.terrain[tile_index(58, 56)] |= TERRAIN_TREES;
    EXPECT_FALSE(line_of_travel_clear(56, 56, 64, 56));
    grids.terrain[tile_index(kHere)] |= TERRAIN_WALL;
    EXPECT_TRUE(line_of_travel_clear(56, 56, 64, 56));
}

TEST_F(Movement, TheDeadLieFor128Ticks) {
    EXPECT_EQ(step_until_gone(spawn(FIG_VAGRANT, kHere, FigureAction::Dying)), 128);
}

TEST_F(Movement, TheSecondWalkerAvoidsTheFirstOnesRoad) {
    lay_street();
    Figure& first = spawn(FIG_CLERK, kHere);
    roamer_start_from_building(first.id());
    figure_roam_move(first.id(), 3 * kSubStepsPerTile, false);
    Figure& second = spawn(FIG_CLERK, kHere);
    roamer_start_from_building(second.id());
    EXPECT_EQ(std::abs(first.x - kHere.x), 3);
    EXPECT_EQ(second.direction, opposite_direction(first.direction));
}

TEST_F(Movement, AWalkerWithoutAHomeKeepsItsWayBack) {
    lay_street();
    Figure& walker = spawn(FIG_CLERK, kHere);
    walker.set_destination({60, kStreet});
    buildings[0].random_bits = 0;
    roamer_start_from_building(walker.id());
    EXPECT_EQ(walker.destination(), (TilePos{60, kStreet}));
    EXPECT_EQ(buildings[0].random_bits, 0);
    EXPECT_EQ(walker.roam_ready, 1);
}

TEST_F(Combat, ADefenderTakesOnTwoAtMostAndTurnsToTheSurvivor) {
    Figure& hoplite = spawn(FIG_HOPLITE, kHere, 10);
    Figure* enemies[3];
    for (Figure*& enemy : enemies) {
        enemy = &spawn(FIG_ENEMY_INFANTRY, kHere);
        figure_try_engage(enemy->id(), hoplite.id());
    }
    EXPECT_EQ(hoplite.opponent_count, 2);
    EXPECT_FALSE(enemies[2]->is_fighting());

    enemies[0]->start_dying();
    figure_fight_tick(hoplite.id());
    EXPECT_EQ(hoplite.opponent, enemies[1]->id());
    enemies[1]->start_dying();
    figure_fight_tick(hoplite.id());
    EXPECT_EQ(hoplite.action, 10);
}

TEST_F(Combat, ANewFightForgetsTheSecondFoeOfTheLastOne) {
    // A monster that still named the hero of an old fight as its second foe would refuse every other fight.
    Figure& hoplite = spawn(FIG_HOPLITE, kHere, 10);
    const int stale = spawn(FIG_HERO, kHere).id();
    hoplite.opponent2 = static_cast<decltype(hoplite.opponent2)>(stale);
    const int enemy = spawn(FIG_ENEMY_INFANTRY, kHere).id();
    start_fight(hoplite.id(), enemy);
    EXPECT_EQ(hoplite.opponent, enemy);
    EXPECT_EQ(hoplite.opponent1, enemy);
    EXPECT_EQ(hoplite.opponent2, 0);
    EXPECT_EQ(hoplite.opponent_count, 1);
}

TEST_F(Combat, FormationsWeighTheBlow) {
    struct Case {
        AttackMode attacker, victim;
        int attack_percent, defence_percent;
    };
    for (const Case& c : {Case{ATTACK_MODE_HOLD, ATTACK_MODE_HOLD, 100, 100},
                          {ATTACK_MODE_FIGHT, ATTACK_MODE_SPECIAL, 150, 100},
                          {ATTACK_MODE_FIGHT, ATTACK_MODE_HOLD, 100, 150},
                          {ATTACK_MODE_HOLD, ATTACK_MODE_SPECIAL, 100, 150}}) {
        Figure& attacker = spawn(FIG_HORSEMAN, kHere);
        Figure& victim = spawn(FIG_HOPLITE, kHere);
        companies[attacker.company = 1].attack_mode = c.attacker;
        companies[victim.company = 2].attack_mode = c.victim;
        const int attack = figure_property(attacker.id(), PROP_ATTACK) * c.attack_percent / 100;
        const int defence = figure_property(victim.id(), PROP_DEFENCE) * c.defence_percent / 100;
        resolve_hit(attacker.id(), victim.id(), false);
        EXPECT_EQ(victim.damage, attack - defence * attack / 20);
        EXPECT_GT(victim.damage, 0);
    }
}

TEST_F(Combat, OnlyDamageBeyondItsHealthFellsAFigure) {
    const int harmless = spawn(FIG_XGUY, kHere).id();
    Figure& clerk = spawn(FIG_CLERK, kHere);
    clerk.damage = figure_property(clerk.id(), PROP_HIT_POINTS);
    resolve_hit(harmless, clerk.id(), false);
    EXPECT_FALSE(clerk.is_dying());
    ++clerk.damage;
    resolve_hit(harmless, clerk.id(), false);
    EXPECT_TRUE(clerk.is_dying() && clerk.is_defeated());
}

TEST_F(Combat, AChargingHorsemanHitsWithItsFullAttackWhileItsOwnDefenceIsTenOrLess) {
    const FigureModel before = figure_model;
    figure_model[FIG_HORSEMAN][PROP_ATTACK] = 7;
    figure_model[FIG_ENEMY_INFANTRY][PROP_HIT_POINTS] = 1000;
    const int horseman = spawn(FIG_HORSEMAN, kHere).id();
    for (const auto& [defence, damage] : {std::pair(-9, 7), std::pair(0, 7), std::pair(10, 7), std::pair(11, 0)}) {
        figure_model[FIG_HORSEMAN][PROP_DEFENCE] = defence;
        Figure& invader = figures[create_figure(0, FIG_ENEMY_INFANTRY, kHere.x, kHere.y, 0, true)];
        horseman_charge_hit(horseman, invader.id());
        EXPECT_EQ(invader.damage, damage) << "own defence " << defence;
    }
    figure_model[FIG_HORSEMAN][PROP_DEFENCE] = 0;
    Figure& townsman = spawn(FIG_CLERK, kHere);
    horseman_charge_hit(horseman, townsman.id());
    EXPECT_EQ(townsman.damage, 0) << "the city's own people are never hit";
    figure_model = before;
}

TEST_F(FigureRecords, AFreshMapHasAFlagOfEachKindAndNothingElse) {
    spawn(FIG_CLERK, kHere);
    reset_map_figures();
    std::vector<int> kinds;
    for (const Figure& figure : all_figures()) {
        if (!figure.is_alive()) continue;
        EXPECT_EQ(figure.type, FIG_MAP_FLAG);
        kinds.push_back(figure.kind);
    }
    std::vector<int> expected;
    for (const auto& [first, last] : {std::pair(1, 13), std::pair(22, 29), std::pair(14, 21), std::pair(30, 59)}) {
        for (int kind = first; kind <= last; ++kind) expected.push_back(kind);
    }
    EXPECT_EQ(kinds, expected);
}

TEST_F(Combat, AHeroKillsAWolfAtOnceAndIsNotHurtByIt) {
    Figure& hero = spawn(FIG_HERO, kHere);
    Figure& wolf = spawn(FIG_WOLF, kHere);
    resolve_hit(wolf.id(), hero.id(), false);
    resolve_hit(hero.id(), wolf.id(), false);
    EXPECT_EQ(hero.damage, 0);
    EXPECT_TRUE(wolf.is_dying());
}

TEST_F(Combat, AFelledOxCartEndsTheHeadOfItsTrainWhoeverStrikesIt) {
    for (const FigureType striker : {FIG_ENEMY_INFANTRY, FIG_ENEMY_ARCHER, FIG_WOLF, FIG_HOPLITE}) {
        Figure& cart = spawn(FIG_CART, kHere);
        Figure& oxcart = spawn(FIG_OXCART, kHere);
        oxcart.leader = cart.id();
        oxcart.damage = 1000;
        resolve_hit(spawn(striker, kHere).id(), oxcart.id(), false);
        EXPECT_TRUE(cart.is_dying()) << "struck by type " << int{striker};
        EXPECT_FALSE(oxcart.is_dying()) << "struck by type " << int{striker};
    }
}

TEST_F(Combat, AMonsterKeptForAHeroSendsItsOtherFoesBackAndMeetsNoOneElse) {
    constexpr int kWalking = 10;
    Figure& hero = spawn(FIG_HERO, {kHere.x + 5, kHere.y});
    Figure& monster = spawn(FIG_MONSTER, kHere);
    Figure& citizen = spawn(FIG_CLERK, kHere, FigureAction::Fighting);
    citizen.previous_action = kWalking;
    monster.target = hero.id();

    // Not yet fighting, and first on its tile: the clerk behind it is left alone.
    figure_try_engage(monster.id(), grids.first_figure[tile_index(kHere)]);
    EXPECT_FALSE(monster.is_fighting());

    monster.action = FigureAction::Fighting;
    monster.opponent = monster.opponent1 = citizen.id();
    monster.opponent2 = hero.id();
    monster.opponent_count = 2;
    Figure& passer_by = spawn(FIG_CLERK, kHere, kWalking);
    figure_try_engage(passer_by.id(), monster.id());
    EXPECT_FALSE(passer_by.is_fighting());
    EXPECT_EQ(citizen.action, kWalking);
    EXPECT_EQ(monster.opponent_count, 1);
    EXPECT_EQ(monster.opponent, hero.id());

    // One that is already dying stays dying.
    Figure& fallen = spawn(FIG_CLERK, kHere, FigureAction::Dying);
    fallen.previous_action = kWalking;
    monster.opponent2 = fallen.id();
    monster.opponent_count = 2;
    figure_try_engage(passer_by.id(), monster.id());
    EXPECT_TRUE(fallen.is_dying());
}

TEST_F(Combat, OnlyTheHeroThatAMonsterHuntsMayEngageIt) {
    Figure& hero = spawn(FIG_HERO, kHere);
    Figure& monster = spawn(FIG_MONSTER, kHere);
    monster.target = hero.id();
    Figure& clerk = spawn(FIG_CLERK, kHere);
    figure_try_engage(clerk.id(), monster.id());
    EXPECT_FALSE(clerk.is_fighting());
    figure_try_engage(hero.id(), monster.id());
    EXPECT_TRUE(hero.is_fighting());
    EXPECT_EQ(monster.opponent, hero.id());
}

TEST_F(Combat, AChargingHorsemanRidesOnUntilHeMeetsSomeone) {
    constexpr int kAdvancing = 10;
    Figure& horseman = spawn(FIG_HORSEMAN, kHere, SOLDIER_CHARGING);
    horseman.type_value32 = kAdvancing;
    figure_try_engage(horseman.id(), grids.first_figure[tile_index(kHere)]);
    EXPECT_EQ(horseman.action, SOLDIER_CHARGING);

    Figure& enemy = spawn(FIG_ENEMY_INFANTRY, {kHere.x + 1, kHere.y});
    enemy.ruler = 2;
    figure_try_engage(horseman.id(), enemy.id());
    EXPECT_EQ(horseman.action, kAdvancing);
    EXPECT_GT(enemy.damage, 0);
}

TEST_F(Combat, ARestingHeroTakesNoDamage) {
    Figure& hero = spawn(FIG_HERO, kHere, HeroAction::Resting);
    resolve_hit(spawn(FIG_ENEMY_INFANTRY, kHere).id(), hero.id(), false);
    EXPECT_EQ(hero.damage, 0);
    EXPECT_FALSE(hero.is_defeated());
}

}  // namespace
}  // namespace orvo
