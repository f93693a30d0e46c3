#pragma once

#include "game/scenario/events/event.h"
#include "game/scenario/phrases/phrase_ids.h"

namespace orvo {

// The reply buttons of a message, as bits of its `reply_flags`.
enum EventReply {
    REPLY_REFUSE_OFFER = 0x1,
    REPLY_POSTPONE_OFFER = 0x2,
    REPLY_ACCEPT_OFFER = 0x4,
    REPLY_BRIBE = 0x8,
    REPLY_GIVE_IN = 0x10,
    REPLY_FIGHT = 0x20,
    REPLY_SEND_NOW = 0x40,
    REPLY_LATER = 0x80,
    REPLY_REFUSE_REQUEST = 0x100,
    REPLIES_TO_REQUEST = REPLY_SEND_NOW | REPLY_LATER | REPLY_REFUSE_REQUEST,
};

// Fills in the event's city, amount, item, dates and god; a follow-up's reason replaces the context's.
void fill_event_message_context(const ScenarioEvent& event, MessageContext& context);
// An empty context with these phrases, filled from the event.
MessageContext event_message_context(const ScenarioEvent& event, int title, int announcement, int reason);
// The same for the message of the event's own outcome, whose reason a parent's must not replace.
MessageContext outcome_message_context(const ScenarioEvent& event, int title, int announcement, int reason);
// The three phrases of a plain notice, from its title on, about a world city.
MessageContext city_notice_context(int title, int place);

// The four voices in which requests are worded. The letter ends the phrases' names.
enum RelationClass { CLASS_S_ALLY = 0, CLASS_D_RIVAL = 1, CLASS_P_SUBJECT = 2, CLASS_R_PARENT = 3 };
RelationClass event_relation_class(const ScenarioEvent& event);

// The reason that the event's own messages give; kNoPhrase for none.
int event_no_reason_phrase(const ScenarioEvent& event);

// The reasons that it hands to a follow-up.
int event_early_phrase(const ScenarioEvent& event);
int event_comply_phrase(const ScenarioEvent& event);
int event_too_late_phrase(const ScenarioEvent& event);
int event_refuse_phrase(const ScenarioEvent& event);
int event_defeat_phrase(const ScenarioEvent& event);
// 0 comply, 1 refuse, 2 too late, 3 defeat.
int event_outcome_phrase(const ScenarioEvent& event, int outcome);

// Carries out the reply button `reply` (one bit of the reply flags) of a logged message and clears the message's
// reply flags. The caller closes its window first, because a call for troops opens the dispatch window.
void answer_event_message(MessageContext& context, int reply);

}  // namespace orvo
