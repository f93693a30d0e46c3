#include <array>
#include <tuple>
#include <utility>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/storage/storage.h"
#include "game/figures/animals/wild_animals.h"
#include "game/map/grids.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/gods/gifts.h"
#include "game/myth/gods/god_routine.h"
#include "game/myth/gods/god_status.h"
#include "game/myth/gods/priest.h"
#include "game/myth/gods/sanctuary.h"
#include "game/myth/gods/wrath.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/items.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/text_store.h"
#include "tests/myth/myth_test.h"

namespace orvo {
namespace {

int stock_in(int storage, int good) {
    return buildings[storage].type == BUILD_GRANARY ? buildings[storage].stock[good]
                                                    : storage_amount_of_good(storage, good);
}

class Gods : public MythTest {
protected:
    static Figure& invade(int god) {
        myth_set_position(god, 0);
        step_event(add_event_due_now(EVENT_GOD_INVASION, god));
        return figures[god_figure(god)];
    }

    // A rival's company of eight marches in at the entry point.
    static void land_invaders() {
        WorldCity& rival = world_cities[1];
        rival.used = rival.shown = rival.index = rival.army_steps = 1;
        rival.kind = CITY_FOREIGN;
        rival.status = STATUS_RIVAL;
        ScenarioEvent& invasion = add_event_due_now(EVENT_INVASION, 1);
        invasion.target = 1;
        invasion.flags |= EVENT_FLAG_DONE;
        invasion.active = 1;
        place_army_companies(kInvaderKind, {.infantry = 8}, {20, kStreet}, 0, invasion.index);
        run(kTicksPerDay);
    }

    static bool leaves(int god) {
        return run_until([=] { return god_figure(god) == 0; }, 12 * kTicksPerMonth);
    }
};

TEST_F(Gods, TheTableGivesSidesAndRolesAndDropsBadValues) {
    myth_set_position(GOD_ATHENA, 0);
    myth_set_position(GOD_HADES, 13);
    myth_set_position(GOD_ARES, 20);
    myth_table.position[1] = 12;
    myth_table.extra_monster = 13;
    myth_apply_to_gods();

    EXPECT_EQ(myth_table.position[1], -1);
    EXPECT_EQ(myth_table.extra_monster, -1);
    EXPECT_TRUE(gods[GOD_ATHENA].hostile && myth_is_hostile_god(GOD_ATHENA));
    EXPECT_TRUE(myth_is_friendly_god(GOD_ARES));
    EXPECT_EQ(gods[GOD_ARES].active, GOD_PASSIVE);
    EXPECT_EQ(gods[GOD_ORVO].active, GOD_ABSENT);
    EXPECT_EQ(monster_role_of(MONSTER_HYDRA), 0);
    EXPECT_EQ(monster_role_of(MONSTER_CERBERUS), 4);
    EXPECT_EQ(monster_role_of(MONSTER_DRAGON), -1);
    EXPECT_EQ(myth_role_hero(1), -1);
    EXPECT_FALSE(myth_extra_monster_valid(MONSTER_CERBERUS));
}

TEST_F(Gods, AMovedGodLeavesItsOldPlaceAndTheFirstClaimantKeepsASpriteSlot) {
    myth_set_position(GOD_ATHENA, 0);
    myth_set_position(GOD_HADES, 1);
    myth_set_position(GOD_ATHENA, 2);
    EXPECT_EQ(myth_table.position[0], -1);
    EXPECT_EQ(myth_find_position(GOD_ATHENA), 2);

    gods[GOD_HADES].image_slot = 1;
    gods[GOD_ATHENA].image_slot = 1;
    EXPECT_EQ(god_display_slot(GOD_ATHENA), std::optional<int>(18));  // Hades keeps slot 1, Athena takes the free 0
    EXPECT_EQ(gods[GOD_ATHENA].image_slot, 0);
    EXPECT_EQ(god_display_slot(GOD_HADES), std::optional<int>(19));
    myth_set_position(GOD_ATHENA, 4);  // not an active place: no figure to show
    EXPECT_EQ(god_display_slot(GOD_ATHENA), std::nullopt);
}

TEST_F(Gods, AGodWithoutASanctuaryVisitsAndLeaves) {
    myth_toggle_flag(kFirstFriendlyPosition);
    myth_set_position(GOD_DEMETER, kFirstFriendlyPosition);
    ASSERT_TRUE(run_until([] { return god_figure(GOD_DEMETER) != 0; }, 15 * kTicksPerMonth));
    EXPECT_GE(calendar.total_days, 7 * kDaysPerMonth);
    EXPECT_TRUE(run_until([] { return figures[god_figure(GOD_DEMETER)].action == GodAction::VisitRoam; }, 100));
    EXPECT_TRUE(run_until([] { return god_figure(GOD_DEMETER) == 0; }, 2 * kTicksPerMonth));
}

TEST_F(Gods, TheVisitCountdownWrapsAtZeroAndIsDrawnAnewAfterEachVisit) {
    city.months_to_god_visit = 0;
    god_month_pass();
    EXPECT_EQ(city.months_to_god_visit, 255);
    god_month_pass();
    EXPECT_GE(city.months_to_god_visit, 6);
    EXPECT_LE(city.months_to_god_visit, 12);

    // With no god wishing for a sanctuary the countdown stops at 0 and wraps the month after.
    city.months_to_god_visit = 1;
    god_month_pass();
    EXPECT_EQ(city.months_to_god_visit, 0);

    myth_toggle_flag(kFirstFriendlyPosition);
    myth_set_position(GOD_DEMETER, kFirstFriendlyPosition);
    ASSERT_TRUE(god_wants_sanctuary(GOD_DEMETER));
    city.months_to_god_visit = 1;
    god_month_pass();
    EXPECT_NE(god_figure(GOD_DEMETER), 0);
    EXPECT_GE(city.months_to_god_visit, 6);
    EXPECT_LE(city.months_to_god_visit, 12);
}

TEST_F(Gods, AGodIsReadyUpToItsThresholdAndAWaitingPowerIsDroppedMonthly) {
    for (const auto& [god, months, ready] :
         {std::tuple(GOD_ORVO, 24, true), std::tuple(GOD_ORVO, 26, true), std::tuple(GOD_ORVO, 27, false),
          std::tuple(GOD_ARES, 122, true), std::tuple(GOD_ARES, 123, false)}) {
        gods[god].power_months = months;
        EXPECT_EQ(god_power_ready(god), ready) << god << " at " << months;
    }
    EXPECT_EQ(god_power_cost(GOD_ORVO, false), 24);
    EXPECT_EQ(god_power_cost(GOD_ORVO, true), 36);
    EXPECT_EQ(god_power_cost(GOD_HERMES, true), 45);
    gods[GOD_APOLLO].power_pending = 1;
    gods[GOD_APOLLO].power_months = 0;
    god_month_pass();
    EXPECT_FALSE(gods[GOD_APOLLO].power_pending);
    EXPECT_EQ(gods[GOD_APOLLO].power_months, 0);
}

// A limit of 0 allows no sanctuary at all, and one above four counts as four.
TEST_F(Gods, TheSanctuaryLimitCountsStandingSanctuariesUpToFour) {
    struct Case {
        int limit, standing;
        bool reached;
    };
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, true}, Case{7, 3, false}, Case{7, 4, true}}) {
        restart();
        myth_table.sanctuary_limit = static_cast<std::uint8_t>(c.limit);
        for (int god = 0; god < c.standing; ++god) {
            const int id = building_create(god_sanctuary_type(god), 10 + 12 * god, 90);
            buildings[id].state = BuildingState::InUse;
            gods[god].sanctuary = id;
        }
        EXPECT_EQ(sanctuary_limit_reached(), c.reached) << c.limit << " " << c.standing;
    }
}

