#include "game/economy/finance.h"
#include "game/economy/kept_buildings.h"
#include "game/economy/people/evolution.h"
#include "game/economy/people/health.h"
#include "game/economy/people/housing.h"
#include "game/economy/people/immigration.h"
#include "game/economy/people/labor.h"
#include "game/economy/people/sentiment.h"
#include "game/economy/trade/partners.h"
#include "game/myth/army/recruits.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "tests/economy/economy_test.h"

namespace orvo {
namespace {

using People = EconomyTest;
using Calendar = EconomyTest;

TEST_F(People, NoImmigrantSetsOutEmptyHanded) {
    for (int i = 0; i < 5; ++i) place(BUILD_HOUSE1, 30 + 2 * i);
    houses_update_capacity();
    immigrants_place(6);

    const auto immigrants = figures_of(FIG_IMMIGRANT);
    ASSERT_EQ(immigrants.size(), 2u);
    EXPECT_EQ(immigrants[0]->people, 4);
    EXPECT_EQ(immigrants[1]->people, 2);
}

TEST_F(People, AGameLoadedBeforeTheDaysNewcomersStillHasItsHousesListed) {
    const Building& house = place(BUILD_HOUSE1, 30);
    houses_update_capacity();
    house_list.count = 0;  // the list is not saved: a game loaded after tick 22 has none
    city.sentiment = 80;
    immigration_update();
    EXPECT_NE(house.immigrant, 0);
}

TEST_F(People, EachMilestoneIsToldOnceAndAllFromAThousandButTheThreeThousandthEarnAMonument) {
    const struct {
        int population, told, permissions;
    } cases[] = {{100, 1, 0},   {499, 0, 0},   {500, 1, 0},   {1000, 1, 1},  {2000, 1, 2},
                 {3000, 1, 2},  {4999, 0, 2},  {5000, 1, 3},  {9999, 0, 3},  {10000, 1, 4},
                 {15000, 1, 5}, {20000, 1, 6}, {24999, 0, 6}, {25000, 1, 7}, {25000, 0, 7}};
    constexpr int kCitizensMonument = 1;
    const int permissions_before = build_permission_counters[kCitizensMonument];
    for (const auto& c : cases) {
        city.population = c.population;
        const int messages_before = message_log.count;
        immigration_update();
        EXPECT_EQ(message_log.count, messages_before + c.told) << c.population;
        EXPECT_EQ(build_permission_counters[kCitizensMonument], permissions_before + c.permissions) << c.population;
    }
}

// Through the figures' pass a vagrant looks through the houses gathered at its start, less those cleared since.
TEST_F(People, AVagrantFindsTheNearestHouseStillStanding) {
    Building& near = place(BUILD_HOUSE1, 30);
    const Building& far = place(BUILD_HOUSE1, 40);
    houses_update_capacity();
    const KeptBuildings pass;
    EXPECT_EQ(nearest_house_with_room(31, kStreet), id(near));
    near.state = BuildingState::Demolished;
    EXPECT_EQ(nearest_house_with_room(31, kStreet), id(far));
}

// Overcrowding is settled over the houses listed at the day's capacity count: one pulled down since then has
// already sent its people away, and one not listed yet waits for the next count.
TEST_F(People, OvercrowdingEvictsFromTheHousesOfTheDaysList) {
    Building& crowded = place_house(30, BUILD_HOUSE1, 0);
    Building& cleared = place_house(32, BUILD_HOUSE1, 0);
    houses_update_capacity();
    Building& unlisted = place_house(34, BUILD_HOUSE1, 0);
    const int capacity = crowded.spare_room;
    ASSERT_GT(capacity, 0);
    for (Building* house : {&crowded, &cleared, &unlisted}) {
        house->pop = static_cast<std::int16_t>(capacity + 3);
        house->spare_room = -3;
    }
    cleared.state = BuildingState::Demolished;

    houses_evict_overcrowding();
    const auto vagrants = figures_of(FIG_VAGRANT);
    ASSERT_EQ(vagrants.size(), 1u);
    EXPECT_EQ(vagrants[0]->people, 3);
    EXPECT_EQ(crowded.pop, capacity);
    EXPECT_EQ(cleared.pop, capacity + 3);
    EXPECT_EQ(unlisted.pop, capacity + 3);
}

TEST_F(People, SentimentDecidesWhoComesAndGoes) {
    const struct {
        int sentiment, population, coming, leaving;
    } cases[] = {{71, 500, 12, 0}, {70, 500, 9, 0}, {50, 500, 6, 0}, {49, 500, 0, 0},
                 {35, 500, 0, 1},  {25, 500, 0, 3}, {0, 101, 0, 3},  {0, 100, 0, 0}};
    for (const auto& c : cases) {
        city.sentiment = c.sentiment;
        city.population = c.population;
        city.immigration_cooldown = city.emigration_cooldown = 0;
        immigration_drive();
        EXPECT_EQ(city.immigrants_due, c.coming) << c.sentiment;
        EXPECT_EQ(city.emigrants_due, c.leaving) << c.sentiment;
    }
}

// Four enemies of any kind keep newcomers away: soldiers, the transports that bring them and the warships.
TEST_F(People, FourEnemySoldiersOrShipsStopImmigration) {
    using Enemies = std::vector<FigureType>;
    const struct {
        Enemies enemies;
        int coming;
    } cases[] = {
        {{FIG_ENEMY_WARSHIP, FIG_ENEMY_WARSHIP, FIG_ENEMY_WARSHIP}, 12},
        {{FIG_ENEMY_WARSHIP, FIG_ENEMY_WARSHIP, FIG_ENEMY_WARSHIP, FIG_ENEMY_WARSHIP}, 0},
        {{FIG_ENEMY_TRANSPORT, FIG_ENEMY_TRANSPORT, FIG_ENEMY_WARSHIP, FIG_ENEMY_ARCHER}, 0},
        {{FIG_ENEMY_INFANTRY, FIG_ENEMY_INFANTRY, FIG_ENEMY_HORSEMAN, FIG_ENEMY_ARCHER}, 0},
    };
    city.sentiment = 80;
    city.population = 500;
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const FigureType type : c.enemies) ids.push_back(create_figure(0, type, 30, kStreet, 0, false));
        city.immigration_cooldown = 0;
        immigration_drive();
        EXPECT_EQ(city.immigrants_due, c.coming) << c.enemies.size();
        EXPECT_EQ(city.immigration_percent, c.coming ? 100 : 0) << c.enemies.size();
        for (const int id : ids) remove_figure(id);
    }
}

