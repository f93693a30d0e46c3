#include "game/ui/messages/message_window.h"

#include <algorithm>
#include <vector>

#include "game/economy/city.h"
#include "game/economy/people/health.h"
#include "game/map/map_geometry.h"
#include "game/render/city/geometry.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/app/display_mode.h"
#include "game/shell/base/display.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/font.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/messages/message_layout.h"
#include "game/ui/messages/message_places.h"
#include "game/ui/messages/message_replies.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class MessageWindowTest : public CityTest {
protected:
    static void right_click() {
        mouse.right_released = true;
        message_window_input();
        clear_mouse_clicks();
    }

    static void follow_link_to(int page) {
        draw_message_window();
        const auto link = std::ranges::find(shown_message_links(), page, &Link::target);
        ASSERT_NE(link, shown_message_links().end());
        mouse.x = link->area.x;
        mouse.y = link->area.y;
        mouse.left_pressed = true;
        message_window_input();
        clear_mouse_clicks();
    }

    static ScenarioEvent& post_request_for_money(int amount) {
        ScenarioEvent& event = *add_runtime_event(EVENT_REQUEST);
        event.subtype = ITEM_MONEY;
        event.amount = amount;
        event.active = 1;
        MessageContext context =
            event_message_context(event, PHRASE_got_enough_money_title, PHRASE_got_enough_money_title + 1, kNoPhrase);
        context.reply_flags = REPLIES_TO_REQUEST;
        post_city_message(MESSAGE_REQUEST, event.index, 0, &context);
        return event;
    }

    static int view_centre_for(int tile) {
        center_view_on_tile(tile);
        return tile_at_view_centre();
    }
};

TEST_F(MessageWindowTest, AQuestionHoldsTheWindowOnlyWhileItCanBeAnswered) {
    struct Case {
        int treasury;
        int state;
        bool asks;
    };
    for (const Case& given : {Case{500, REQUEST_OPEN, true}, Case{500, REQUEST_OVERDUE, true},
                              Case{499, REQUEST_OPEN, false}, Case{500, REQUEST_MET_IN_TIME, false}}) {
        open_screen(ScreenId::City);
        post_request_for_money(500).state = given.state;
        city.treasury = given.treasury;
        open_logged_message(0);
        right_click();
        EXPECT_EQ(current_screen, given.asks ? ScreenId::MessageWindow : ScreenId::City);
        EXPECT_EQ(message_log.entries[0].context.reply_flags != 0, given.asks);
    }
}

// No button answers the bits above the nine replies, so a stored message with only those would hold the window forever.
TEST_F(MessageWindowTest, RepliesThatNoButtonGivesAreDropped) {
    constexpr int kUnknownReply = 1 << 9;
    open_screen(ScreenId::City);
    ScenarioEvent& event = post_request_for_money(500);
    event.state = REQUEST_OPEN;
    city.treasury = 1000;
    message_log.entries[0].context.reply_flags = kUnknownReply;
    open_logged_message(0);
    EXPECT_EQ(message_log.entries[0].context.reply_flags, 0);
    right_click();
    EXPECT_EQ(current_screen, ScreenId::City);
}

// A request that is settled while its window stands open loses its buttons when they are next drawn.
TEST_F(MessageWindowTest, ARequestSettledWhileShownLosesItsButtons) {
    open_screen(ScreenId::City);
    ScenarioEvent& event = post_request_for_money(500);
    event.state = REQUEST_OPEN;
    city.treasury = 1000;
    open_logged_message(0);
    right_click();
    ASSERT_EQ(current_screen, ScreenId::MessageWindow);
    event.state = REQUEST_MET_IN_TIME;
    draw_message_window_buttons();
    EXPECT_EQ(message_log.entries[0].context.reply_flags, 0);
    right_click();
    EXPECT_EQ(current_screen, ScreenId::City);
}

TEST_F(MessageWindowTest, BackLeadsThroughTheFirst199Pages) {
    open_message_window(1, true, false);
    std::vector<int> visited;
    for (int click = 0; click < 210; ++click) {
        visited.push_back(shown_message_type());
        follow_link_to(click % 2 == 0 ? 4 : 1);
    }
    for (int step = 198; step >= 0; --step) {
        message_window_back();
        ASSERT_EQ(shown_message_type(), visited[step]);
    }
    message_window_back();
    EXPECT_EQ(shown_message_type(), 1);
}