// A dead figure is forgotten, and with it the god's sprite slot, at the next query.
TEST_F(Gods, AGodWhoseFigureDiedHasNeitherFigureNorImageSlot) {
    spawn_god_figure(GOD_ARTEMIS, 20, kStreet);
    const int id = god_figure(GOD_ARTEMIS);
    ASSERT_NE(id, 0);
    gods[GOD_ARTEMIS].image_slot = 2;
    EXPECT_EQ(god_figure(GOD_ARTEMIS), id);
    EXPECT_EQ(gods[GOD_ARTEMIS].image_slot, 2);
    figures[id].mark_removed();
    run(1);
    EXPECT_EQ(god_figure(GOD_ARTEMIS), 0);
    EXPECT_EQ(gods[GOD_ARTEMIS].figure, 0);
    EXPECT_EQ(gods[GOD_ARTEMIS].image_slot, -1);
}

TEST_F(Gods, AFifthFriendlyGodHasNoImagesButStillEndsItsActions) {
    for (int god = GOD_DEMETER; god < GOD_DEMETER + 5; ++god) {
        myth_set_position(god, kFirstFriendlyPosition + god - GOD_DEMETER);
        spawn_god_figure(god, 30 + god, kStreet);
        figures[god_figure(god)].action = GodAction::Idle;
        gods[god].image_slot = -1;
    }
    run(1);
    EXPECT_EQ(figures[god_figure(GOD_APHRODITE)].image, 0);
    god_vanish(figures[god_figure(GOD_APHRODITE)]);
    run(2);
    EXPECT_EQ(god_figure(GOD_APHRODITE), 0);
}

TEST_F(Gods, AGodWalksOutOfItsSanctuaryAndBlessesBuildings) {
    for (int x = 30; x < 80; x += 2) build_on_street(BUILD_OIL_PRESS, x);
    build_sanctuary(GOD_ATHENA);
    EXPECT_TRUE(
        run_until([] { return figures[god_figure(GOD_ATHENA)].action == GodAction::Bless; }, 12 * kTicksPerMonth));
    EXPECT_TRUE(buildings[figures[god_figure(GOD_ATHENA)].destination_building].blessing);
}

// With his offerings kept up, Apollo breaks off a stroll only for a monster; without one he walks on.
TEST_F(Gods, ApolloKeepsRoamingWhenThereIsNoMonsterToDefendAgainst) {
    buildings[build_sanctuary(GOD_APOLLO)].offering_level = 20;
    ASSERT_TRUE(
        run_until([] { return figures[god_figure(GOD_APOLLO)].action == GodAction::Roam; }, 12 * kTicksPerMonth));
    EXPECT_FALSE(run_until(
        [] {
            const Figure& apollo = figures[god_figure(GOD_APOLLO)];
            return !apollo.is_alive() || apollo.action == GodAction::GuardApproach ||
                   apollo.action == GodAction::Vanish;
        },
        200));
}

TEST_F(Gods, EachGodBlessesAtItsOwnChanceAndAresAndHermesNever) {
    constexpr int kChances[GOD_COUNT] = {10, 25, 33, 50, 50, 0, 10, 0, 50, 25, 25, 33};
    Figure god{};
    god.type = FIG_GOD;
    for (int kind = 0; kind < GOD_COUNT; ++kind) {
        god.kind = kind;
        EXPECT_EQ(god_bless_chance(god), kChances[kind]) << "god " << kind;
    }
}

