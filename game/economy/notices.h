#pragma once

#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_ids.h"

// The messages of the economy. Each is a block of phrases that begins with a title, an announcement and a reason.

namespace orvo {

constexpr MessageContext notice_context(PhraseId title) { return phrase_context(title, title + 1); }
constexpr MessageContext notice_context_with_reason(PhraseId title) {
    return phrase_context(title, title + 1, title + 2);
}

// Most wait in the message log; the reopening of trade after an invasion is opened at once.
inline void post_notice(const MessageContext& context) { post_city_message(MESSAGE_GENERAL, 0, 0, context); }
inline void post_urgent_notice(const MessageContext& context) { post_urgent_message(MESSAGE_GENERAL, 0, 0, context); }

}  // namespace orvo
