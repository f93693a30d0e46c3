#include "tests/scenario/world_test.h"

#include <set>
#include <tuple>
#include <vector>

#include "game/economy/goods.h"
#include "game/figures/figure.h"
#include "game/figures/figure_types.h"
#include "game/figures/military/soldier_actions.h"
#include "game/myth/army/company.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/dealings.h"
#include "game/scenario/world/world_armies.h"
#include "game/scenario/world/world_goods.h"
#include "game/scenario/world/world_passes.h"

namespace orvo {
namespace {

class World : public WorldTest {
protected:
    static void sell(Place place, int entry, GoodType good, int loads) {
        world_cities[place].sell_list[entry] = good;
        world_cities[place].quantity[good] = loads;
        rebuild_world_trade_tables(false);
    }

    static int favour(Place place) { return world_cities[place].favour; }
};

TEST_F(World, AnswersFollowClassAndFavour) {
    struct Case {
        Place place;
        int favour, item;
        RequestAnswer answer;
    };
    for (const Case& c : {Case{ALLY, 80, ITEM_TROOPS, ANSWER_REFUSES},
                          {ALLY, 81, ITEM_TROOPS, ANSWER_GRANTS},
                          {ALLY, 41, GOOD_FISH, ANSWER_GRANTS},
                          {ALLY, 49, ITEM_MONEY, ANSWER_REFUSES},
                          {RIVAL, 85, ITEM_FOOD, ANSWER_GRANTS},
                          {RIVAL, 85, GOOD_MARBLE, ANSWER_HOSTILE},
                          {RIVAL, 89, ITEM_TROOPS, ANSWER_NEVER},
                          {RIVAL, 89, ITEM_STRIKE, ANSWER_NEVER},
                          {RIVAL, 90, ITEM_TROOPS, ANSWER_GRANTS},
                          {RIVAL, 90, ITEM_STRIKE, ANSWER_GRANTS},
                          {RIVAL, 90, GOOD_MARBLE, ANSWER_GRANTS},
                          {VASSAL, 31, GOOD_WINE, ANSWER_OBEYS},
                          {VASSAL, 49, ITEM_STRIKE, ANSWER_REFUSES},
                          {HOME, 100, ITEM_MONEY, ANSWER_NEVER}}) {
        world_cities[c.place].favour = c.favour;
        EXPECT_EQ(city_request_answer(world_cities[c.place], c.item), c.answer) << c.place << " " << c.item;
    }
}

TEST_F(World, AGiftGoodIsOneNotAskedForOftenAndAnEmptyHandedCitySendsNoTroops) {
    WorldCity& ally = world_cities[ALLY];
    sell(ALLY, 0, GOOD_OIL, 12);
    sell(ALLY, 1, GOOD_WINE, 24);
    sell(ALLY, 2, GOOD_MARBLE, 36);
    ally.asked[GOOD_OIL] = 0, ally.asked[GOOD_WINE] = 25, ally.asked[GOOD_MARBLE] = 10;
    std::set<int> chosen;
    for (int i = 0; i < 40; ++i) {
        const std::int32_t oil = ally.asked[GOOD_OIL], marble = ally.asked[GOOD_MARBLE];
        const CityGift gift = choose_city_gift_good(ally);
        chosen.insert(gift.good);
        EXPECT_EQ(ally.asked[gift.good], (gift.good == GOOD_OIL ? oil : marble) + 15);
        ally.asked[GOOD_OIL] = oil, ally.asked[GOOD_MARBLE] = marble;
    }
    EXPECT_EQ(chosen, (std::set<int>{GOOD_OIL, GOOD_MARBLE}));

    ally.favour = 100;
    ally.strength = 0;
    AskReason reason = ASK_ALLOWED;
    EXPECT_FALSE(can_city_send_troops(ally, &reason));
    EXPECT_EQ(reason, ASK_NO_TROOPS);

    world_cities[RIVAL].status = static_cast<WorldCityStatus>(3);
    EXPECT_EQ(get_city_relation(world_cities[RIVAL]), RELATION_RIVAL);
    EXPECT_EQ(world_cities[RIVAL].status, STATUS_RIVAL);
}

TEST_F(World, AskingCostsFavourWithTheCityAndItsLikeAndBringsAnOffer) {
    world_cities[ALLY].favour = 100;
    for (int time = 0; time < 3; ++time) create_player_request_event(ALLY, ITEM_MONEY);
    EXPECT_EQ(event_list.count, 2) << "the third request comes too soon";
    EXPECT_EQ(request_availability(world_cities[ALLY], ITEM_MONEY), ASK_TOO_SOON);
    EXPECT_EQ(std::tuple(favour(ALLY), favour(OTHER_ALLY), favour(VASSAL)), std::tuple(80, 46, 50));
    pass_months(3);
    EXPECT_EQ(last_phrase(), PHRASE_request_granted_cash_granted);
    EXPECT_EQ(last_message().amount, 600 * 3);
}

TEST_F(World, AStrongRivalRefusesADemand) {
    world_cities[RIVAL].strength = 10;
    create_player_request_event(RIVAL, ITEM_MONEY);
    pass_months(3);
    EXPECT_EQ(last_phrase(), PHRASE_demand_refused_initial_announcement);
    EXPECT_EQ(world_cities[RIVAL].asked[ITEM_MONEY], 0);
}

TEST_F(World, AGiftEarnsFavourByItsSizeUntilTheCityTiresOfIt) {
    world_cities[ALLY].wealth = 2;
    city.treasury = 8600;
    send_gift_to_world_city(ALLY, ITEM_MONEY, 600);
    pass_months(4);
    EXPECT_EQ(std::tuple(city.treasury, favour(ALLY)), std::tuple(8000, 56));

    world_cities[ALLY].given[ITEM_MONEY] = 40;
    send_gift_to_world_city(ALLY, ITEM_MONEY, 500);
    EXPECT_EQ(last_phrase(), PHRASE_gift_refused_initial_announcement);
    EXPECT_EQ(city.treasury, 8000);
}

TEST_F(World, AGiftIsRecordedInLoadsAndSizedByItsUnits) {
    send_gift_to_world_city(ALLY, GOOD_SCULPTURE, 1600);
    ASSERT_EQ(event_list.count, 1);
    EXPECT_EQ(event_list.events[0].amount, 4);
    struct Case {
        int item, loads, size;
    };
    for (const Case& c : {Case{GOOD_SCULPTURE, 4, 2},
                          {GOOD_SCULPTURE, 2, 1},
                          {GOOD_MARBLE, 4, 0},
                          {GOOD_MARBLE, 8, 1},
                          {GOOD_MARBLE, 9, 2},
                          {ITEM_MONEY, 1000, 1},
                          {ITEM_MONEY, 1001, 2}}) {
        EXPECT_EQ(gift_size_class(c.item, c.loads), c.size) << c.item << " " << c.loads;
    }
}

TEST_F(World, CountersFadeStrikesIncludedAndTheArmyGrowsToItsTarget) {
    WorldCity& place = world_cities[ALLY];
    place.asked[ITEM_STRIKE] = 30;
    scenario.elapsed_months = 48;
    for (int month = 0; month < 40; ++month) world_city_month_step(place);
    EXPECT_EQ(place.asked[ITEM_STRIKE], 0);
    EXPECT_EQ(place.strength, 27);  // the root of 4 years x 4.5 x level 3
}

TEST_F(World, GrievanceIsAnnouncedOnceAndEndsInRebellion) {
    WorldCity& vassal = world_cities[VASSAL];
    vassal.favour = 5;
    for (int step = 0; step < 30; ++step) world_city_relation_step(vassal);
    ASSERT_EQ(event_list.count, 1);
    pass_months(1);
    EXPECT_EQ(last_phrase(), PHRASE_vassal_rebellious_initial_announcement);

    react_to_city_mood(vassal);
    EXPECT_TRUE(vassal.in_rebellion());
    EXPECT_EQ(std::tuple(vassal.favour, vassal.grievance), std::tuple(35, 0));
    pass_months(13);
    EXPECT_FALSE(vassal.in_rebellion());
}

TEST_F(World, AMoodsReactionKeepsFavourInItsRange) {
    sell(ALLY, 0, GOOD_WINE, 24);
    world_cities[ALLY].goodwill = kMaxMood;
    world_cities[ALLY].favour = 10;
    react_to_city_mood(world_cities[ALLY]);
    EXPECT_EQ(favour(ALLY), 0);
    EXPECT_EQ(event_list.events[0].amount, 24 * 67 / 100);
}

TEST_F(World, AnAllyRescuesADebtorOnce) {
    world_cities[OTHER_ALLY].favour = 49;
    city.treasury = -100;
    run_world_cities_monthly();
    answer_event_message(last_message(), REPLY_ACCEPT_OFFER);
    EXPECT_EQ(city.treasury, -100 + 4 * 3 * 200);
    world_cities[ALLY].favour = 90;
    city.treasury = -100;
    run_world_cities_monthly();
    EXPECT_EQ(event_list.count, 1);
}

TEST_F(World, AnUnansweredRescueIsNotSentAgain) {
    world_cities[OTHER_ALLY].favour = 49;
    city.treasury = -100;
    for (int month = 0; month < 3; ++month) run_world_cities_monthly();
    EXPECT_EQ(event_list.count, 1);
    answer_event_message(last_message(), REPLY_ACCEPT_OFFER);
    EXPECT_GT(city.treasury, 0);
}

TEST_F(World, AWeakPlayerIsInvadedOverLandOrByTheSeaButNotByARivalWithGoodwill) {
    WorldCity& rival = world_cities[RIVAL];
    rival.strength = 100;
    rival.goodwill = 1;
    city.peak_military_strength = 1000;
    run_world_cities_monthly();
    EXPECT_EQ(event_list.count, 0);

    rival.goodwill = 0;
    for (const WorldRouteType route_type : {WORLD_ROUTE_LAND, WORLD_ROUTE_SEA}) {
        find_world_route(HOME, RIVAL)->route_type = route_type;
        const int first_point = route_type == WORLD_ROUTE_SEA ? 9 : 1;
        std::set<int> points;
        for (int month = 0; month < 60; ++month) {
            run_world_cities_monthly();
            const ScenarioEvent& invasion = event_list.events[event_list.count - 1];
            ASSERT_EQ(std::tuple(invasion.kind, invasion.target, invasion.amount, invasion.flags),
                      std::tuple(EVENT_INVASION, RIVAL, 60, EVENT_FLAG_RUNTIME | EVENT_FLAG_WEAKNESS));
            points.insert(invasion.city);
        }
        EXPECT_EQ(points.size(), 8u);
        EXPECT_EQ(*points.begin(), first_point);
        event_list_init();
    }
}

TEST_F(World, TheMonthlyPassFreesARouteToThePlayerThatHasLostItsNodes) {
    WorldRoute& route = *find_world_route(HOME, ALLY);
    route.node_count = 1;
    run_world_cities_monthly();
    EXPECT_FALSE(route.used);
    EXPECT_TRUE(find_world_route(HOME, RIVAL));
}

TEST_F(World, ARivalSendsNoSecondArmyWhileOneIsUnderWay) {
    WorldCity& rival = world_cities[RIVAL];
    rival.strength = 100;
    city.peak_military_strength = 1000;
    run_world_cities_monthly();
    ASSERT_EQ(event_list.count, 1);
    ScenarioEvent& invasion = event_list.events[0];
    invasion.runtime_flag |= NOTICE_ANNOUNCED;
    run_world_cities_monthly();
    EXPECT_EQ(event_list.count, 1);  // announced and not yet landed

    invasion.flags |= EVENT_FLAG_DONE;
    rival.army_steps = 1;
    run_world_cities_monthly();
    EXPECT_EQ(event_list.count, 1);  // landed and still in the player's land

    rival.army_steps = 0;
    run_world_cities_monthly();
    EXPECT_EQ(event_list.count, 2);  // gone home
}

TEST_F(World, SurrenderSendsTheInvadersHomeAndASecondOneLosesTheGame) {
    ScenarioEvent& invasion = schedule(EVENT_INVASION, 0, 1, 1, 16);
    invasion.target = RIVAL;
    scenario.invasion_points.set(0, scenario.exit_point.pos());
    ASSERT_GT(spawn_army(16, 1, kRandomTargetPreference, invasion.index), 0);
    ASSERT_GT(rank_world_cities()[RIVAL].soldiers, 0);
    MessageContext alert = event_message_context(invasion, kNoPhrase, kNoPhrase, kNoPhrase);
    answer_event_message(alert, REPLY_GIVE_IN);
    EXPECT_EQ(world_cities[RIVAL].tribute_mode, TRIBUTE_DEMANDS);
    // Giving in sends the army away alive: its soldiers walk off the map, none of them falls.
    for (const Figure& soldier : all_figures()) {
        if (!soldier.is_alive() || !is_enemy_soldier_type(soldier.type)) continue;
        EXPECT_FALSE(soldier.is_dying());
        EXPECT_EQ(soldier.action, INVADER_LEAVING);
    }
    run_days(10);
    EXPECT_EQ(rank_world_cities()[RIVAL].soldiers, 0);

    world_cities[RIVAL].army_steps = 1;
    answer_event_message(alert, REPLY_GIVE_IN);
    EXPECT_EQ(city.defeat_phrase, PHRASE_lose_military);
}

// A bribe sends the soldiers still waiting to come on to the map to the exit, where their company's retreat finds them;
// those already in the city turn to leave.
TEST_F(World, ABribeMovesTheWaitingSoldiersToTheExitAndTurnsTheOthersAway) {
    ScenarioEvent& invasion = schedule(EVENT_INVASION, 0, 1, 1, 16);
    invasion.target = RIVAL;
    const auto exit = scenario.exit_point.pos();
    scenario.invasion_points.set(0, scenario.entry_point.pos());
    ASSERT_GT(spawn_army(16, 1, kRandomTargetPreference, invasion.index), 0);
    std::vector<Figure*> soldiers;
    for (Figure& soldier : all_figures()) {
        if (soldier.is_alive() && is_enemy_soldier_type(soldier.type)) soldiers.push_back(&soldier);
    }
    ASSERT_GE(soldiers.size(), 2u);
    soldiers[0]->ghost = 0;  // come on to the map
    const int waiting = soldiers[1]->action;
    ASSERT_NE(waiting, INVADER_LEAVING);
    city_saved(world_cities[RIVAL], true, true);
    EXPECT_EQ(soldiers[0]->action, INVADER_LEAVING);
    EXPECT_NE(soldiers[0]->tile(), exit);
    EXPECT_EQ(soldiers[1]->action, waiting);
    EXPECT_EQ(soldiers[1]->tile(), exit);
}

TEST_F(World, BattlesAreWeighedAndTakeTheirToll) {
    struct Case {
        int own, enemy, military;
        bool raid, won;
        int own_left, enemy_left;
    };
    // The player's side is made of lent troops alone, which lose as the host would. A raid costs both sides less;
    // one lost by ten to one leaves the enemy untouched.
    for (const Case& c : {Case{100, 90, 3, false, true, 50, 45},
                          {100, 100, 3, false, true, 30, 50},
                          {50, 100, 3, false, false, 25, 80},
                          {200, 10, 6, false, false, 200, 5},
                          {100, 90, 3, true, true, 82, 68},
                          {10, 100, 3, true, false, 8, 100}}) {
        ScenarioEvent& attack = *create_player_expedition_event(RIVAL, c.raid);
        attack.flags |= EVENT_FLAG_TROOPS_LENT;
        attack.lending_city = ALLY;
        attack.lent_troops = c.own;
        world_cities[RIVAL].strength = c.enemy;
        world_cities[RIVAL].military = c.military;
        EXPECT_EQ(resolve_world_battle(attack).won, c.won);
        EXPECT_EQ(std::tuple(attack.lent_troops, world_cities[RIVAL].strength), std::tuple(c.own_left, c.enemy_left));
    }
}

TEST_F(World, ARaidOnARivalPleasesTheOthersAndAnAttackOnAnAllyOutragesAll) {
    apply_aggression_reactions(*create_player_expedition_event(RIVAL, true), true);
    EXPECT_EQ(std::tuple(favour(RIVAL), favour(OTHER_RIVAL), favour(ALLY)), std::tuple(15, 70, 50));
    const ScenarioEvent& attack = *create_player_expedition_event(ALLY, false);
    apply_aggression_reactions(attack, true);
    announce_conquest_result(attack);
    EXPECT_EQ(std::tuple(favour(ALLY), favour(OTHER_ALLY)), std::tuple(31, 0));
    EXPECT_EQ(get_city_relation(world_cities[ALLY]), RELATION_VASSAL);
}

TEST_F(World, AnArmyMovesAlongItsRouteTowardsThePlayer) {
    ScenarioEvent& invasion = schedule(EVENT_INVASION, 0, 1);
    invasion.target = RIVAL;
    invasion.months_allowed = route_travel_time(*find_world_route(HOME, RIVAL));
    EXPECT_EQ(get_event_route_progress(invasion)->percent, 100) << "the route runs from the player's city";
    calendar.month += invasion.months_allowed;
    EXPECT_EQ(get_event_route_progress(invasion)->percent, 0);
    ++calendar.month;
    EXPECT_FALSE(get_event_route_progress(invasion));
}

TEST_F(World, RoutePointsLieAStepApart) {
    struct Case {
        int x, y, step, points;
    };
    WorldRoute& route = *find_world_route(HOME, ALLY);
    for (const Case& c : {Case{10, 0, 5, 3}, {7, 0, 5, 2}, {0, 0, 5, 0}, {1000, 1000, 1, 1415}}) {
        route.nodes[0] = {};
        route.nodes[1] = {static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), {}};
        route.step = c.step;
        get_world_route_length(route);
        EXPECT_EQ(std::ssize(world_route_points(route)), c.points);
    }
    route.node_count = 51;
    rebuild_world_route_points();
    EXPECT_EQ(find_world_route(HOME, ALLY), nullptr);
}

TEST_F(World, SlotsStayPackedAndCitiesUnique) {
    remove_world_map_slot(RIVAL);
    EXPECT_EQ(std::tuple(count_world_map_slots(), world_slots[RIVAL].target), std::tuple(5, OTHER_RIVAL));
    EXPECT_EQ(find_world_route(HOME, RIVAL), nullptr);

    world_slots[4].target = ALLY;
    rebuild_world_cities_from_slots();
    EXPECT_EQ(world_slots[4].target, RIVAL);

    world_cities[ALLY].kind = CITY_PLAYER;
    world_slots[ALLY].edit_timer = kSlotEditFrames;
    enforce_unique_player_city();
    EXPECT_EQ(find_player_world_city(), ALLY);
}

TEST_F(World, TheSpecialCitiesFoundLastAreKeptWhileTheyStayWhatTheyWere) {
    world_cities[HOME].kind = CITY_FOREIGN;
    world_cities[VASSAL].kind = CITY_PLAYER;
    EXPECT_EQ(find_player_world_city(), VASSAL);
    world_cities[HOME].kind = CITY_PLAYER;  // a second one, as while the editor is making it
    EXPECT_EQ(find_player_world_city(), VASSAL);
    world_cities[VASSAL].kind = CITY_FOREIGN;
    EXPECT_EQ(find_player_world_city(), HOME);

    EXPECT_EQ(find_parent_world_city(), -1);
    world_cities[RIVAL].kind = CITY_PARENT;
    EXPECT_EQ(find_parent_world_city(), RIVAL);
    world_cities[RIVAL].used = 0;
    EXPECT_EQ(find_parent_world_city(), -1);
    world_cities[OTHER_RIVAL].kind = CITY_PARENT;
    EXPECT_EQ(find_parent_world_city(), OTHER_RIVAL);
}

TEST_F(World, GoodsComeFromHomeOrFromPartners) {
    world_cities[HOME].own_goods = {{GOOD_OLIVES, GOOD_WHEAT, GOOD_FISH}};
    sell(RIVAL, 0, GOOD_MARBLE, 12);
    sell(ALLY, 0, GOOD_FISH, 12);
    EXPECT_TRUE(is_good_obtainable(GOOD_OIL));
    EXPECT_FALSE(is_good_obtainable(GOOD_WINE));
    EXPECT_TRUE(any_city_offers(GOOD_MARBLE));
    EXPECT_FALSE(any_trade_partner_sells(GOOD_MARBLE));
    WorldGoodCounts counts{};
    EXPECT_EQ(count_world_goods(&counts), 2);
    EXPECT_EQ(counts[GOOD_FISH], 2);

    toggle_route_type(*find_world_route(HOME, ALLY));
    sell(ALLY, 1, GOOD_GRAPES, 12);
    EXPECT_TRUE(is_good_obtainable(GOOD_WINE));
    EXPECT_TRUE(find_world_city_selling_good(GOOD_FISH));
    EXPECT_FALSE(find_world_city_selling_good(GOOD_FISH, true));
}

TEST_F(World, AHistoryLookupCountsFromTheNewestAndALineOfNoCityBelongsToNone) {
    log_city_history({.city = ALLY, .phrase = 10});
    log_city_history({.city = kHistoryNone, .phrase = 11});
    log_city_history({.city = ALLY, .phrase = 12});
    EXPECT_EQ(city_history.count, 3);
    EXPECT_EQ(city_history_count(city_history, ALLY), 2);
    EXPECT_EQ(city_history_entry(city_history, ALLY, 0)->phrase, 12);
    EXPECT_EQ(city_history_entry(city_history, ALLY, 1)->phrase, 10);
    EXPECT_EQ(city_history_entry(city_history, ALLY, 2), nullptr);
    EXPECT_EQ(city_history_entry(city_history, ALLY, -1), nullptr);
    EXPECT_EQ(city_history_count(city_history, kHistoryNone), 0);
}

TEST_F(World, AFullHistoryDropsItsOldestLeastImportantLine) {
    for (int line = 0; line < kHistoryEntries; ++line) log_city_history({.city = ALLY, .phrase = line});
    CityHistoryEntry entry = city_history.entries[0];
    entry.month = 1;
    entry.phrase = 3000;
    entry.priority = 0;
    append_city_history(city_history, entry);
    EXPECT_EQ(city_history_entry(city_history, ALLY, 0)->phrase, 1999);
    entry.priority = 1;
    EXPECT_EQ(append_city_history(city_history, entry), kHistoryEntries);
    EXPECT_EQ(city_history_entry(city_history, ALLY, 0)->phrase, 3000);
    EXPECT_EQ(city_history.entries[0].phrase, 1);
}

}  // namespace
}  // namespace orvo