TEST_F(Gods, AGodLooksAheadAlongARouteButNeverOntoItsLastStep) {
    constexpr TilePos kStart{40, kStreet};
    const int walker = create_figure(kPlayerRuler, FIG_GOD, kStart.x, kStart.y, DIR_N, true);
    const int god = create_figure(kPlayerRuler, FIG_GOD, kStart.x, kStart.y - 6, DIR_N, true);
    Figure& figure = figures[walker];
    EXPECT_EQ(tile_ahead(figure, 3), kStart);  // no route

    constexpr int kSlot = 1;
    route_store.route_owner[kSlot] = static_cast<std::int16_t>(walker);
    for (int step = 0; step < 4; ++step) route_store.route_steps[kSlot][step] = DIR_E;
    figure.route_slot = kSlot;
    figure.route_length = 4;
    figure.route_step = 0;
    EXPECT_EQ(tile_ahead(figure, 2), (TilePos{kStart.x + 2, kStart.y}));
    EXPECT_EQ(tile_ahead(figure, 9), (TilePos{kStart.x + 3, kStart.y}));
    EXPECT_EQ(god_free_tile_near(figures[god], figure, 2), (TilePos{kStart.x + 2, kStart.y}));
    EXPECT_EQ(figures[god].destination(), (TilePos{kStart.x + 2, kStart.y}));

    figure.route_step = 3;
    EXPECT_EQ(tile_ahead(figure, 2), kStart);  // at the route's last step: from where it stands
}

TEST_F(Gods, WithoutOfferingsASanctuaryFallsIdleUntilPriestsFindSome) {
    const int granary = build_on_street(BUILD_GRANARY, 36);
    Building& sanctuary = buildings[build_sanctuary(GOD_ORVO)];
    EXPECT_TRUE(god_sanctuary_active(GOD_ORVO));
    sanctuary.offering_level = 1;
    run(3 * kTicksPerMonth);
    EXPECT_FALSE(god_sanctuary_active(GOD_ORVO));

    granary_store_food(granary, GOOD_WHEAT, 1200);
    ASSERT_TRUE(run_until([] { return god_sanctuary_active(GOD_ORVO); }, 3 * kTicksPerMonth));
    EXPECT_EQ(sanctuary.offering_level, 24);
    EXPECT_EQ(stock_in(granary, GOOD_WHEAT), 0);  // 400 for each of three priests
    EXPECT_EQ(buildings[monument_offering_part(god_sanctuary_building(GOD_ORVO))].offering_fire, OFFERING_FOOD);
}

// A storehouse gives its offering bay by bay from the three bays nearest its door, and the cart shows the last food
// taken. Food further in is left alone rather than taken and lost.
TEST_F(Gods, APriestTakesFoodFromTheFirstBaysOfAStorehouse) {
    const auto storehouse_with = [](std::initializer_list<std::pair<int, int>> loads) {
        const int store = storage_main_building(build_on_street(BUILD_STOREHOUSE, 36));
        buildings[store].employees = building_model_value(BUILD_STOREHOUSE, MODEL_WORKERS);
        for (const auto& [good, amount] : loads) {
            storage_of(buildings[store]).order_state[good] = ORDER_ACCEPT;
            storage_of(buildings[store]).limit[good] = 3200;
            EXPECT_EQ(storage_store_good(store, good, amount), amount);
        }
        return store;
    };
    const auto cart_good = [] {
        for (const Figure& figure : all_figures()) {
            if (figure.type == FIG_CART && figure.is_alive()) return static_cast<int>(figure.kind);
        }
        return 0;
    };

    int store = storehouse_with({{GOOD_WHEAT, 300}, {GOOD_CARROTS, 200}});
    Building* sanctuary = &buildings[build_sanctuary(GOD_HERMES)];
    sanctuary->offering_level = 5;
    ASSERT_TRUE(run_until([&] { return cart_good() != 0; }, kTicksPerMonth));
    EXPECT_EQ(cart_good(), GOOD_CARROTS);
    EXPECT_EQ(stock_in(store, GOOD_WHEAT), 0);
    EXPECT_EQ(stock_in(store, GOOD_CARROTS), 100);
    ASSERT_TRUE(run_until([&] { return sanctuary->offering_level == 24; }, kTicksPerMonth));

    restart();
    store = storehouse_with({{GOOD_TIMBER, 400}, {GOOD_MARBLE, 400}, {GOOD_OIL, 400}, {GOOD_WHEAT, 400}});
    sanctuary = &buildings[build_sanctuary(GOD_HERMES)];
    sanctuary->offering_level = 5;
    run(kTicksPerMonth / 2);
    EXPECT_EQ(stock_in(store, GOOD_WHEAT), 400);
    EXPECT_NE(sanctuary->offering_level, 24);
}

// Athena's storehouse: the empty bays are dealt out to olives and oil in turn, each good up to what is wanted and
// short of its limit, and the room for each is given with the storehouse. A bay partly filled with olives leaves
// seven empty ones, and olives are dealt the last.
TEST_F(Gods, TheRoomForTwoGoodsIsDealtOutBayByBay) {
    struct Case {
        int oil_limit;
        OrderState oil_order;
        int olives_held;
        int olives_room;
        int oil_room;
    };
    for (const Case& c : {Case{3200, ORDER_ACCEPT, 0, 1600, 1600}, Case{800, ORDER_ACCEPT, 0, 1600, 400},
                          Case{3200, ORDER_REFUSE, 0, 1600, 0}, Case{3200, ORDER_ACCEPT, 300, 1600, 1200}}) {
        restart();
        const int store = storage_main_building(build_on_street(BUILD_STOREHOUSE, 36));
        run(kTicksPerDay);
        Building& storehouse = buildings[store];
        storehouse.employees = building_model_value(BUILD_STOREHOUSE, MODEL_WORKERS);
        storehouse.road_adjacent = storehouse.entry_distance = 1;
        StorageRecord& orders = storage_of(storehouse);
        orders.order_state[GOOD_OLIVES] = ORDER_ACCEPT;
        orders.limit[GOOD_OLIVES] = 3200;
        orders.order_state[GOOD_OIL] = c.oil_order;
        orders.limit[GOOD_OIL] = c.oil_limit;
        ASSERT_EQ(storage_store_good(store, GOOD_OLIVES, c.olives_held), c.olives_held);
        const StorehouseForTwo best = god_best_storehouse_for_two(GOOD_OLIVES, 1600, GOOD_OIL, 1600);
        EXPECT_EQ(best.building, store);
        EXPECT_EQ(best.room_a, c.olives_room) << c.oil_limit;
        EXPECT_EQ(best.room_b, c.oil_room) << c.oil_limit;
    }
}