TEST_F(People, ThePoorestEmigrateFirstAndLeaveAnEmptyPlot) {
    const Building& rich = place_house(30, BUILD_HOUSE4, 20);
    const Building& poor = place_house(32, BUILD_HOUSE2, 3);
    houses_list_rebuild();
    emigrants_leave(5);
    EXPECT_EQ(poor.type, BUILD_HOUSE1);
    EXPECT_EQ(poor.pop, 0);
    EXPECT_EQ(rich.pop, 18);
    EXPECT_EQ(city.population, 18);
}

TEST_F(People, AHouseSinksOnItsThirdFailingDayInARow) {
    Building& house = place_house(30, BUILD_HOUSE2, 5);
    for (const bool water : {false, false, true, false, false}) {
        house.has_water = water;
        houses_evolve_pass();
        ASSERT_EQ(house.type, BUILD_HOUSE2);
    }
    houses_evolve_pass();
    EXPECT_EQ(house.type, BUILD_HOUSE1);
}

TEST_F(People, EveryHouseIsJudgedEvenAboveTheRecountedHighestId) {
    Building& house = place_house(30, BUILD_HOUSE2, 5);
    highest_building_id = 0;  // as if the recount had not yet come round to it
    for (int day = 0; day < 3; ++day) houses_evolve_pass();
    EXPECT_EQ(house.type, BUILD_HOUSE1);
}

TEST_F(People, AnAbandonedEliteHouseNeverSinksAndAnEmptyPlotKeepsItsCount) {
    Building& elite = place_house(30, BUILD_HOUSE1, 5);
    elite.type = BUILD_ELITE_HOUSE0;  // as the first settlers of a lot would leave it
    elite.sub_type = static_cast<std::int16_t>(house_level_of_type(BUILD_ELITE_HOUSE0));
    Building& empty = place_house(40, BUILD_HOUSE2, 0);
    empty.devolve_days = 1;
    Building& settled = place_house(50, BUILD_HOUSE1, 5);
    settled.devolve_days = 1;
    settled.desirability = 100;
    ASSERT_FALSE(house_needs_met(id(elite), 0));

    for (int day = 0; day < 30; ++day) houses_evolve_pass();
    EXPECT_EQ(elite.type, BUILD_ELITE_HOUSE0);
    EXPECT_EQ(elite.devolve_days, 30 % 12);  // counted up and round from 11 to 0
    EXPECT_EQ(empty.type, BUILD_HOUSE2);
    EXPECT_EQ(empty.devolve_days, 1);
    EXPECT_EQ(settled.devolve_days, 1);
}

