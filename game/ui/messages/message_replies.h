#pragma once

#include "game/scenario/messages/message_context.h"
#include "game/shell/base/geometry.h"

// The row of buttons with which the player answers a message. `replies` are bits of EventReply.
namespace orvo {

// Brings a message's question up to date with its event: the city's stores may have changed since it was posted, or
// the matter may be settled.
void refresh_message_replies(MessageContext& context);
// A request that was settled while its question stood open takes no answer any more. True when its buttons go.
bool drop_settled_request(MessageContext& context);

// The row lies along the bottom of `box`.
void draw_reply_buttons(int replies, Rect box);
// The reply that was clicked, or 0.
int reply_buttons_input(int replies, Rect box);

}  // namespace orvo