// A priest who finds the store emptied when he gets there waits, and then walks to the next store before he takes
// anything from it.
TEST_F(Gods, APriestTakesFoodOnlyWhereHeHasArrived) {
    const int first = storage_main_building(build_on_street(BUILD_GRANARY, 36));
    const int second = storage_main_building(build_on_street(BUILD_GRANARY, 70));
    granary_store_food(first, GOOD_WHEAT, 400);
    buildings[build_sanctuary(GOD_HERMES)].offering_level = 5;
    const auto priest = [] {
        for (Figure& figure : all_figures()) {
            if (figure.type == FIG_PRIEST && figure.is_alive()) return &figure;
        }
        return static_cast<Figure*>(nullptr);
    };
    ASSERT_TRUE(run_until(
        [&] {
            const Figure* man = priest();
            return man && man->action == PriestAction::ToStorage && man->direction == MOVE_ARRIVED;
        },
        kTicksPerMonth));
    granary_take_food(first, GOOD_WHEAT, 400);
    granary_store_food(second, GOOD_WHEAT, 400);
    ASSERT_TRUE(run_until([&] { return priest()->destination_building == second; }, kTicksPerDay));
    run(1);
    EXPECT_EQ(stock_in(second, GOOD_WHEAT), 400);
    EXPECT_EQ(priest()->action, PriestAction::ToStorage);
    ASSERT_TRUE(run_until([&] { return stock_in(second, GOOD_WHEAT) == 0; }, kTicksPerMonth));
    EXPECT_EQ(priest()->tile(), buildings[second].road_tile());
}

// The cart is made before the food is taken: a priest who can have no cart leaves the food in the store.
TEST_F(Gods, APriestWhoCanHaveNoCartTakesNoFood) {
    const int granary = storage_main_building(build_on_street(BUILD_GRANARY, 36));
    granary_store_food(granary, GOOD_WHEAT, 400);
    buildings[build_sanctuary(GOD_HERMES)].offering_level = 5;
    Figure* priest = nullptr;
    ASSERT_TRUE(run_until(
        [&] {
            for (Figure& figure : all_figures()) {
                if (figure.type == FIG_PRIEST && figure.is_alive()) priest = &figure;
            }
            return priest && priest->action == PriestAction::ToStorage && priest->direction == MOVE_ARRIVED;
        },
        kTicksPerMonth));
    while (create_figure(kPlayerRuler, FIG_XGUY, 36, 36, 0, false) != 0) {
    }
    run(1);
    EXPECT_EQ(stock_in(granary, GOOD_WHEAT), 400);
    EXPECT_EQ(priest->action, PriestAction::Waiting);
}

TEST_F(Gods, APriestPrefersAnAnimal) {
    Building& sanctuary = buildings[build_sanctuary(GOD_HERMES)];
    for_each_tile(TileRect::square(36, kStreet + 1, 6),
                  [](int, int, int tile) { grids.terrain[tile] |= TERRAIN_MEADOW; });
    build_on_street(BUILD_GOAT_FARM, 60);
    create_figure(kPlayerRuler, FIG_GOAT, 38, kStreet + 3, 0, true);
    sanctuary.offering_level = 5;
    ASSERT_TRUE(run_until([&] { return sanctuary.offering_level == 24; }, 3 * kTicksPerMonth));
    EXPECT_EQ(buildings[monument_offering_part(god_sanctuary_building(GOD_HERMES))].offering_fire, OFFERING_ANIMAL);
}

TEST_F(Gods, APrayerBringsEachGiftIntoTheStores) {
    const struct {
        God god;
        int good;
        int amount;
        int months;
    } gifts[] = {{GOD_POSEIDON, GOOD_URCHIN, 3200, 18}, {GOD_DEMETER, GOOD_WHEAT, 3200, 18},
                 {GOD_ARTEMIS, GOOD_GAME, 2400, 18},    {GOD_ATHENA, GOOD_OIL, 1600, 27},
                 {GOD_ATHENA, GOOD_OLIVES, 1600, 27},   {GOD_DIONYSUS, GOOD_WINE, 1600, 36}};
    for (const auto& [god, good, amount, months] : gifts) {
        SCOPED_TRACE(text_get(TextGroup::Gods, god));
        restart();
        const int store =
            storage_main_building(build_on_street(is_food_good(good) ? BUILD_GRANARY : BUILD_STOREHOUSE, 36));
        gods[god].power_months = 1000;  // no help unasked
        build_sanctuary(god);
        for (int kind = kFirstGood; kind <= kLastStoredGood; ++kind) {
            const bool wanted = kind == good || !is_food_good(kind);
            storage_of(buildings[store]).order_state[kind] = wanted ? ORDER_ACCEPT : ORDER_REFUSE;
            storage_of(buildings[store]).limit[kind] = 3200;
            city.good_was_listed[kind] = 1;
        }
        run(kTicksPerDay);
        if (god == GOD_ARTEMIS) spawn_figure(FIG_BOAR, {50, kStreet + 8})->action = BOAR_GRAZING;
        gods[god].power_months = 0;
        chosen_god = GOD_NONE;
        god_call_power(god, true, false);
        EXPECT_EQ(gods[god].power_months, months);
        EXPECT_FALSE(god_power_ready(god));
        EXPECT_TRUE(run_until([&] { return stock_in(store, good) == amount; }, 3 * kTicksPerMonth))
            << stock_in(store, good);
        EXPECT_TRUE(leaves(god));
    }
}