// Changes one value of the house model for the length of a test.
class HouseModelValue {
public:
    HouseModelValue(int level, HouseModelColumn column, int value) : slot_(house_model[level][column]), saved_(slot_) {
        slot_ = value;
    }
    ~HouseModelValue() { slot_ = saved_; }

private:
    std::int32_t& slot_;
    std::int32_t saved_;
};

TEST_F(People, TheDailyCheckAsksForOneCompetitorsVisitWhereTheStatusCountsThem) {
    Building& house = place_house(30, BUILD_HOUSE1, 5);
    house.desirability = 100;
    const HouseModelValue competitors(0, HOUSE_COMPETITORS, 2);
    house.coverage[COVERAGE_COMPETITOR] = 1;
    EXPECT_TRUE(house_needs_met(id(house), 0));
    EXPECT_EQ(house_evolve_status(id(house)), -1);
    EXPECT_EQ(static_cast<EvolveStatus>(house.evolve_status), EvolveStatus::LosesCompetitors);
}

TEST_F(People, HousesUseUpTheirGoodsOnTheFirstAndEighthDayOfTheMonth) {
    Building& house = place_house(30, BUILD_HOUSE1, 5);
    const HouseModelValue wine(0, HOUSE_WINE, 5);
    const HouseModelValue fleece(0, HOUSE_FLEECE, 2);
    const HouseModelValue oil(0, HOUSE_OIL, 0);
    house.store[SLOT_WINE] = 3;
    house.store[SLOT_FLEECE] = 10;
    house.store[SLOT_OIL] = 4;
    const struct { int day, wine, fleece; } days[] = {{6, 3, 10}, {7, 0, 8}, {8, 0, 8}, {0, 0, 6}};
    for (const auto& c : days) {
        calendar.day = c.day;
        houses_evolve_pass();
        EXPECT_EQ(house.store[SLOT_WINE], c.wine) << c.day;
        EXPECT_EQ(house.store[SLOT_FLEECE], c.fleece) << c.day;
        EXPECT_EQ(house.store[SLOT_OIL], 4) << c.day;
    }
}

TEST_F(People, TheHealthTargetWeighsHealersAndFoodByResidentsAndSmallTownsAreHealthy) {
    Building& cared_for = place_house(30, BUILD_HOUSE1, 100);
    cared_for.coverage[COVERAGE_HEALER] = 10;
    cared_for.food_kinds_eaten = 1;
    place_house(40, BUILD_HOUSE1, 50).food_kinds_eaten = 1;
    place_house(50, BUILD_HOUSE1, 100);
    // (100 x 100 + 50 x 50) / 250 residents = 50, and the bonus by the city's size.
    const struct { int population, target; } cases[] = {{650, 80}, {1500, 50}, {99, 100}, {250, 100}};
    for (const auto& c : cases) {
        city.population = c.population;
        health_update_target();
        EXPECT_EQ(city.health_target, c.target) << c.population;
    }
    EXPECT_EQ(city.population_healed, 100);
    EXPECT_EQ(city.population_health_flagged, 150);
    EXPECT_EQ(city.population_diseased, 0);

    city.population = 650;
    health_update_target();
    city.health = 78;
    for (const int expected : {79, 80, 80}) {
        health_step();
        EXPECT_EQ(city.health, expected);
    }

    place_house(60, BUILD_HOUSE1, 40).plague = 1;
    health_update_target();
    EXPECT_EQ(city.population_diseased, 40) << "the month's head-count of the people in houses with the plague";
}

