#include "game/ui/front_end/pack_chooser.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/front_end/page.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

// Tutorials 0..7 are the basic list and 8..15 the advanced one.
constexpr int kBasic7 = 7;
constexpr int kAdvanced0 = 8;

class PackChooserTest : public CityTest {
protected:
    // Only these tutorials' saved games exist.
    void offer(std::initializer_list<int> tutorials) {
        roots.reset();  // before the next, which keeps the roots it found
        roots = std::make_unique<ScratchRoots>(ScratchRoots::Data::Empty);
        for (const int tutorial : tutorials) {
            const std::string name = tutorial < 10 ? "0" + std::to_string(tutorial) : std::to_string(tutorial);
            roots->put("home/Adventures/tutorial" + name + ".sav", "x");
        }
        ASSERT_EQ(find_available_tutorials(), static_cast<int>(tutorials.size()));
    }

    std::unique_ptr<ScratchRoots> roots;
};

TEST_F(PackChooserTest, APackIsFoundByItsExactNameInEitherList) {
    offer({0, 1, 14});
    find_pack_by_name("housing");  // basic 0
    EXPECT_FALSE(pack_chooser_can_go_back());
    EXPECT_TRUE(pack_chooser_can_go_on());
    for (const char* other : {"Food", "food.pak", "nowhere"}) {
        find_pack_by_name(other);
        EXPECT_FALSE(pack_chooser_can_go_back()) << other << " changed the choice";
    }
    find_pack_by_name("bigcity");  // advanced 7, after the last one available
    EXPECT_TRUE(pack_chooser_can_go_back());
    EXPECT_FALSE(pack_chooser_can_go_on());
}

TEST_F(PackChooserTest, TheBasicListLeadsOnToTheAdvancedOneOnlyWhereItsNeighbourExists) {
    struct Case {
        std::initializer_list<int> offered;
        const char* pack;
        bool back, on;
    };
    const Case cases[] = {
        {{kBasic7, kAdvanced0}, "firstcity", false, true},  // basic 7 -> advanced 0
        {{kBasic7}, "firstcity", false, false},             // no advanced 0
        {{kBasic7, kAdvanced0}, "interface", true, false},  // advanced 0 <- basic 7
        {{kAdvanced0, kAdvanced0 + 1}, "interface", false, true},
    };
    for (const Case& c : cases) {
        offer(c.offered);
        find_pack_by_name(c.pack);
        EXPECT_EQ(pack_chooser_can_go_back(), c.back) << c.pack;
        EXPECT_EQ(pack_chooser_can_go_on(), c.on) << c.pack;
    }
}

// A click on an unavailable tutorial does nothing. One whose game does not load leaves the chooser up and starts
// nothing, but is the current tutorial from then on.
TEST_F(PackChooserTest, AChosenTutorialBecomesCurrentEvenWhenItsGameDoesNotLoad) {
    offer({0, 1});
    open_pack_chooser();
    ScreenWindow& window = get_pack_chooser_window();
    const auto click_basic = [&](int index) {
        const Point at = page_origin() + Point{85 + 10, 108 + 51 * index + 10};
        mouse.x = at.x;
        mouse.y = at.y;
        for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
            clear_mouse_clicks();
            *edge = true;
            window.handle_input();
        }
        clear_mouse_clicks();
    };
    click_basic(2);
    EXPECT_FALSE(pack_chooser_can_go_back());
    click_basic(1);
    EXPECT_EQ(current_screen, ScreenId::TutorialChooser);
    EXPECT_TRUE(pack_chooser_can_go_back());
    check_tutorial_started();
    EXPECT_EQ(current_screen, ScreenId::TutorialChooser);
}

}  // namespace
}  // namespace orvo