TEST_F(Gods, ApolloCuresAndAphroditeFillsTheHouses) {
    Building* house = &buildings[build_inhabited_house(36, 5)];
    house->plague = 1;
    city.sentiment = 80;
    god_plague_cure();
    EXPECT_EQ(city.sentiment, 100);

    build_sanctuary(GOD_APOLLO);
    house->plague = 1;
    god_call_power(GOD_APOLLO, true, true);
    EXPECT_TRUE(run_until([&] { return !house->plague; }, kTicksPerMonth / 2));

    restart();
    build_sanctuary(GOD_APHRODITE);
    house = &buildings[build_inhabited_house(36, 5)];
    god_call_power(GOD_APHRODITE, true, true);
    ASSERT_TRUE(run_until([] { return figures[god_figure(GOD_APHRODITE)].company == 99; }, kTicksPerMonth));
    const int before = house->pop;
    run(1);
    EXPECT_EQ(house->pop, before + 4);
}

// Aphrodite's filling: a full house takes nobody, a nearly full one fills up, and an empty one becomes a hut
// with four people and room for the hut's other four.
TEST_F(Gods, AphroditeFillsEachHouseByAtMostFour) {
    const int homestead = house_model_value(house_level_of_type(BUILD_HOUSE4), HOUSE_CAPACITY);
    const int hut = house_model_value(house_level_of_type(BUILD_HOUSE1), HOUSE_CAPACITY);
    const int full = build_inhabited_house(36, homestead);
    const int nearly = build_inhabited_house(38, homestead - 2);
    const int empty = build_inhabited_house(40, 0);
    god_fill_houses();
    EXPECT_EQ(buildings[full].pop, homestead);
    EXPECT_EQ(buildings[nearly].pop, homestead);
    EXPECT_EQ(buildings[nearly].spare_room, 0);
    EXPECT_EQ(buildings[empty].type, BUILD_HOUSE1);
    EXPECT_EQ(buildings[empty].pop, 4);
    EXPECT_EQ(buildings[empty].spare_room, hut - 4);
    EXPECT_EQ(city.population, 2 * homestead + 4);
}

TEST_F(Gods, HadesWaitsForAPalaceAndThenBringsGold) {
    build_sanctuary(GOD_HADES);
    run(2 * kTicksPerDay);  // past the monthly pass, which drops a power that waits
    god_call_power(GOD_HADES, true, false);
    EXPECT_TRUE(gods[GOD_HADES].power_pending);
    EXPECT_EQ(gods[GOD_HADES].power_months, 27);

    build(BUILD_PALACE, {66, kStreet + 6});
    int before = city.treasury;
    EXPECT_TRUE(
        run_until([&] { return city.treasury - std::exchange(before, city.treasury) == 3200; }, 4 * kTicksPerMonth));
}

TEST_F(Gods, HermesMeetsALoneRequestAndAresJoinsAnArmy) {
    build_sanctuary(GOD_HERMES);
    ScenarioEvent& request = add_event_due_now(EVENT_REQUEST, GOOD_WINE);
    request.active = 1;
    request.months_allowed = request.countdown = 12;
    god_call_power(GOD_HERMES, true, false);
    EXPECT_EQ(request.state, REQUEST_MET_IN_TIME);

    restart();
    build_sanctuary(GOD_ARES);
    ScenarioEvent& war = add_event_due_now(EVENT_REQUEST, ITEM_TROOPS);
    war.active = 1;
    war.state = REQUEST_ARMY_OUT;
    war.months_allowed = war.countdown = 12;
    god_call_power(GOD_ARES, true, false);
    EXPECT_TRUE(war.has(EVENT_FLAG_GOD_FIGHTS));
    run(kTicksPerDay);
    EXPECT_TRUE(figures[god_figure(GOD_ARES)].ghost);
    ares_return();
    EXPECT_TRUE(leaves(GOD_ARES));
}

TEST_F(Gods, OrvoAthenaAndTalosFightInvaders) {
    for (const God god : {GOD_ORVO, GOD_ATHENA, GOD_HEPHAISTOS}) {
        SCOPED_TRACE(text_get(TextGroup::Gods, god));
        restart();
        build_sanctuary(god);
        land_invaders();
        ASSERT_EQ(count_figures(FIG_ENEMY_INFANTRY), 8);
        god == GOD_ATHENA ? god_month_pass() : god_call_power(god, true, true);
        const auto some_fall = [] {
            return std::any_of(figures.begin(), figures.end(), [](const Figure& figure) {
                return figure.type == FIG_ENEMY_INFANTRY && figure.is_dying();
            });
        };
        EXPECT_TRUE(run_until(some_fall, 2 * kTicksPerMonth));
    }
}

