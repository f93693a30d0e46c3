#include "game/ui/front_end/mission_list.h"

#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/outcome.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

using MissionListTest = CityTest;

TEST_F(MissionListTest, InvasionsAndRequestsAddToTheGoalsRatingByBands) {
    struct Case {
        int invasions, requests, tributes, added;
    };
    const Case cases[] = {
        {0, 0, 0, 20},   {0, 5, 0, 20},   {0, 4, 2, 40},    {1, 0, 0, 60},    {2, 10, 0, 80},
        {3, 11, 0, 120}, {5, 20, 0, 140}, {10, 30, 0, 160}, {11, 0, 31, 200}, {12, 31, 0, 200},
    };
    for (const Case& c : cases) {
        event_list_init();
        const auto add = [](EventKind kind, int count) {
            for (int i = 0; i < count; ++i) add_event()->kind = kind;
        };
        add(EVENT_INVASION, c.invasions);
        add(EVENT_REQUEST, c.requests);
        add(EVENT_TRIBUTE_DUE, c.tributes);
        EXPECT_EQ(scenario_difficulty_rating() - goal_difficulty_score(), c.added)
            << c.invasions << " " << c.requests << " " << c.tributes;
    }
}

}  // namespace
}  // namespace orvo