TEST_F(People, AYoungCitysHistoryStartsAtItsFirstMonth) {
    calendar.month = 3;
    calendar.year = scenario.start_year + 2;
    for (const int people : {10, 20, 30}) {
        city.population = people;
        population_history_record();
    }
    EXPECT_EQ(population_history_value(12, 0), 10);
    EXPECT_EQ(population_history_value(12, 2), 30);
    const MonthAndYear young = population_history_start_date(12);
    EXPECT_EQ(young.month, 0);
    EXPECT_EQ(young.year, scenario.start_year);

    EXPECT_EQ(population_history_value(2, 0), 20);
    const MonthAndYear recent = population_history_start_date(2);
    EXPECT_EQ(recent.month, 0);  // the month before this one, less two
    EXPECT_EQ(recent.year, calendar.year);
}

TEST_F(People, AHouseClimbsTheWholeLadderAndSaysWhatItNeedsNext) {
    Building& house = place_house(30, BUILD_HOUSE1, 5);
    const auto expect_stuck = [&](BuildingType type, EvolveStatus need) {
        calendar.day = 1;
        for (int day = 0; day < 4; ++day) houses_evolve_pass();
        house_evolve_status(id(house));
        EXPECT_EQ(house.type, type);
        EXPECT_EQ(static_cast<EvolveStatus>(house.evolve_status), need) << type;
    };
    expect_stuck(BUILD_HOUSE1, EvolveStatus::NeedsWater);
    house.has_water = 1;
    expect_stuck(BUILD_HOUSE2, EvolveStatus::NeedsFood);
    house.store[SLOT_FISH] = 1;
    expect_stuck(BUILD_HOUSE3, EvolveStatus::NeedsCulture);
    house.culture = 20;
    expect_stuck(BUILD_HOUSE4, EvolveStatus::NeedsFleece);
    house.store[SLOT_FLEECE] = 10;
    expect_stuck(BUILD_HOUSE5, EvolveStatus::NeedsDesirability);
    house.desirability = 20;
    expect_stuck(BUILD_HOUSE5, EvolveStatus::NeedsCulture);
    house.culture = 35;
    expect_stuck(BUILD_HOUSE6, EvolveStatus::NeedsOil);
    house.store[SLOT_OIL] = 10;
    expect_stuck(BUILD_HOUSE7, EvolveStatus::TopLevel);
}

TEST_F(People, EveryDifficultyHasALadderThatCanBeClimbedWithoutSwinging) {
    for (settings.difficulty = 0; settings.difficulty < kDifficultyCount; ++settings.difficulty) {
        ASSERT_TRUE(load_building_model());
        for (const int level : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}) {
            const auto& row = house_model[level];
            const auto& next = house_model[level + 1];
            EXPECT_LT(next[HOUSE_DEVOLVE_DESIRABILITY], row[HOUSE_EVOLVE_DESIRABILITY]) << level;
            EXPECT_GE(next[HOUSE_CAPACITY], row[HOUSE_CAPACITY]) << level;
            EXPECT_GE(row[HOUSE_MAX_ARMOUR], next[HOUSE_ARMOUR]) << level;
            EXPECT_GE(row[HOUSE_MAX_HORSES], next[HOUSE_HORSES]) << level;
        }
    }
}

TEST_F(People, ScarceWorkersGoByPriorityAndEssentialsFirst) {
    struct Row {
        int demand, essential, priority, expected;
    };
    const struct {
        int workforce;
        Row a, b;
    } cases[] = {
        {100, {60, 20, 5, 60}, {80, 0, 3, 40}}, {50, {30, 0, 3, 15}, {70, 0, 3, 35}},
        {50, {40, 0, 0, 10}, {40, 0, 1, 40}},   {20, {50, 0, 3, 0}, {30, 30, 3, 20}},
        {10, {10, 0, 3, 4}, {20, 0, 3, 6}},  // what rounding leaves over goes to the first row
    };
    for (const auto& c : cases) {
        city.workforce = c.workforce;
        city.labor_rows[0] = {c.a.demand, 0, c.a.essential, 0, c.a.priority};
        city.labor_rows[1] = {c.b.demand, 0, c.b.essential, 0, c.b.priority};
        labor_distribute();
        EXPECT_EQ(city.labor_rows[0].allocated, c.a.expected);
        EXPECT_EQ(city.labor_rows[1].allocated, c.b.expected);
        EXPECT_EQ(city.unfilled_jobs, c.a.demand + c.b.demand - c.workforce);
    }
}