TEST_F(Gods, APowerThatCannotBeGivenWaitsOnlyWhenAskedForAndOnlyOnce) {
    build_sanctuary(GOD_APOLLO);
    run(2 * kTicksPerDay);  // past the monthly pass, which drops a power that waits
    // Asked for while the city is not content, Apollo comes although no house has the plague.
    city.sentiment = 99;
    god_call_power(GOD_APOLLO, true, false);
    EXPECT_FALSE(gods[GOD_APOLLO].power_pending);
    EXPECT_EQ(gods[GOD_APOLLO].power_months, 18);
    EXPECT_EQ(figures[god_figure(GOD_APOLLO)].action, GodAction::WalkToRite);

    restart();
    build_sanctuary(GOD_APOLLO);
    run(2 * kTicksPerDay);
    city.sentiment = 100;
    god_call_power(GOD_APOLLO, false, false);
    EXPECT_FALSE(gods[GOD_APOLLO].power_pending) << "an unasked power does not wait";
    EXPECT_EQ(gods[GOD_APOLLO].power_months, 0);
    god_call_power(GOD_APOLLO, true, false);
    god_call_power(GOD_APOLLO, true, true);
    EXPECT_TRUE(gods[GOD_APOLLO].power_pending);
    EXPECT_EQ(gods[GOD_APOLLO].power_months, 18) << "the waiting is paid once";

    // Hephaistos's monster is about already: asked for, he waits; unasked, he does nothing.
    restart();
    build_sanctuary(GOD_HEPHAISTOS);
    run(2 * kTicksPerDay);
    god_call_power(GOD_HEPHAISTOS, true, true);
    ASSERT_NE(monster_validate(MONSTER_TALOS), 0);
    const int months = gods[GOD_HEPHAISTOS].power_months;
    god_call_power(GOD_HEPHAISTOS, false, true);
    EXPECT_FALSE(gods[GOD_HEPHAISTOS].power_pending);
    god_call_power(GOD_HEPHAISTOS, true, true);
    EXPECT_TRUE(gods[GOD_HEPHAISTOS].power_pending);
    EXPECT_EQ(gods[GOD_HEPHAISTOS].power_months, months + 45);

    // A busy Orvo neither waits nor pays.
    restart();
    build_sanctuary(GOD_ORVO);
    run(2 * kTicksPerDay);
    ASSERT_TRUE(spawn_god_figure(GOD_ORVO, 50, kStreet));
    figures[god_figure(GOD_ORVO)].action = GodAction::OrvoThrow;
    god_call_power(GOD_ORVO, true, true);
    EXPECT_FALSE(gods[GOD_ORVO].power_pending);
    EXPECT_EQ(gods[GOD_ORVO].power_months, 0);
}

TEST_F(Gods, HephaistossHelpEndsOnceHisMonsterIsGone) {
    build_sanctuary(GOD_HEPHAISTOS);
    god_call_power(GOD_HEPHAISTOS, true, true);
    const ScenarioEvent& help = *get_event(monsters[MONSTER_TALOS].event);
    EXPECT_TRUE(run_until([&] { return help.has(EVENT_FLAG_DONE); }, 12 * kTicksPerMonth));
    EXPECT_EQ(help.state, 0);
    EXPECT_EQ(monster_validate(MONSTER_TALOS), 0);
}

TEST_F(Gods, EachHostileGodDoesItsHarmAndLeaves) {
    const auto cursed = [](BuildingType type) { return [=] { return walker_ban_days[type] > 0; }; };
    const std::pair<God, std::function<bool()>> harms[] = {
        {GOD_ORVO, [] { return city.land_blockade_days > 0 && city.sea_blockade_days > 0; }},
        {GOD_POSEIDON, [] { return city.sea_blockade_days > 0; }},
        {GOD_DEMETER, [] { return !grids.building_id[tile_index(30, kStreet + 1)]; }},
        {GOD_APOLLO, cursed(BUILD_HOUSE4)},
        {GOD_ARTEMIS, [] { return count_figures(FIG_ENEMY_INFANTRY) == 8; }},
        {GOD_ARES, [] { return count_figures(FIG_ENEMY_INFANTRY) == 8; }},
        {GOD_APHRODITE, [] { return count_figures(FIG_PIPER_FOLLOWER) > 0; }},
        {GOD_HERMES, [] { return city.treasury < kFunds * 9 / 10; }},
        {GOD_ATHENA, [] { return !grids.building_id[tile_index(42, kStreet + 1)]; }},
        {GOD_HEPHAISTOS, cursed(BUILD_SCULPTURE_STUDIO)},
        {GOD_DIONYSUS, [] { return count_figures(FIG_PIPER_FOLLOWER) > 3; }},
        {GOD_HADES, cursed(BuildingType{kCityWideWalkerBan})},
    };
    for (const auto& [god, harm] : harms) {
        SCOPED_TRACE(text_get(TextGroup::Gods, god));
        restart();
        build_on_street(BUILD_GRANARY, 30);
        build_on_street(BUILD_SUPER_OFFICE, 36);
        build_on_street(BUILD_ARMORY, 42);
        build_on_street(BUILD_SCULPTURE_STUDIO, 48);
        build_inhabited_house(54, 10);
        run(4 * kTicksPerDay);
        EXPECT_TRUE(invade(god).is_alive());
        EXPECT_TRUE(run_until(harm, 6 * kTicksPerMonth));
        EXPECT_TRUE(leaves(god));
    }
}

TEST_F(Gods, AHostileGodDropsOutOfRangeDeedsAndLeavesAtItsNextChoice) {
    struct Case {
        int smashes, curses, attacks;
        int first, second;
    };
    const Case cases[] = {
        {150, 0, 0, GodAction::Choose, GodAction::Leave},
        {0, 0, 101, GodAction::Choose, GodAction::Leave},
        {0, -4, 0, GodAction::Leave, GodAction::Leave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.smashes << " " << c.curses << " " << c.attacks);
        restart();
        build_on_street(BUILD_GRANARY, 30);
        Figure& god = invade(GOD_DEMETER);
        god.attack_timer = 10;
        god.smashes_left = c.smashes;
        god.curses_left = c.curses;
        god.attacks_left = c.attacks;
        god.action = GodAction::Choose;
        hostile_god_step(god, 1);
        EXPECT_EQ(god.action, c.first);
        EXPECT_EQ(god.smashes_left, c.smashes > 100 ? 0 : c.smashes);
        if (god.action == GodAction::Choose) hostile_god_step(god, 1);
        EXPECT_EQ(god.action, c.second);
    }
}

