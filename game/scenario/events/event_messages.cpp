#include "game/scenario/events/event_messages.h"

#include "game/economy/city.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_phrases.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/offers.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/world/world_armies.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/windows.h"

namespace orvo {
namespace {

void fill_own_values(const ScenarioEvent& event, MessageContext& context) {
    const WorldCity* place = get_event_world_city(event);
    context.city = context.reason_city = place ? place->index : 0;
    context.amount = context.reason_amount = event.amount;
    context.item = context.reason_item = event.subtype;
    context.god = context.reason_god = context.hero_needed = event.god;
    context.rival_city = context.reason_rival_city = event.rival_city;
    context.event_index = event.index;
    context.caption_phrase = kNoPhrase;
    context.time_allotted = event.months_allowed;
    context.time_until_attack = get_event_months_left(event);
    context.amount_granted = 0;
    context.reply_flags = 0;
}

// A message outlives its question: another message may have answered it, or its time may have run out.
bool request_awaits_answer(const ScenarioEvent& event) {
    return is_request_event(event) && event.active && (event.state == REQUEST_OPEN || event.state == REQUEST_OVERDUE);
}

void answer_request(ScenarioEvent& event, int reply) {
    if (!request_awaits_answer(event)) return;
    const bool for_troops = event.subtype == ITEM_TROOPS;
    if (reply == REPLY_SEND_NOW) {
        for_troops ? open_dispatch_window(event.index) : finish_request_event(event);
    } else {
        event.flags |= EVENT_FLAG_POSTPONED;
        if (!for_troops) event.state = REQUEST_OVERDUE, event.countdown = 1;
    }
    rebuild_active_event_list();
}

void answer_offer(ScenarioEvent& event, int reply) {
    if (!offer_awaits_answer(event)) return;
    if (reply == REPLY_POSTPONE_OFFER) return postpone_offer(event);
    event.state = reply == REPLY_ACCEPT_OFFER ? OFFER_ACCEPTED : OFFER_REFUSED;
    step_event(event);
}

void answer_invader(const ScenarioEvent& event, int reply, int bribe) {
    WorldCity* invader = get_event_world_city(event);
    if (!invader || invader->army_steps == 0) return;
    if (reply == REPLY_GIVE_IN) return enemy_victorious(*invader, 0);
    city_saved(*invader, true, false);
    city.treasury -= bribe;
    city.request_spending += bribe;
}

}  // namespace

void fill_event_message_context(const ScenarioEvent& event, MessageContext& context) {
    fill_own_values(event, context);
    if (!get_event(event.parent_event)) return;
    if (event.parent_reason_phrase >= 0) context.reason_phrase = event.parent_reason_phrase;
    if (event.parent_city != 0) context.reason_city = event.parent_city;
    context.reason_amount = event.parent_amount;
    context.reason_item = event.parent_subtype;
    context.reason_god = event.parent_god;
    if (event_needs_monster(event)) context.rival_city = event.god;
}

MessageContext event_message_context(const ScenarioEvent& event, int title, int announcement, int reason) {
    MessageContext context = phrase_context(title, announcement, reason);
    fill_event_message_context(event, context);
    return context;
}

MessageContext outcome_message_context(const ScenarioEvent& event, int title, int announcement, int reason) {
    MessageContext context = phrase_context(title, announcement, reason);
    fill_own_values(event, context);
    return context;
}

MessageContext city_notice_context(int title, int place) {
    MessageContext context = phrase_context(title, title + NOTICE_TEXT, title + NOTICE_NO_REASON);
    context.city = context.reason_city = place;
    return context;
}

void answer_event_message(MessageContext& context, int reply) {
    // An answer may post messages, which moves the log and the context with it.
    const int bribe = context.payment;
    ScenarioEvent* event = get_message_event(context);
    context.reply_flags = 0;
    if (reply == REPLY_FIGHT) request_combat_music();
    if (!event) return;
    switch (reply) {
        case REPLY_REFUSE_OFFER:
        case REPLY_POSTPONE_OFFER:
        case REPLY_ACCEPT_OFFER: return answer_offer(*event, reply);
        case REPLY_BRIBE:
        case REPLY_GIVE_IN: return answer_invader(*event, reply, bribe);
        case REPLY_SEND_NOW:
        case REPLY_REFUSE_REQUEST: return answer_request(*event, reply);
        default: return;
    }
}

}  // namespace orvo
