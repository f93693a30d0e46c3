#include <gtest/gtest.h>

#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/dialogs/options.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

using OptionsTest = CityTest;

// Opened with a company selected: the display, sound and message dialogs go back there on a right click, while the
// speeds and the difficulty go back to the plain city view.
TEST_F(OptionsTest, ARightClickLeavesEachDialogForItsOwnScreen) {
    const struct {
        void (*open)();
        void (*input)();
        ScreenId after;
    } cases[] = {
        {open_display_options, display_options_input, ScreenId::CityCompanySelected},
        {open_sound_options, sound_options_input, ScreenId::CityCompanySelected},
        {open_message_settings, message_options_input, ScreenId::CityCompanySelected},
        {open_speed_options, speed_options_input, ScreenId::City},
        {open_screen_69, difficulty_dialog_input, ScreenId::City},
    };
    for (const auto& [open, input, after] : cases) {
        current_screen = ScreenId::CityCompanySelected;
        open();
        const ScreenId dialog = current_screen;
        mouse.right_released = true;
        input();
        mouse.right_released = false;
        EXPECT_EQ(current_screen, after) << "from screen " << static_cast<int>(dialog);
    }
}

}  // namespace
}  // namespace orvo