// A message of text alone is (lines + 5) x 16 + 32 high, 3 rows more with a row of its kind or a goods row, and 2 more
// with replies, whose row would otherwise lie over its last lines. Its rows count from the text's top, below the title.
TEST_F(MessageWindowTest, ACityMessagesRowsAndHeightFollowItsKind) {
    struct Case {
        int type;
        int kind;
        int height;
        int body_drop;
    };
    constexpr Case kCases[] = {
        {MESSAGE_GENERAL, MESSAGE_KIND_PLAIN, (3 + 5) * 16 + 32, 56},
        {MESSAGE_AT_PLACE, MESSAGE_KIND_ALERT, (3 + 3 + 5) * 16 + 32, 86},
        {MESSAGE_REQUEST, MESSAGE_KIND_REQUEST, (3 + 3 + 5) * 16 + 32, 56},
    };
    for (const Case& c : kCases) {
        ASSERT_EQ(message_text_entry(c.type).kind, c.kind);
        for (const int replies : {0, int{REPLIES_TO_REQUEST}}) {
            const MessageLayout layout = lay_out_message({.type = c.type, .body = "a@Lb@Lc", .replies = replies});
            EXPECT_EQ(layout.box.height, c.height + (replies != 0 ? 32 : 0)) << c.type;
            const int top = layout.box.y + 48;
            EXPECT_EQ(layout.date_row.y, top) << c.type;
            EXPECT_EQ(layout.kind_row.y, top + 44) << c.type;
            EXPECT_EQ(layout.body.y, top + c.body_drop) << c.type;
            EXPECT_FALSE(layout.scrolls()) << c.type;
        }
    }
}

// A sticky message has no row of its kind; its text starts where a plain one's does, below the date and clear of it.
TEST_F(MessageWindowTest, AStickyMessagesTextStartsBelowItsDate) {
    // No message of ours is sticky and of text alone, so a plain one is lent the kind.
    auto& entry = const_cast<MessageTextEntry&>(message_text_entry(MESSAGE_GENERAL));
    const auto kind = entry.kind;
    entry.kind = MESSAGE_KIND_STICKY;
    const MessageLayout layout = lay_out_message({.type = MESSAGE_GENERAL, .body = "a@Lb@Lc"});
    entry.kind = kind;
    EXPECT_EQ(layout.date_row.y, layout.box.y + 48);
    EXPECT_GE(layout.body.y, layout.date_row.y + font_metrics(Font::Menu).line_height);
    EXPECT_EQ(layout.body.y, layout.date_row.y + 56);
}

// Where a page reaches over the side panel, redrawing only the panel's contents would paint them over the page: they
// wait for the next whole redraw. Beside a narrower page they are drawn.
TEST_F(MessageWindowTest, ThePanelsContentsAreNotDrawnOverAPageThatReachesIntoIt) {
    constexpr int kHelpLayout = 0, kMessageTypes = 400, kWideTiles = 40;
    const int starting_mode = settings.screen_mode;
    switch_resolution(SCREEN_800X600);
    int page = 1;
    while (page < kMessageTypes && message_text_entry(page).layout != kHelpLayout) ++page;
    ASSERT_LT(page, kMessageTypes);
    // Our pages fit beside the panel at this size, so one is lent the width of a wider one.
    auto& entry = const_cast<MessageTextEntry&>(message_text_entry(page));
    const auto width = entry.box_width;
    for (const int tiles : {int{width}, kWideTiles}) {
        entry.box_width = static_cast<std::int16_t>(tiles);
        current_screen = ScreenId::City;
        open_message_window(page, false, false);
        ASSERT_EQ(current_screen, ScreenId::MessageWindow);
        clear_back_buffer();
        draw_message_window();
        const Rect box = lay_out_message({.type = page, .body = message_body(page)}).box;
        const bool reaches_panel = box.x + box.width > city_view.view_right;
        // The panel beside the view is wiped, so that whatever the pass draws shows.
        constexpr Pixel kWiped = 0x1234;
        for (int y = 0; y < screen_height; ++y) {
            std::fill(back_buffer + y * screen_width + city_view.view_right, back_buffer + (y + 1) * screen_width,
                      kWiped);
        }
        const std::vector<Pixel> before(back_buffer, back_buffer + screen_width * screen_height);
        redraw_panel_under_message_window(PanelPart::Contents);
        bool panel_drawn = false;
        for (int y = 0; y < screen_height; ++y) {
            for (int x = city_view.view_right; x < screen_width; ++x) {
                const int i = y * screen_width + x;
                panel_drawn |= back_buffer[i] != before[i];
            }
        }
        EXPECT_EQ(reaches_panel, tiles == kWideTiles) << tiles;
        EXPECT_EQ(panel_drawn, !reaches_panel) << tiles;
        close_message_window();
    }
    entry.box_width = width;
    switch_resolution(starting_mode);
}