TEST_F(People, ARowThatARaisedPriorityLeavesWithoutWorkersKeepsNoEssentials) {
    city.workforce = 20;
    city.labor_rows[0] = {20, 0, 20, 0, 3};
    city.labor_rows[1] = {30, 0, 0, 0, 1};
    labor_distribute();
    EXPECT_EQ(city.labor_rows[0].essential_allocated, 20);

    city.labor_rows[1].priority = kHighestLaborPriority;  // as the labour page or war footing would
    labor_distribute();
    EXPECT_EQ(city.labor_rows[1].allocated, 20);
    EXPECT_EQ(city.labor_rows[0].allocated, 0);
    EXPECT_EQ(city.labor_rows[0].essential_allocated, 0);
}

TEST_F(People, BuildingsGetExactlyTheirCategorysShare) {
    const Building& first = place(BUILD_FOUNTAIN1, 30);
    const Building& second = place(BUILD_FOUNTAIN1, 32);
    const Building& office = place(BUILD_SUPER_OFFICE, 34);
    const Building& without_road = place(BUILD_FOUNTAIN1, 40, kStreet + 10);
    city.workforce = workers_needed(office) + 3;
    labor_collect_demand();
    labor_distribute();
    labor_update_buildings();
    EXPECT_EQ(office.employees, workers_needed(office));
    EXPECT_EQ(first.employees, 2);
    EXPECT_EQ(second.employees, 1);
    EXPECT_EQ(without_road.employees, 0);
}

// The city's own news waits in the message log; only trade reopening after an invasion is told at once.
TEST_F(People, DebtAndMilestonesWaitInTheLogButReopenedTradeIsToldAtOnce) {
    struct Case {
        int title;
        bool opens;
        void (*post)();
    };
    const Case cases[] = {
        {PHRASE_still_in_debt_title, false,
         [] {
             city.treasury = -1;
             city.months_in_debt = kMonthsPerYear - 1;
             debt_warning_check();
         }},
        {PHRASE_population_100_title, false,
         [] {
             city.population = 150;
             immigration_update();
         }},
        {PHRASE_orvo_invasion_trade_resumes_title, true,
         [] {
             set_trade_message_timer(BLOCKADE_BOTH, 1);
             trade_step();
         }},
    };
    for (const Case& c : cases) {
        current_screen = ScreenId::City;
        const int logged = message_log.count;
        c.post();
        ASSERT_EQ(message_log.count, logged + 1) << c.title;
        EXPECT_EQ(message_log.entries[0].context.title_phrase, c.title);
        EXPECT_EQ(current_screen, c.opens ? ScreenId::MessageWindow : ScreenId::City) << c.title;
    }
}

TEST_F(People, TheShownUnemploymentClimbsSlowlyAndFallsAtOnce) {
    city.workforce = 100;
    const auto shown_with_idle = [](int idle) {
        city.labor_rows[0] = {100 - idle, 0, 0, 0, 3};
        labor_update_shortage();
        return city.unemployment_shown;
    };
    EXPECT_EQ(shown_with_idle(17), 5);
    EXPECT_EQ(shown_with_idle(17), 10);
    EXPECT_EQ(shown_with_idle(17), 15);
    EXPECT_EQ(shown_with_idle(17), 17);
    EXPECT_EQ(shown_with_idle(2), 2);
}

TEST_F(People, ATowerIsCrewedOnlyWhenMannedAndOnThePalacesRoads) {
    place_house(50, BUILD_HOUSE7, 300);
    Building& tower = place(BUILD_TOWER, 30);
    Building& cut_off = place(BUILD_TOWER, 40, kStreet + 10);
    set_road_tile(40, kStreet + 12, true);
    cut_off.set_road_tile({40, kStreet + 12});
    city.palace_present = 1;
    city.palace_id = id(tower);  // any building on the street stands for the palace's roads
    road_networks_update();
    const struct {
        bool manned;
        int crew, cut_off_crew;
    } cases[] = {{false, 0, 0}, {true, workers_needed(tower), 0}};
    for (const auto& c : cases) {
        city.towers_manned = c.manned;
        labor_force_update();
        EXPECT_EQ(tower.employees, c.crew);
        EXPECT_EQ(cut_off.employees, c.cut_off_crew);
    }
}

