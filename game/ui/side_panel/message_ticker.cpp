#include "game/ui/side_panel/message_ticker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_store.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr Rect kArea{8, 512, 155, 50};  // from the panel's left edge
constexpr Point kTextInset{5, 5};

struct MessageTicker {
    int first = 0;  // how many summaries are skipped, from the newest
    bool hover = false;
};
MessageTicker ticker;

// Drawing settles no question, so the ticker asks how a message is shown without letting an offer pass.
bool has_summary(const CityMessage& message) {
    const MessageContext& context = message.context;
    return message.type != MESSAGE_NONE && context.announcement_phrase >= 0 &&
           map_message_to_phrase(context.announcement_phrase) != kNoPhrase &&
           message_display_of(context) != MessageDisplay::LogOnly;
}

// The log entries that take part, newest first.
std::vector<int> summarised_messages() {
    std::vector<int> entries;
    for (int index = 0; index < std::min(message_log.count, kMaxCityMessages); ++index) {
        if (has_summary(message_log.entries[index])) entries.push_back(index);
    }
    return entries;
}

void scroll_message_ticker() {
    const int last = std::max<int>(std::ssize(summarised_messages()) - 1, 0);
    ticker.first = std::clamp(ticker.first + (widget_param ? 1 : -1), 0, last);
    request_redraw();
}

UiImageButton arrows[] = {
    {kArea.x + kArea.width - 1, kArea.y + 2, ImageGroup::SmallArrowUp, 17, scroll_message_ticker, 0},
    {kArea.x + kArea.width - 1, kArea.y + 31, ImageGroup::SmallArrowDown, 17, scroll_message_ticker, 1},
};

std::string summary_of(int index) {
    const int selected = std::exchange(message_log.selected, index);
    std::string text = get_message_phrase_text(message_log.entries[index].context.announcement_phrase);
    message_log.selected = selected;
    return text;
}

}  // namespace

void init_message_list_panel() { ticker = {}; }

void draw_message_ticker() {
    const int x = side_panel_x + kArea.x;
    if (message_log.count == 0) return;
    buttons_dirty = true;
    const std::vector<int> entries = summarised_messages();
    if (entries.size() > 1) draw_image_buttons(side_panel_x, 0, arrows);
    if (ticker.first >= std::ssize(entries)) return;
    static_assert(kTextInset.x + kMessageTickerTextWidth == kArea.width);
    // The side panel's own font: in the body font many summaries take a fourth line, which the area cuts off.
    draw_text_wrapped(summary_of(entries[ticker.first]), x + kTextInset.x, kArea.y + kTextInset.y,
                      kMessageTickerTextWidth, Font::Panel);
}

bool message_ticker_input() {
    ticker.hover = false;
    const std::vector<int> entries = summarised_messages();
    if (entries.size() > 1 && process_image_buttons(side_panel_x, 0, arrows)) return true;
    ticker.hover = mouse_on_widget({side_panel_x + kArea.x, kArea.y, kArea.width + 1, kArea.height + 1});
    const bool shows_one = ticker.first < std::ssize(entries);
    if (ticker.hover && shows_one && mouse.left_pressed) open_logged_message(entries[ticker.first]);
    return ticker.hover;
}

bool is_message_ticker_hovered() {
    return ticker.hover && current_screen == ScreenId::City &&
           mouse_in_rect(side_panel_x + kArea.x, kArea.y, kArea.width + 1, kArea.height + 1);
}

}  // namespace orvo