// The three reply buttons, 172 wide, share what is left of the box's width as three gaps, with half a gap before the
// first; their row stands 35 above the box's bottom. A box too narrow for them keeps them inside its frame.
TEST_F(MessageWindowTest, ReplyButtonsSpreadAcrossTheBox) {
    struct Case {
        Rect box;
        int x;
        int button;  // 1-based, 0 for none
    };
    constexpr Rect kWide = {0, 100, 608, 200};
    constexpr Rect kNarrow = {0, 100, 480, 200};
    constexpr Case kCases[] = {
        {kWide, 14, 0},  {kWide, 15, 1},   {kWide, 186, 1},  {kWide, 188, 0},   {kWide, 217, 2},   {kWide, 590, 3},
        {kWide, 592, 0}, {kNarrow, 15, 0}, {kNarrow, 17, 1}, {kNarrow, 462, 3}, {kNarrow, 464, 0},
    };
    for (const Case& c : kCases) {
        mouse.x = c.x;
        mouse.y = c.box.y + c.box.height - 35 + 10;
        reply_buttons_input(REPLIES_TO_REQUEST, c.box);
        EXPECT_EQ(hovered_button, c.button) << c.box.width << " " << c.x;
    }
    mouse.x = kWide.x + 20;
    mouse.y = kWide.y + kWide.height - 36;
    reply_buttons_input(REPLIES_TO_REQUEST, kWide);
    EXPECT_EQ(hovered_button, 0);
}

TEST_F(MessageWindowTest, ACityMessageGrowsWithItsTextAndThenScrolls) {
    for (const int type : {MESSAGE_GENERAL, MESSAGE_AT_PLACE, MESSAGE_REQUEST}) {
        for (const int replies : {0, int{REPLIES_TO_REQUEST}}) {
            MessagePage page{.type = type, .body = "a@Lb@Lc", .replies = replies};
            const MessageLayout brief = lay_out_message(page);
            EXPECT_FALSE(brief.scrolls());
            EXPECT_EQ(brief.box.y + brief.box.height, city_view.view_bottom);
            for (int line = 3; line < 30; ++line) page.body += "@Lx";
            const MessageLayout lengthy = lay_out_message(page);
            EXPECT_LT(brief.box.height, 400);
            EXPECT_EQ(lengthy.box.height, 400);
            EXPECT_TRUE(lengthy.scrolls());
        }
    }
}

// A message read aloud has a fixed window beside the speaker's picture; its goods row stands at fixed places in it.
TEST_F(MessageWindowTest, ASpokenRequestsGoodsRowStandsAtItsFixedPlaces) {
    const MessageLayout layout = lay_out_message({.type = MESSAGE_REQUEST, .body = "a", .spoken = true});
    const Point corner = {layout.box.x, layout.box.y};
    EXPECT_EQ(corner, (dialog_origin() + Point{0, 28}));
    EXPECT_EQ(layout.box.width, 480);
    EXPECT_EQ(layout.box.height, 448);
    EXPECT_EQ(layout.goods_row.icon, (corner + Point{70, 379}));
    EXPECT_EQ(layout.goods_row.name, (corner + Point{100, 384}));
    EXPECT_EQ(layout.goods_row.time_left, (corner + Point{250, 384}));
    EXPECT_FALSE(layout.goods_row.name_follows_amount);
    EXPECT_EQ(layout.date_row, (corner + Point{16, 257}));
    EXPECT_EQ(layout.body, (corner + Point{16, 277}));
}

TEST_F(MessageWindowTest, ThePlagueLeadsToEachLiveOutbreakWhateverItsMessageSays) {
    outbreak.tiles = {tile_index(50, 50), tile_index(60, 62)};
    const int first = view_centre_for(outbreak.tiles[0]);
    const int second = view_centre_for(outbreak.tiles[1]);
    post_urgent_message(MESSAGE_PLAGUE, 0x7fff1234, 5000, {});
    go_to_message_location();
    EXPECT_EQ(tile_at_view_centre(), first);
    EXPECT_EQ(current_screen, ScreenId::MessageWindow);
    go_to_message_location();
    EXPECT_EQ(tile_at_view_centre(), second);
    EXPECT_EQ(current_screen, ScreenId::City);

    outbreak.tiles.clear();  // as after a load
    open_logged_message(0);
    go_to_message_location();
    EXPECT_EQ(tile_at_view_centre(), second);
    EXPECT_EQ(current_screen, ScreenId::City);
}

}  // namespace
}  // namespace orvo
