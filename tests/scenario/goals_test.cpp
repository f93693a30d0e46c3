#include <cstring>
#include <initializer_list>

#include "game/myth/army/company_pass.h"
#include "game/scenario/goals/goal_sets.h"
#include "game/scenario/goals/goal_texts.h"
#include "game/scenario/goals/outcome.h"
#include "game/shell/base/missing.h"
#include "tests/scenario/world_test.h"

namespace orvo {
namespace {

class Goals : public WorldTest {
protected:
    static ScenarioGoal goal(GoalKind kind, int p1, int p2 = 0, int p3 = 0) { return {kind, p1, p2, p3, 0, 0, {}}; }

    static void set_goals(std::initializer_list<ScenarioGoal> goals) {
        goal_list = {};
        for (const ScenarioGoal& one : goals) goal_list.goals[goal_list.count++] = one;
    }
};

TEST_F(Goals, TimeLimitsAndSurvivalDecideWhateverTheOrder) {
    struct Case {
        GoalKind clock;
        int years, population;
        GoalOutcome outcome;
    };
    for (const Case& c : {Case{GOAL_TIME_LIMIT, 9, 1000, GOALS_WON},
                          {GOAL_TIME_LIMIT, 9, 999, GOALS_OPEN},
                          {GOAL_TIME_LIMIT, 10, 999, GOALS_LOST},
                          {GOAL_SURVIVE, 9, 1000, GOALS_OPEN},
                          {GOAL_SURVIVE, 10, 0, GOALS_WON}}) {
        calendar.year = scenario.start_year + c.years;
        city.population = c.population;
        set_goals({goal(GOAL_POPULATION, 1000), goal(c.clock, 10)});
        EXPECT_EQ(goal_list.evaluate(), c.outcome);
        set_goals({goal(c.clock, 10), goal(GOAL_POPULATION, 1000)});
        EXPECT_EQ(goal_list.evaluate(), c.outcome);
    }
}

// A time limit is ticked while there is still time, as the victory window shows it; the others as they are met.
TEST_F(Goals, TheListTicksATimeLimitWhileTimeRemains) {
    struct Case {
        GoalKind kind;
        int years;
        bool kept;
    };
    for (const Case& c : {Case{GOAL_TIME_LIMIT, 9, true},
                          {GOAL_TIME_LIMIT, 10, false},
                          {GOAL_SURVIVE, 9, false},
                          {GOAL_SURVIVE, 10, true}}) {
        calendar.year = scenario.start_year + c.years;
        ScenarioGoal clock = goal(c.kind, 10);
        EXPECT_EQ(goal_is_kept(clock), c.kept) << c.kind << " after " << c.years;
    }
    city.population = 999;
    ScenarioGoal population = goal(GOAL_POPULATION, 1000);
    EXPECT_FALSE(goal_is_kept(population));
    city.population = 1000;
    EXPECT_TRUE(goal_is_kept(population));
}

TEST_F(Goals, NoGoalsNeverWinButDebtArmsADefeat) {
    check_scenario_outcome();
    EXPECT_EQ(mission_outcome, GOALS_OPEN);
    city.months_in_debt = 36;
    check_scenario_outcome();
    EXPECT_EQ(mission_outcome, GOALS_LOST);
    EXPECT_EQ(city.defeat_phrase, PHRASE_lose_economical);
    EXPECT_TRUE(city.defeat_armed);
    EXPECT_EQ(current_screen, ScreenId::City);
}

TEST_F(Goals, TheRunningCityNoticesAGoalAndThenWins) {
    set_goals({goal(GOAL_TRADE_PARTNERS, 3), goal(GOAL_VASSAL, RIVAL)});
    run_months(1);
    ASSERT_EQ(count_goal_notices(), 1);
    EXPECT_STREQ(goal_notice_text(0).text, "You have enough trading partners");
    world_cities[RIVAL].status = STATUS_VASSAL;
    run_months(1);
    EXPECT_EQ(mission_outcome, GOALS_WON);
    EXPECT_TRUE(city.victory_shown);
}

TEST_F(Goals, AMilitaryGoalCountsTheCompaniesOfItsClassAndAbove) {
    military.rabble.companies = 1;
    military.hoplites.companies = 2;
    military.horsemen.companies = 3;
    military.rabble.soldiers = military.hoplites.soldiers = military.horsemen.soldiers = 16;
    military.triremes = 4;
    const struct {
        int military_class, count;
    } cases[] = {{MILITARY_RABBLE, 6}, {MILITARY_HOPLITES, 5}, {MILITARY_HORSEMEN, 3}, {MILITARY_WARSHIPS, 4}, {7, 0}};
    for (const auto [military_class, count] : cases) {
        EXPECT_EQ(military_class_count(military_class), count) << military_class;
        ScenarioGoal at_most = goal(GOAL_MILITARY, military_class, count);
        ScenarioGoal above = goal(GOAL_MILITARY, military_class, count + 1);
        EXPECT_TRUE(goal_is_met(at_most)) << military_class;
        EXPECT_FALSE(goal_is_met(above)) << military_class;
    }
    military = {};
}

TEST_F(Goals, TheMonthsRemainingRunToTheFirstMonthOfTheLimitYear) {
    const int limit = scenario.start_year + 10;
    const struct {
        int year, month, months;
    } cases[] = {{scenario.start_year, 0, 120}, {scenario.start_year, 11, 109}, {limit - 1, 5, 7}, {limit, 3, 9}};
    for (const auto [year, month, months] : cases) {
        calendar.year = year;
        calendar.month = month;
        EXPECT_EQ(months_until_year(limit), months) << year << ' ' << month;
    }
}

TEST_F(Goals, TheBestYearCounts) {
    set_goals({goal(GOAL_PRODUCTION, GOOD_WINE, 12), goal(GOAL_PROFIT, 500)});
    city.goods_last_year[GOOD_WINE] = 1250;
    EXPECT_EQ(goal_list.evaluate(), GOALS_OPEN);
    city.goods_last_year[GOOD_WINE] = 0;
    city.net_last_year = 500;
    EXPECT_EQ(goal_list.evaluate(), GOALS_WON);
}

TEST_F(Goals, AGodServesOnlyOneGoal) {
    set_goals({goal(GOAL_SANCTUARY, 3), goal(GOAL_SANCTUARY, 3)});
    goal_list.sanctuary_conflict_reported = true;
    goal_list.assign_sanctuaries();
    EXPECT_EQ(goal_list.goals[0].p2, 3);
    EXPECT_EQ(goal_list.goals[1].p2, -1);
    EXPECT_TRUE(goal_list.goals[1].later_sanctuary);
}

TEST_F(Goals, ADeliveryPackUnfoldsAsFarAsThereIsRoom) {
    const std::int32_t words[19] = {GOAL_DELIVERY_PACK, 0x0b0a0908, 0x0c, 1, 2, 3, 4, 5, 0, 0, 0, 0, 1};
    const ScenarioGoal other = goal(GOAL_TREASURY, 1);
    set_goals({other, other, other, other});
    std::memcpy(&goal_list.goals[1], words, sizeof words);
    expand_goal_kind11();
    ASSERT_EQ(goal_list.count, 6);
    const ScenarioGoal second = goal(GOAL_DELIVERY, GOOD_FOUNDRY_METAL, 2, 1);
    EXPECT_EQ(std::memcmp(&goal_list.goals[4], &second, sizeof second), 0);
}

TEST_F(Goals, ADeliveryNeedsAllThatIsLacking) {
    const ScenarioGoal statues = goal(GOAL_DELIVERY, GOOD_SCULPTURE, 10, 3);
    city.stock_in_storehouses[GOOD_SCULPTURE] = 7 * 400 - 1;
    EXPECT_FALSE(delivery_possible(statues));
    ++city.stock_in_storehouses[GOOD_SCULPTURE];
    EXPECT_TRUE(delivery_possible(statues));
}

TEST_F(Goals, EveryKindHasItsLines) {
    const int missing = missing_count();
    add_goal_event_kind4();
    add_goal_event_kind26();
    for (int kind = 0; kind < kGoalKinds; ++kind) {
        const ScenarioGoal one = goal(static_cast<GoalKind>(kind),
                                      kind == GOAL_QUEST     ? 0
                                      : kind == GOAL_HOUSING ? 4
                                                             : 1,
                                      2);
        for (const std::string& line : {goal_line(one), goal_briefing_line(one), goal_status_line(one)}) {
            EXPECT_EQ(line.empty(), kind == GOAL_DELIVERY_PACK) << kind;
        }
    }
    EXPECT_EQ(missing_count(), missing);
    EXPECT_EQ(goal_line(goal(GOAL_PRODUCTION, GOOD_WINE, 16)), "Produce 16 jars of wine in one year");
    EXPECT_EQ(goal_status_line(goal(GOAL_TIME_LIMIT, 10)), "120 months left");
}

TEST_F(Goals, AStoredSetKeepsTheRecordsBeyondItsCountAndTheBlockHasItsPlaces) {
    goal_sets = {};
    std::vector<std::uint8_t> file;
    write_goal_sets(file);
    EXPECT_EQ(file, std::vector<std::uint8_t>(6440));

    set_goals({goal(GOAL_TREASURY, 1), goal(GOAL_TREASURY, 2), goal(GOAL_TREASURY, 3), goal(GOAL_TREASURY, 4)});
    store_goal_set(3, false);
    store_goal_set(2, true);
    set_goals({goal(GOAL_POPULATION, 5), goal(GOAL_POPULATION, 6)});
    store_goal_set(3, false);
    EXPECT_EQ(mission_goal_count(3), 2);
    EXPECT_EQ(mission_goal(3, 1).p1, 6);
    EXPECT_EQ(mission_goal(3, 2).kind, GOAL_TREASURY);
    EXPECT_EQ(mission_goal(3, 3).p1, 4);

    file.clear();
    write_goal_sets(file);
    const auto word = [&](std::size_t offset) {
        std::int32_t value;
        std::memcpy(&value, &file[offset], sizeof value);
        return value;
    };
    EXPECT_EQ(word(2 * 4), 4);                      // colony 2's count
    EXPECT_EQ(word(16 + 456 * 2 + 76 * 3 + 4), 4);  // its fourth goal's target
    EXPECT_EQ(word(1840 + 3 * 4), 2);               // episode 3's count
    EXPECT_EQ(word(1880 + 456 * 3 + 76 * 1 + 4), 6);
    goal_sets = {};
}

TEST_F(Goals, ALoadedSetUnfoldsItsDeliveryPack) {
    goal_sets = {};
    const std::int32_t words[19] = {GOAL_DELIVERY_PACK, 0x00030201, 0, 5, 6, 7};
    set_goals({goal(GOAL_TREASURY, 1), goal(GOAL_TREASURY, 2)});
    std::memcpy(&goal_list.goals[0], words, sizeof words);
    store_goal_set(1, true);
    goal_list = {};
    load_goal_set(1, true);
    ASSERT_EQ(goal_list.count, 4);
    EXPECT_EQ(goal_list.goals[0].kind, GOAL_TREASURY);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(goal_list.goals[i].kind, GOAL_DELIVERY) << i;
    EXPECT_EQ(goal_list.goals[3].p2, 7);
    goal_sets = {};
}

TEST_F(Goals, TheSetsSurviveTheirFileAndRefuseADamagedOne) {
    set_goals({goal(GOAL_POPULATION, 777)});
    store_goal_set(3, false);
    std::vector<std::uint8_t> file;
    write_goal_sets(file);
    EXPECT_EQ(file[1840 + 3 * 4], 1);
    clear_episode_goal_set(3);

    EXPECT_FALSE(read_goal_sets(std::span(file).first(6439)));
    file[0] = 7;
    EXPECT_FALSE(read_goal_sets(file));
    EXPECT_EQ(mission_goal_count(3), 0);
    file[0] = 0;
    ASSERT_TRUE(read_goal_sets(file));
    EXPECT_EQ(mission_goal(3, 0).p1, 777);
}

}  // namespace
}  // namespace orvo