TEST_F(People, CommonHousesSupplyTheRabbleAndACityWithoutPalaceSoonNone) {
    house_model[house_level_of_type(BUILD_HOUSE4)][HOUSE_RECRUIT_SHARE] = 10;
    place_house(30, BUILD_HOUSE4, 100);
    city.palace_present = 0;
    city.no_palace_passes = 0;
    for (int pass = 1; pass <= 5; ++pass) {
        recruits_update();
        const bool counted = pass <= 4;
        EXPECT_EQ(city.recruits_rabble, counted ? 2 : 0) << pass;  // 10 men, one soldier for six
        EXPECT_EQ(city.companies_rabble, counted ? 1 : 0) << pass;
    }
}

TEST_F(People, ASmallTownForgivesAndAHighSentimentIsPulledBack) {
    Building& house = place_house(30, BUILD_HOUSE3, 349);
    house.food_kinds_eaten = 1;      // +2
    city.unemployment_percent = 30;  // -3
    city.wage = 20;                  // -5; untaxed: +3
    const auto change_from = [](int sentiment) {
        city.sentiment = sentiment;
        sentiment_update();
        return city.sentiment - sentiment;
    };
    EXPECT_EQ(change_from(50), 5);
    EXPECT_EQ(change_from(95), 1);

    house.pop = static_cast<std::int16_t>(city.population = 350);
    EXPECT_EQ(change_from(61), -3);
    EXPECT_EQ(change_from(15), 0);
    EXPECT_EQ(city.main_complaint, COMPLAINT_WAGES);
    house.pop = 100;
    EXPECT_EQ(change_from(50), -3);
}

TEST_F(People, HealthDecidesTheYearsBirthsAndDeaths) {
    Building& house = place_house(30, BUILD_HOUSE7, 0);
    const struct {
        int health, target, change;
    } cases[] = {{91, 90, 3}, {50, 0, 0}, {0, 40, -1}, {5, 30, -5}, {0, 20, 0}};
    for (const auto& c : cases) {
        city.population = 100;
        house.pop = 57;  // room for three of the six newborn
        city.health = c.health;
        city.health_target = c.target;
        births_and_deaths();
        EXPECT_EQ(city.population, 100 + c.change) << c.health;
        EXPECT_EQ(house.pop, 57 + c.change);
    }
}

TEST_F(People, ThePlagueStrikesAFifthOfTheHousesAmongTheLeastProtected) {
    std::vector<Building*> houses;
    for (int i = 0; i < 10; ++i) {
        houses.push_back(&place_house(30 + 2 * i, BUILD_HOUSE4, 30));
        houses.back()->coverage[COVERAGE_HEALER] = i < 6 ? 50 : 0;
    }
    EXPECT_TRUE(disease_start_outbreak());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(houses[i]->plague);
    EXPECT_EQ(outbreak.tiles.size(), 2u);
    EXPECT_EQ(city.population, 300 - 2 * 15);
    EXPECT_EQ(figures_of(FIG_PLAGUE_DUDE).size(), 6u);

    for (int day = 0; day < 32; ++day) disease_daily_step();
    EXPECT_EQ(city.sick_houses, 2);
    for (const Building* house : houses) EXPECT_FALSE(house->plague);
}

TEST_F(People, OutbreaksAreCappedOverTwoYearsAndKillByDifficulty) {
    // At health 9 the chance is 300 in 10,000: at most 12 outbreaks in two years, 6 of them in this one.
    const struct {
        int health, this_year, last_year;
        bool may_break_out;
    } cases[] = {{9, 5, 6, true}, {9, 6, 0, false}, {9, 2, 10, false}, {75, 0, 0, false}, {99, 0, 0, false}};
    for (const auto& c : cases) {
        city.health = c.health;
        city.disease_count = c.this_year;
        city.disease_count_last = c.last_year;
        city.disease_count_month = 0;
        bool broke_out = false;
        for (int day = 0; day < 2000 && !broke_out; ++day) broke_out = disease_outbreak_roll();
        EXPECT_EQ(broke_out, c.may_break_out) << c.health << " " << c.this_year << " " << c.last_year;
    }

    const int dead_by_difficulty[kDifficultyCount] = {7, 10, 15, 20, 30};  // of 30 residents
    const int difficulty = settings.difficulty;
    for (int level = 0; level < kDifficultyCount; ++level) {
        settings.difficulty = level;
        Building& house = place_house(30 + 2 * level, BUILD_HOUSE4, 30);
        disease_strike_house(id(house), 2);
        EXPECT_EQ(house.pop, 30 - dead_by_difficulty[level]);
        EXPECT_EQ(house.plague_days, 32);
    }
    settings.difficulty = difficulty;
}

