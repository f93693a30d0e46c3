#include "game/ui/campaign/briefing_page.h"

#include <string>

#include "game/shell/base/mouse.h"
#include "game/shell/base/text_store.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

constexpr int kHelpPage = 120;
constexpr int kCityMessage = 220;

// A mission's text that begins with a link to the given page, which is then followed.
BriefingText followed_link_to(int page) {
    BriefingText text;
    text.open("Title", "", "@" + std::to_string(page) + "there and on");
    constexpr Rect kArea{0, 0, 600, 400};
    text.draw(kArea);
    mouse = {};
    mouse.x = kArea.x + 14;  // on the first word of the text, below the title
    mouse.y = kArea.y + 38;
    mouse.left_pressed = true;
    text.handle_input();
    mouse = {};
    return text;
}

using BriefingPageTest = CityTest;

TEST_F(BriefingPageTest, OnlyAHelpPageOffersTheWayBackToTheBriefing) {
    ASSERT_EQ(message_text_entry(kHelpPage).layout, 0);
    ASSERT_NE(message_text_entry(kCityMessage).layout, 0);
    EXPECT_TRUE(followed_link_to(kHelpPage).can_go_back());
    EXPECT_FALSE(followed_link_to(kCityMessage).can_go_back());

    BriefingText unmoved;
    unmoved.open("Title", "", "@120there and on");
    EXPECT_FALSE(unmoved.can_go_back()) << "with nothing followed, there is no way back";
}

}  // namespace
}  // namespace orvo
