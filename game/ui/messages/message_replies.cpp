#include "game/ui/messages/message_replies.h"

#include <algorithm>
#include <array>

#include "game/scenario/events/event_list.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/offers.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kRepliesToOffer = REPLY_ACCEPT_OFFER | REPLY_POSTPONE_OFFER | REPLY_REFUSE_OFFER;
constexpr int kRepliesToInvader = REPLY_GIVE_IN | REPLY_BRIBE | REPLY_FIGHT;

constexpr int kButtonsInRow = 3;
constexpr int kButtonWidth = 172;
constexpr int kButtonHeight = 25;
constexpr int kRowRise = 35;  // above the box's bottom
constexpr int kLabelDrop = 7;

struct ReplyButton {
    EventReply reply;
    int label;  // in TextGroup::Editor
};

using ReplyRow = std::array<ReplyButton, kButtonsInRow>;
constexpr ReplyRow kOfferRow{{{REPLY_ACCEPT_OFFER, 209}, {REPLY_POSTPONE_OFFER, 211}, {REPLY_REFUSE_OFFER, 210}}};
constexpr ReplyRow kInvaderRow{{{REPLY_GIVE_IN, 282}, {REPLY_BRIBE, 281}, {REPLY_FIGHT, 283}}};
constexpr ReplyRow kRequestRow{{{REPLY_SEND_NOW, 275}, {REPLY_LATER, 211}, {REPLY_REFUSE_REQUEST, 212}}};

std::array<UiButton, kButtonsInRow> buttons;

const ReplyRow& row_of(int replies) {
    if (replies & kRepliesToOffer) return kOfferRow;
    return replies & kRepliesToInvader ? kInvaderRow : kRequestRow;
}

// Spreads the buttons over the box: a gap between each two, and half a gap before the first. A box too narrow for three
// whole buttons gets narrower ones, spread inside its frame.
void place_buttons(Rect box) {
    const int gap = (box.width - kButtonsInRow * kButtonWidth) / kButtonsInRow;
    const int room = (box.width - 2 * kPanelTile) / kButtonsInRow;
    const int width = gap >= 0 ? kButtonWidth : room;
    for (int column = 0; column < kButtonsInRow; ++column) {
        UiButton& button = buttons[column];
        button.x1 = gap >= 0 ? box.x + gap / 2 + column * (kButtonWidth + gap)
                             : box.x + kPanelTile + column * room + (room - width) / 2;
        button.y1 = box.y + box.height - kRowRise;
        button.x2 = button.x1 + width;
        button.y2 = button.y1 + kButtonHeight;
    }
}

void refresh_offer(ScenarioEvent& event, MessageContext& context) {
    const bool was_open = offer_awaits_answer(event);
    decide_offer_delivery(event, context);
    if (was_open && event.state == OFFER_FORFEITED) finish_event(event);
}

}  // namespace

void refresh_message_replies(MessageContext& context) {
    // A damaged file could hold a question that no button answers.
    context.reply_flags &= kRepliesToOffer | kRepliesToInvader | REPLIES_TO_REQUEST;
    ScenarioEvent* event = get_message_event(context);
    if (!event) return;
    if (context.reply_flags & kRepliesToOffer) {
        refresh_offer(*event, context);
    } else if (context.reply_flags & REPLIES_TO_REQUEST) {
        if (event->state > REQUEST_OVERDUE || !event_has_enough_goods(*event)) context.reply_flags = 0;
    }
}

bool drop_settled_request(MessageContext& context) {
    if (!(context.reply_flags & REPLIES_TO_REQUEST)) return false;
    const ScenarioEvent* event = get_message_event(context);
    if (!event || event->state <= REQUEST_OVERDUE) return false;
    context.reply_flags = 0;
    return true;
}

void draw_reply_buttons(int replies, Rect box) {
    place_buttons(box);
    for (int column = 0; column < kButtonsInRow; ++column) {
        const auto [reply, label] = row_of(replies)[column];
        if (!(replies & reply)) continue;
        const UiButton& button = buttons[column];
        const bool hovered = hovered_button == column + 1;
        draw_colour_box(button.x1, button.y1, button.width(), button.height(), hovered);
        draw_text_centered(substitute_text_tokens(text_get(TextGroup::Editor, label)), button.x1,
                           button.y1 + kLabelDrop, button.width(), hovered ? Font::Hover : Font::Body);
    }
}

int reply_buttons_input(int replies, Rect box) {
    place_buttons(box);
    const int clicked = handle_buttons(0, 0, buttons);
    return clicked != 0 ? replies & row_of(replies)[clicked - 1].reply : 0;
}

}  // namespace orvo
