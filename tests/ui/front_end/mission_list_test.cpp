#include "game/ui/front_end/mission_list.h"

#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/outcome.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

using MissionListTest = CityTest;

// Starting a map that could not be read would begin a game that fails: it is offered only once its description loaded.
TEST_F(MissionListTest, OnlyAMapWhoseDescriptionWasReadCanBeStarted) {
    const ScratchRoots roots;
    roots.put("home/Maps/Broken.map", "not a map");
    settings.custom_game = 1;
    ASSERT_EQ(write_map_file("maps\\Sound.map"), FileResult::Ok);
    open_map_list();
    const auto start_offered = [](std::string_view name) {
        for (int row = 0; row < 100; ++row) {
            choose_mission_row(row);
            if (text_of(current_map_name) == name) return is_mission_start_enabled();
        }
        ADD_FAILURE() << name << " is not listed";
        return false;
    };
    EXPECT_FALSE(start_offered("Broken"));
    EXPECT_TRUE(start_offered("Sound"));
    settings.custom_game = 0;
}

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