// Poseidon keeps to the water: a victim he cannot sail to is given up, and it is not counted as an attack.
TEST_F(Gods, PoseidonGivesUpAVictimHeCannotReachWithoutCountingIt) {
    myth_set_position(GOD_POSEIDON, 0);
    spawn_god_figure(GOD_POSEIDON, 20, kStreet);
    Figure& god = figures[god_figure(GOD_POSEIDON)];
    god.attack_timer = 10;
    god.attacks_left = 2;
    god.target = create_figure(1, FIG_IMMIGRANT, 40, kStreet, 0, true);
    god.action = GodAction::GoAttack;
    god.set_destination({40, kStreet + 5});
    EXPECT_TRUE(run_until([&] { return god.action != GodAction::GoAttack; }, 10));
    EXPECT_EQ(god.action, GodAction::Choose);
    EXPECT_EQ(god.attacks_left, 2);
}

// Leaving, Athena makes for the palace; without one, for the first building on a road, whatever part it is.
TEST_F(Gods, AthenaLeavesFromTheFirstBuildingOnARoadWhenThereIsNoPalace) {
    const int part = build_on_street(BUILD_GRANARY, 30);
    const int main = build_on_street(BUILD_ARMORY, 42);
    buildings_sweep_states();
    for (const int id : {part, main}) {
        ASSERT_TRUE(buildings[id].in_use());
        buildings[id].road_adjacent = 1;
        buildings[id].set_road_tile({buildings[id].x, kStreet});
    }
    buildings[part].parent_part = static_cast<std::int16_t>(main);  // as the second part of a building

    Figure& god = invade(GOD_ATHENA);
    god.attack_timer = 0;
    god.action = GodAction::Choose;
    hostile_god_step(god, 1);
    EXPECT_EQ(god.action, GodAction::Leave);
    EXPECT_EQ(god.destination(), buildings[part].road_tile());
}

TEST_F(Gods, AGodWhoIsStillInTheCityDoesNotComeASecondTime) {
    const int first = invade(GOD_POSEIDON).id();
    const int messages = message_log.count;
    ScenarioEvent& again = add_event_due_now(EVENT_GOD_INVASION, GOD_POSEIDON);
    step_event(again);
    EXPECT_EQ(god_figure(GOD_POSEIDON), first);
    EXPECT_EQ(count_figures(FIG_GOD), 1);
    EXPECT_EQ(message_log.count, messages);
    EXPECT_TRUE(again.has(EVENT_FLAG_DONE));
}

TEST_F(Gods, AnInvasionByAGodBeyondTheTwelveIsDoneWithoutAWordOrAFigure) {
    const int messages = message_log.count;
    ScenarioEvent& nobody = add_event_due_now(EVENT_GOD_INVASION, GOD_COUNT);
    step_event(nobody);
    EXPECT_EQ(message_log.count, messages);
    EXPECT_EQ(count_figures(FIG_GOD), 0);
    EXPECT_TRUE(nobody.has(EVENT_FLAG_DONE));
}

TEST_F(Gods, ThreeSanctuariesBendTheModelsWhileTheyHaveTheirOfferings) {
    constexpr int kLevel = 3;
    const auto& house_row = house_model[kLevel];
    const auto& office_row = building_model[BUILD_TAX_OFFICE];
    ASSERT_NE(office_row[MODEL_FIRE_RISK], 0);
    ASSERT_NE(house_row[HOUSE_VALUE_RISE], 0);
    const auto models_read = [&] {
        return std::array{house_model_value(kLevel, HOUSE_DEVOLVE_DESIRABILITY),
                          house_model_value(kLevel, HOUSE_EVOLVE_DESIRABILITY),
                          house_model_value(kLevel, HOUSE_CULTURE),
                          house_model_value(kLevel, HOUSE_VALUE_RISE),
                          house_model_value(kLevel, HOUSE_VALUE_FLOOR),
                          building_model_value(BUILD_TAX_OFFICE, MODEL_FIRE_RISK),
                          building_model_value(BUILD_TAX_OFFICE, MODEL_COLLAPSE_RISK)};
    };
    const std::array file{
        house_row[HOUSE_DEVOLVE_DESIRABILITY], house_row[HOUSE_EVOLVE_DESIRABILITY], house_row[HOUSE_CULTURE],
        house_row[HOUSE_VALUE_RISE],           house_row[HOUSE_VALUE_FLOOR],         office_row[MODEL_FIRE_RISK],
        office_row[MODEL_COLLAPSE_RISK]};
    EXPECT_EQ(models_read(), file);

    const struct {
        God god;
        std::array<int, 7> change;
    } cases[] = {
        {GOD_APHRODITE, {-10, -10, 0, 0, 0, 0, 0}},
        {GOD_DIONYSUS, {0, 0, 0, -house_row[HOUSE_VALUE_RISE], 0, 0, 0}},
        {GOD_HEPHAISTOS, {0, 0, 0, 0, 0, -office_row[MODEL_FIRE_RISK], 0}},
    };
    for (const auto& c : cases) {
        restart();
        Building& sanctuary = buildings[build_sanctuary(c.god)];
        sanctuary.offering_level = 20;
        std::array<int, 7> expected = file;
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += c.change[i];
        EXPECT_EQ(models_read(), expected) << c.god;
        sanctuary.offering_level = 0;
        EXPECT_EQ(models_read(), file) << c.god;
    }
}

TEST_F(Gods, OrvoDrivesOffAnInvadingGod) {
    const int granary = build_on_street(BUILD_GRANARY, 30);
    build_sanctuary(GOD_ORVO);
    invade(GOD_DEMETER);
    EXPECT_TRUE(run_until([] { return god_figure(GOD_DEMETER) == 0; }, kTicksPerMonth / 2));
    EXPECT_TRUE(buildings[granary].in_use());
}

