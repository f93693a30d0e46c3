#include "game/ui/front_end/high_scores.h"

#include <vector>

#include "game/scenario/campaign/high_scores.h"
#include "game/shell/base/display.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class HighScoresTest : public CityTest {
protected:
    static void open_with_results(int count) {
        high_scores = {};
        for (int mission = 0; mission < count; ++mission)
            fill_mission_result(high_scores.entries[mission], mission, 0, 1);
        open_high_scores();
    }

    // The rows and the thumb's track, without the arrows, whose look follows the mouse.
    static std::vector<std::uint16_t> drawn() {
        clear_back_buffer();
        draw_high_scores();
        std::vector<std::uint16_t> pixels;
        for (const Rect area : {Rect{32, 100, 544, 328}, Rect{579, 123, 32, 304}}) {
            for (int y = origin_y + area.y; y < origin_y + area.y + area.height; ++y) {
                const std::uint16_t* row = back_buffer + y * screen_width + origin_x;
                pixels.insert(pixels.end(), row + area.x, row + area.x + area.width);
            }
        }
        return pixels;
    }

    // A frame of the screen's input with the mouse at a place of the list's panel.
    static void frame(Point at, bool pressed, bool held, bool released) {
        mouse.x = origin_x + at.x;
        mouse.y = origin_y + at.y;
        mouse.left_pressed = pressed;
        mouse.left_held = held;
        mouse.left_released = released;
        high_scores_input();
        clear_mouse_clicks();
        mouse.left_held = false;
    }

    static void click(Point at, int times = 1) {
        for (int i = 0; i < times; ++i) {
            frame(at, true, true, false);
            frame(at, false, false, true);
        }
    }
};

// The arrows stand at the two ends of the thumb's track.
constexpr Point kUpArrow = {590, 110};
constexpr Point kDownArrow = {590, 440};

// With 25 results five rows lie below the list: five steps down show the last page, as a drag to the track's foot does,
// and a sixth step goes no further.
TEST_F(HighScoresTest, TheArrowsStepTheListARowAtATimeWithinItsResults) {
    open_with_results(25);
    const auto top = drawn();
    click(kDownArrow);
    const auto one_down = drawn();
    EXPECT_NE(one_down, top);
    click(kDownArrow, 5);
    const auto stepped_to_foot = drawn();
    EXPECT_NE(stepped_to_foot, one_down);

    open_with_results(25);
    for (int i = 0; i < 3; ++i) frame({300, 300}, false, false, false);  // the arrows lose their hover
    frame({584, 401}, false, true, false);
    EXPECT_EQ(drawn(), stepped_to_foot);

    click(kUpArrow, 4);
    EXPECT_EQ(drawn(), one_down);
    click(kUpArrow, 3);
    EXPECT_EQ(drawn(), top);
    EXPECT_EQ(current_screen, ScreenId::HighScores);
}

// A list that fits on one page does not move.
TEST_F(HighScoresTest, TheArrowsLeaveAListOfOnePageAlone) {
    open_with_results(20);
    const auto top = drawn();
    click(kDownArrow, 3);
    EXPECT_EQ(drawn(), top);
}

}  // namespace
}  // namespace orvo
