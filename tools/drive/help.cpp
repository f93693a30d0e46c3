#include "tools/drive/help.h"

#include <algorithm>

#include "game/ui/messages/message_list.h"
#include "game/ui/messages/message_window.h"
#include "tools/drive/gestures.h"

namespace drive {

using namespace orvo;

void open_help(const Line& line) {
    open_message_window(line.integer(1), false, false);
    wait_frames(2);
}

void list_messages(const Line&) {
    open_message_list();
    wait_frames(2);
}

void click_link(const Line& line) {
    const auto link = std::ranges::find(shown_message_links(), line.integer(1), &Link::target);
    if (link == shown_message_links().end()) return fail("no link to page " + line.word(1) + " is in view");
    click({link->area.x + link->area.width / 2, link->area.y + link->area.height / 2}, platform::MouseButton::Left);
}

}  // namespace drive
