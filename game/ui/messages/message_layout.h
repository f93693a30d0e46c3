#pragma once

#include <string>

#include "game/shell/base/geometry.h"
#include "game/shell/base/text_store.h"
#include "game/ui/messages/message_rows.h"

// Where the pieces of the message window lie on the screen.
namespace orvo {

// The `layout` of a message type; any other value is a plain page.
constexpr int kHelpLayout = 0;
constexpr int kCityMessageLayout = 2;

// What the window shows.
struct MessagePage {
    int type = 0;
    std::string title{};
    std::string caption{};
    std::string body{};
    bool spoken = false;  // it is read aloud, beside the speaker's picture
    int replies = 0;      // the EventReply bits of a question that must be answered

    const MessageTextEntry& entry() const { return message_text_entry(type); }
    bool is_city_message() const { return spoken || entry().layout == kCityMessageLayout; }
};

struct MessageLayout {
    Rect box{};
    Rect inset{};  // the sunken panel behind the text
    Point date_row{};
    Point kind_row{};
    Point body{};
    int body_width = 0;
    int body_lines = 0;
    int visible_lines = 0;
    GoodsRowPlaces goods_row{};

    bool scrolls() const { return body_lines > visible_lines; }
};

MessageLayout lay_out_message(const MessagePage& page);

// The width in which the type's caption is wrapped.
int caption_width(const MessageTextEntry& entry);

}  // namespace orvo