TEST_F(Gods, TheHigherRankWinsADuelUnlessAphroditeCharmsHerLover) {
    for (const bool offerings : {true, false}) {
        restart();
        buildings[build_sanctuary(GOD_APHRODITE)].offering_level = offerings ? 20 : 0;
        myth_set_position(GOD_HEPHAISTOS, 0);
        spawn_god_figure(GOD_APHRODITE, 0, 0);
        Figure& friendly = figures[god_figure(GOD_APHRODITE)];
        spawn_god_figure(GOD_HEPHAISTOS, friendly.x + 12, friendly.y);
        Figure& hostile = figures[god_figure(GOD_HEPHAISTOS)];
        friendly.action = hostile.action = GodAction::Idle;
        ASSERT_TRUE(run_until([&] { return friendly.action == GodAction::Duel; }, 30));
        const Figure& loser = offerings ? hostile : friendly;
        EXPECT_TRUE(
            run_until([&] { return loser.action == (offerings ? GodAction::Leave : GodAction::WalkHome); }, 600));
        EXPECT_EQ(friendly.is_defeated(), !offerings);
    }
}

// A god within range of its opponent takes it over from a third god still on the way, and otherwise draws it in.
TEST_F(Gods, AnOpponentTurnsToTheNearGodAndLeavesAFarChallengerBehind) {
    struct Case {
        int third_x;
        bool third_keeps_target;
        bool opponent_joins;
    };
    for (const Case c : {Case{26, true, true}, Case{40, false, false}}) {
        restart();
        myth_set_position(GOD_HEPHAISTOS, 0);
        spawn_god_figure(GOD_ATHENA, 20, kStreet);
        spawn_god_figure(GOD_HEPHAISTOS, 24, kStreet);
        spawn_god_figure(GOD_ARTEMIS, c.third_x, kStreet);
        Figure& near = figures[god_figure(GOD_ATHENA)];
        Figure& opponent = figures[god_figure(GOD_HEPHAISTOS)];
        Figure& third = figures[god_figure(GOD_ARTEMIS)];
        opponent.action = GodAction::Idle;
        behaviour_set_action(hostile_god_behaviour, near.id(), GodAction::Duel, GodAction::Roam);
        near.target = opponent.id();
        third.target = opponent.id();

        god_fight_tick(near, 1);
        EXPECT_EQ(opponent.target, near.id()) << c.third_x;
        EXPECT_EQ(third.target == opponent.id(), c.third_keeps_target) << c.third_x;
        EXPECT_EQ(opponent.action == GodAction::Duel, c.opponent_joins) << c.third_x;
    }
}

// Ares away with an army, or a god on its way out of the world, picks no fight with a hostile god nearby.
TEST_F(Gods, AHiddenOrDyingGodStartsNoDuel) {
    struct Case {
        int action;
        bool ghost;
    };
    for (const Case c : {Case{GodAction::AresAway, true}, Case{GodAction::Dying, false}}) {
        restart();
        myth_set_position(GOD_HEPHAISTOS, 0);
        spawn_god_figure(GOD_ARES, 20, kStreet);
        spawn_god_figure(GOD_HEPHAISTOS, 24, kStreet);
        Figure& ares = figures[god_figure(GOD_ARES)];
        Figure& hostile = figures[god_figure(GOD_HEPHAISTOS)];
        hostile.action = GodAction::Idle;
        ares.action = c.action;
        ares.ghost = c.ghost;
        god_fight_start(ares);
        EXPECT_EQ(ares.action, c.action);
        EXPECT_EQ(hostile.action, GodAction::Idle);
    }
}

// The three satyrs come in step with Dionysus; only those whom he leads away later walk in a step of their own.
TEST_F(Gods, DionysusArrivesWithThreeSatyrsInStep) {
    myth_set_position(GOD_DIONYSUS, 0);
    spawn_god_figure(GOD_DIONYSUS, 20, kStreet);
    Figure& dionysus = figures[god_figure(GOD_DIONYSUS)];
    hostile_god_arrival_effects(dionysus);
    int satyrs = 0;
    for (int id = dionysus.follower; id; id = figures[id].follower, ++satyrs) {
        EXPECT_EQ(figures[id].type, FIG_PIPER_FOLLOWER);
        EXPECT_EQ(figures[id].kind, FIG_MONSTER);
        EXPECT_EQ(figures[id].anim_frame, 0);
        EXPECT_EQ(figures[id].tile(), dionysus.tile());
    }
    EXPECT_EQ(satyrs, 3);
}

TEST_F(Gods, AQuestOpensWhenItIsAnnouncedAndClosesWhenTheArmyIsBack) {
    ScenarioEvent& quest = add_event_due_now(EVENT_GOD_QUEST, ITEM_TROOPS);
    quest.type = GOD_ATHENA;
    quest.months_allowed = 0;
    step_event(quest);
    EXPECT_TRUE(is_god_quest_open(quest));
    quest.state = REQUEST_ARMY_OUT;
    step_event(quest);
    EXPECT_EQ(quest.state, kEventFinished);
    EXPECT_FALSE(quest.active);
}

TEST_F(Gods, TheStatusLineFollowsTheSanctuary) {
    EXPECT_EQ(god_status_info(GOD_ARES, false).text, -1);
    const int root = place_monument(BUILD_LARGE_SANC_ARES);
    EXPECT_EQ(god_status_info(GOD_ARES, false).text, 35);  // no artisans
    finish_monument(root);
    for (const auto& [months, text] : {std::pair{122, 23}, {123, 22}, {134, 20}, {158, 18}, {159, 17}}) {
        gods[GOD_ARES].power_months = months;
        EXPECT_EQ(god_status_info(GOD_ARES, false).text, text);
    }
    buildings[root].employees = 0;
    EXPECT_EQ(god_status_info(GOD_ARES, true).text, 4);
}

}  // namespace
}  // namespace orvo
