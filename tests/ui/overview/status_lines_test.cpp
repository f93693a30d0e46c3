#include "game/ui/overview/status_lines.h"

#include <vector>

#include "game/scenario/world/world_city.h"
#include "tests/scenario/world_test.h"

namespace orvo {
namespace {

class StatusLines : public WorldTest {
protected:
    static constexpr int kNoThreats = 176, kInvasionComing = 177, kInvasionFromOneCity = 179;
    static constexpr int kPanelOffset = 8;

    static ScenarioEvent& invade_from(int place) {
        ScenarioEvent& invasion = schedule(EVENT_INVASION, 0, 1);
        invasion.target = place;
        invasion.months_allowed = 6;
        return invasion;
    }
};

TEST_F(StatusLines, NewcomersAreMissedOnlyWhenNobodyHasArrived) {
    constexpr int kFewComeOrGo = 65, kSettlersComing = 66, kNoNewcomers = 64, kLeaving = 80;
    struct Case {
        int state;
        int last_arrival;
        int text;
    };
    // Full houses no longer decide it: a city whose last newcomers moved in still hears of settlers.
    city.housing_spare_room = 0;
    city.immigration_percent = 100;
    city.placed_this_pass = 0;
    for (const Case& c : {Case{0, 0, kNoNewcomers},
                          {0, -4, kNoNewcomers},
                          {0, 4, kSettlersComing},
                          {1, 0, kLeaving},
                          {1, -4, kLeaving},
                          {2, 0, kFewComeOrGo}}) {
        city.immigration_state = c.state;
        city.last_arrival = c.last_arrival;
        EXPECT_EQ(choose_status_text_immigration().text, c.text) << c.state << " " << c.last_arrival;
    }
    city.immigration_state = 1;
    city.last_arrival = 4;
    EXPECT_NE(choose_status_text_immigration().text, kLeaving) << "people leave for a reason of their own";
}

TEST_F(StatusLines, AnInvasionThreatensFromItsDateWhenARivalThatTakesPartSendsIt) {
    invade_from(RIVAL);
    StatusText status = choose_status_text_threats(Wording::Page);
    EXPECT_EQ(status.text, kInvasionFromOneCity);
    EXPECT_EQ(status.world_city, RIVAL);
    EXPECT_EQ(status.tone, Tone::Warning);
    EXPECT_EQ(choose_status_text_threats(Wording::Panel).text, kInvasionFromOneCity + kPanelOffset);

    invade_from(OTHER_RIVAL);
    status = choose_status_text_threats(Wording::Page);
    EXPECT_EQ(status.text, kInvasionComing) << "two cities are named by neither";
    EXPECT_EQ(choose_status_text_threats(Wording::Panel).text, kInvasionComing + kPanelOffset);
}

TEST_F(StatusLines, AnInvasionFromACityThatIsNoActiveForeignRivalIsNoThreat) {
    const std::vector<void (*)(WorldCity&)> changes = {
        [](WorldCity& place) { place.status = STATUS_ALLY; },
        [](WorldCity& place) { place.set_flag(CITY_FLAG_HIDDEN, true); },
        [](WorldCity& place) { place.shown = 0; },
        [](WorldCity& place) { place.kind = CITY_COLONY; },
    };
    invade_from(RIVAL);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        WorldCity saved = world_cities[RIVAL];
        changes[i](world_cities[RIVAL]);
        EXPECT_EQ(choose_status_text_threats(Wording::Page).text, kNoThreats) << i;
        world_cities[RIVAL] = saved;
    }
    EXPECT_EQ(choose_status_text_threats(Wording::Page).text, kInvasionFromOneCity);
}

TEST_F(StatusLines, AnInvasionYetToComeOrPastItsTimeIsNoThreat) {
    ScenarioEvent& later = schedule(EVENT_INVASION, 3, 1);
    later.target = RIVAL;
    EXPECT_EQ(choose_status_text_threats(Wording::Page).text, kNoThreats);
    ScenarioEvent& over = invade_from(RIVAL);
    over.flags |= EVENT_FLAG_DONE;
    EXPECT_EQ(choose_status_text_threats(Wording::Page).text, kNoThreats);
}

}  // namespace
}  // namespace orvo
