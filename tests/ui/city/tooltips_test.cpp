#include "game/ui/city/tooltip_texts.h"
#include "game/ui/city/tooltips.h"

#include <string>

#include "game/render/city/geometry.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/ui/info/info_window.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/side_panel/overseers.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class TooltipTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        side_panel = {};
        hovered_text_button = hovered_button = hovered_image_button = 0;
        mouse.x = mouse.y = 100;
    }
    void TearDown() override {
        hovered_text_button = 0;
        side_panel = {};
        current_screen = ScreenId::City;
    }

    static std::string tip(int entry) { return text_get(TextGroup::Tooltips, entry); }
    static std::optional<std::string> chosen() {
        const std::optional<TooltipChoice> choice = choose_tooltip();
        return choice ? std::optional<std::string>(choice->text) : std::nullopt;
    }
};

TEST_F(TooltipTest, WindowButtonsAreExplainedByTheirIds) {
    struct Case {
        ScreenId screen;
        int id;
        int entry;
    };
    constexpr Case kCases[] = {
        {ScreenId::InfoWindow, 10, 1},  {ScreenId::InfoWindow, 11, 2},  {ScreenId::InfoWindow, 20, 11},
        {ScreenId::InfoWindow, 40, 71}, {ScreenId::InfoWindow, 43, 72}, {ScreenId::InfoWindow, 46, 70},
        {ScreenId::InfoWindow, 51, 80}, {ScreenId::InfoWindow, 54, 83}, {ScreenId::Advisors, 10, 71},
        {ScreenId::Advisors, 11, 72},   {ScreenId::Advisors, 12, 73},   {ScreenId::Advisors, 17, 78},
    };
    city_view.view_right = 500;
    for (const Case& c : kCases) {
        current_screen = c.screen;
        settings.last_advisor_page = 13;
        hovered_text_button = c.id;
        EXPECT_EQ(chosen(), tip(c.entry)) << c.id;
    }
    // Beside an advisor's page the side panel's buttons, whose ids the page's also use, keep their own tips.
    constexpr int kMessageLogButton = 14, kMessageLogTip = 11;
    current_screen = ScreenId::Advisors;
    mouse.x = screen_width - 10;
    hovered_text_button = kMessageLogButton;
    EXPECT_EQ(chosen(), tip(kMessageLogTip));
}

TEST_F(TooltipTest, SomePlacesKeepTheDelayRunningWithoutAText) {
    city_view.view_right = 500;
    current_screen = ScreenId::Advisors;
    hovered_text_button = 27;
    EXPECT_EQ(chosen(), "");
    hovered_text_button = 0;
    settings.last_advisor_page = 1;
    EXPECT_EQ(chosen(), "");
    settings.last_advisor_page = 9;
    EXPECT_EQ(chosen(), std::nullopt);
    current_screen = ScreenId::WorldMapEditor;
    EXPECT_EQ(chosen(), "");
    current_screen = ScreenId::MessageLog;
    hovered_button = 2;
    EXPECT_EQ(chosen(), "");
    hovered_button = 0;
    EXPECT_EQ(chosen(), std::nullopt);
    current_screen = ScreenId::WorldMap;
    for (const int silent : {13, 14, 24}) {
        hovered_text_button = silent;
        EXPECT_EQ(chosen(), "") << silent;
    }
    hovered_text_button = 15;
    EXPECT_EQ(chosen(), text_get(TextGroup::Editor, 333));
    hovered_text_button = 25;
    EXPECT_EQ(chosen(), std::nullopt);
}

TEST_F(TooltipTest, AnAlertButtonNamesItsLatestAlert) {
    constexpr int kFire = 0, kEventPlace = 14;
    side_panel.alert_hovered = kFire + 1;
    EXPECT_EQ(chosen(), tip(153));
    side_panel.alert_hovered = kEventPlace + 1;
    EXPECT_EQ(chosen(), tip(167));
}

// A widget's tip waits until the mouse has rested, and stands 20 pixels beside and 40 below or 62 above where it
// came to rest, on the side of the centred area away from it; the box is 20 wider than its 200-pixel text.
TEST_F(TooltipTest, AWidgetsTipWaitsAndStandsBesideTheMousesRestingPlace) {
    struct Case {
        Point anchor;
        Point corner;
    };
    const Point origin = dialog_origin();
    const Case kCases[] = {
        {origin + Point{20, 40}, origin + Point{40, 80}},
        {origin + Point{300, 200}, origin + Point{300 - 200 - 20, 200 - 62}},
    };
    settings.tooltip_level = TOOLTIPS_ALL;
    current_screen = ScreenId::InfoWindow;
    for (const Case& c : kCases) {
        end_tooltip();
        frame_time = 1000;
        hovered_text_button = 0;
        update_tooltip_state();
        hovered_text_button = INFO_TIP_CLOSE;
        tooltip_anchor = c.anchor;
        frame_time = 1149;
        update_tooltip_state();
        EXPECT_FALSE(is_tooltip_active());
        frame_time = 1150;
        update_tooltip_state();
        ASSERT_TRUE(is_tooltip_active());
        update_tooltip_box();
        const Rect box = shown_tooltip_box();
        EXPECT_EQ((Point{box.x, box.y}), c.corner);
        EXPECT_EQ(box.width, 220);
        EXPECT_EQ(box.height, 16 + 10);
    }
    end_tooltip();
}

}  // namespace
}  // namespace orvo
