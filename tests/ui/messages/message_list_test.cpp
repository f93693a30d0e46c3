#include "game/ui/messages/message_list.h"

#include "game/scenario/messages/message_log.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class MessageListTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        reset_city_messages();
        for (int value = 1; value <= kPosted; ++value) post_city_message(MESSAGE_GENERAL, value, 0, nullptr);
        open_message_list();
    }

    static constexpr int kPosted = 3;

    // The rows hang 4 pixels below the list, which lies at (-59, 102) from the dialog origin; one every 20 pixels.
    static void point_at_row(int row) {
        mouse.x = origin_x - 59 + 200;
        mouse.y = origin_y + 102 + 4 + 20 * row + 9;
    }

    static void left_click() {
        mouse.left_pressed = true;
        handle_message_list_input();
        clear_mouse_clicks();
        mouse.left_released = true;
        handle_message_list_input();
        clear_mouse_clicks();
    }

    static void right_release() {
        mouse.right_released = true;
        handle_message_list_input();
        clear_mouse_clicks();
    }
};

// All ten rows are buttons, also those that show no message, so the right button there does not close the window.
TEST_F(MessageListTest, AnEmptyRowTakesTheClickAndTheWindowStays) {
    point_at_row(7);
    right_release();
    EXPECT_EQ(current_screen, ScreenId::MessageLog);
    EXPECT_EQ(message_log.count, kPosted);

    left_click();
    EXPECT_EQ(current_screen, ScreenId::MessageLog) << "nothing opens";
    EXPECT_EQ(message_log.selected, 7);
    EXPECT_EQ(message_log.newest, 7);
    for (int index = 0; index < kPosted; ++index) EXPECT_FALSE(message_log.entries[index].read) << index;

    point_at_row(1);
    right_release();
    EXPECT_EQ(current_screen, ScreenId::MessageLog);
    ASSERT_EQ(message_log.count, kPosted - 1);
    EXPECT_EQ(message_log.entries[1].value, 1) << "the middle message went";

    // Below the rows, the right button closes the list.
    point_at_row(10);
    right_release();
    EXPECT_EQ(current_screen, ScreenId::City);
}

}  // namespace
}  // namespace orvo