TEST_F(People, OnlyVisitedHousesPayTax) {
    house_model[3][HOUSE_TAX] = 10;
    place_house(30, BUILD_HOUSE4, 30).tax_coverage = 50;
    place_house(32, BUILD_HOUSE4, 10);
    city.treasury = 0;
    finance_collect_taxes();
    EXPECT_EQ(city.treasury, 27);  // 9 percent of 300, doubled and halved
    EXPECT_EQ(city.taxes_missed_common, 4);
    EXPECT_EQ(city.tax_coverage_percent, 75);
}

TEST_F(People, ThePickersStartFromTheNearestLevel) {
    city.wage = 29;
    EXPECT_EQ(picker_level_index(wage_picker), 3);  // 30 is nearer than 26
    picker_raise(wage_picker);
    EXPECT_EQ(city.wage, 34);
    city.wage = 29;
    picker_lower(wage_picker);
    EXPECT_EQ(city.wage, 26);
    city.wage = 23;  // as near to 20 as to 26: the lower
    EXPECT_EQ(picker_level_index(wage_picker), 1);
    city.wage = 28;  // as near to 26 as to 30: a step from 26
    picker_raise(wage_picker);
    EXPECT_EQ(city.wage, 30);
    city.wage = 28;
    picker_lower(wage_picker);
    EXPECT_EQ(city.wage, 20);
    city.wage = 0;
    picker_lower(wage_picker);
    EXPECT_EQ(city.wage, 0);
    city.tax_rate = 99;
    picker_lower(tax_picker);
    EXPECT_EQ(city.tax_rate, 15);
}

TEST_F(People, AYearBooksTwelveMonthsOfDebtAndRollsTheAccounts) {
    const int year = calendar.year;
    finance_spend_construction(city.treasury + 100);
    const int spent = city.construction_this_year;
    run_ticks(12 * kDaysPerMonth * kTicksPerDay - 1);
    EXPECT_EQ(calendar.year, year);
    EXPECT_EQ(city.debt_years, 0);
    run_ticks(1);
    EXPECT_EQ(calendar.year, year + 1);
    EXPECT_EQ(city.debt_years, 1);
    EXPECT_EQ(city.spending_last_year, spent);
    EXPECT_EQ(city.construction_this_year, 0);
}

TEST_F(Calendar, ADayIsFiftyOneTicksOfWhichTheFirstHasNoJob) {
    calendar_reset();
    EXPECT_EQ(calendar.year, kNewGameYear);
    EXPECT_EQ(calendar_saved_word, 16);
    city.main_complaint = COMPLAINT_TAXES;  // shown by the job of tick 1
    city.complaint_shown = COMPLAINT_NONE;
    simulation_tick();
    EXPECT_EQ(city.complaint_shown, COMPLAINT_NONE);
    simulation_tick();
    EXPECT_EQ(city.complaint_shown, COMPLAINT_TAXES);

    for (int tick = 2; tick < kTicksPerDay; ++tick) simulation_tick();
    EXPECT_EQ(calendar.tick, 0);
    EXPECT_EQ(calendar.day, 1);
    EXPECT_EQ(calendar.total_days, 1);

    const int months_recorded = city.population_history_count;
    for (int tick = 0; tick < (kDaysPerMonth - 1) * kTicksPerDay; ++tick) simulation_tick();
    EXPECT_EQ(calendar.month, 1);
    EXPECT_EQ(calendar.day, 0);
    EXPECT_EQ(city.population_history_count, months_recorded + 1);

    calendar.month = kMonthsPerYear - 1;
    calendar.day = kLastDayOfMonth;
    calendar.tick = kTicksPerDay - 1;
    simulation_tick();
    EXPECT_EQ(calendar.year, kNewGameYear + 1);
    EXPECT_EQ(calendar.month, 0);
    EXPECT_EQ(calendar.day, 0);
}

}  // namespace
}  // namespace orvo
