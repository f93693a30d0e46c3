#include <algorithm>
#include <set>
#include <string>

#include "game/economy/buildings/type_info.h"
#include "game/scenario/messages/message_log.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/text/font.h"
#include "game/ui/messages/message_layout.h"
#include "game/ui/messages/rich_text.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

using HelpPagesTest = CityTest;

constexpr int kContents = 1;

bool is_written(int type) { return *message_title(type) != '\0' && std::string_view(message_body(type)).size() > 20; }

// The numbers that follow `markup` in the page's text.
std::vector<int> numbers_after(int type, std::string_view markup) {
    const std::string body = message_body(type);
    std::vector<int> numbers;
    for (std::size_t at = 0; (at = body.find(markup, at)) != body.npos;) {
        at += markup.size();
        if (body[at] >= '0' && body[at] <= '9') numbers.push_back(std::stoi(body.substr(at)));
    }
    return numbers;
}

std::set<int> pages_reached_from(int first) {
    std::set<int> reached = {first};
    for (std::vector<int> open = {first}; !open.empty();) {
        const std::vector<int> targets = numbers_after(open.back(), "@");
        open.pop_back();
        for (const int target : targets) {
            if (reached.insert(target).second) open.push_back(target);
        }
    }
    return reached;
}

TEST_F(HelpPagesTest, EveryPageThatAButtonOpensIsReachedFromTheContents) {
    // The menu; land; sanctuaries and halls; the side panel; alerts, figures and forces.
    constexpr std::pair<int, int> kOpened[] = {{0, 1},   {5, 5},   {20, 20},  {28, 28},  {31, 31},
                                               {51, 68}, {75, 88}, {90, 106}, {113, 113}};
    const std::set<int> reached = pages_reached_from(kContents);
    for (const auto& [first, last] : kOpened) {
        for (int page = first; page <= last; ++page) EXPECT_TRUE(reached.contains(page)) << page;
    }
    for (int type = 0; type < kBuildingTypeCount; ++type) {
        EXPECT_TRUE(reached.contains(building_type_info(type).info_kind)) << "building type " << type;
    }
}

TEST_F(HelpPagesTest, NoLinkIsDeadAndEveryPageFitsItsWindow) {
    for (const int page : pages_reached_from(kContents)) {
        SCOPED_TRACE(page);
        const MessageTextEntry& entry = message_text_entry(page);
        EXPECT_TRUE(is_written(page));
        EXPECT_EQ(entry.layout, kHelpLayout);
        const MessageLayout layout =
            lay_out_message({page, message_title(page), message_caption(page), message_body(page)});
        EXPECT_LT(text_width(message_title(page), Font::Large), layout.box.width - 32);
        // The lines in view end above the row of the back and close buttons, 40 above the box's bottom.
        EXPECT_LE(layout.body.y + layout.visible_lines * kRichLineHeight, layout.box.y + layout.box.height - 40);
        std::vector<int> pictures = numbers_after(page, "@G");
        pictures.push_back(entry.picture);
        for (const int picture : pictures) {
            const ImageSize size = sprite_image_size(message_picture_image(picture));
            EXPECT_TRUE(size.width > 1 && size.width <= layout.body_width) << "picture " << picture;
        }
    }
}

TEST_F(HelpPagesTest, EveryMessageThatCanBePostedHasItsKindOfWindow) {
    constexpr std::pair<MessageType, MessageKind> kKinds[] = {
        {MESSAGE_DESTRUCTION, MESSAGE_KIND_ALERT},    {MESSAGE_INVASION_LANDED, MESSAGE_KIND_BUILDING},
        {MESSAGE_AT_PLACE, MESSAGE_KIND_ALERT},       {MESSAGE_REQUEST, MESSAGE_KIND_REQUEST},
        {MESSAGE_GENERAL, MESSAGE_KIND_PLAIN},        {MESSAGE_OFFER, MESSAGE_KIND_REQUEST},
        {MESSAGE_TRADE_CHANGE, MESSAGE_KIND_GOOD},    {MESSAGE_PRICE_CHANGE, MESSAGE_KIND_NUMBER},
        {MESSAGE_PLAGUE, MESSAGE_KIND_LOCATION_LIST}, {MESSAGE_THEFT, MESSAGE_KIND_ALERT}};
    for (const auto& [type, kind] : kKinds) {
        EXPECT_TRUE(is_written(type)) << type;
        EXPECT_EQ(message_text_entry(type).layout, kCityMessageLayout) << type;
        EXPECT_EQ(message_text_entry(type).kind, kind) << type;
    }
}

}  // namespace
}  // namespace orvo
