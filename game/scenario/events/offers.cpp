#include "game/scenario/events/offers.h"

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/figures/ring_search.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company_pass.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_phrases.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/favour.h"
#include "game/scenario/world/world_armies.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr int kRescueFavour = -10;
constexpr int kSupportMonths = 4;
constexpr int kAcceptOrRefuse = REPLY_ACCEPT_OFFER | REPLY_REFUSE_OFFER;

bool is_rescue(const ScenarioEvent& event) { return event.kind == EVENT_GIFT && event.has(EVENT_FLAG_WEAKNESS); }

int offer_title(const ScenarioEvent& event) {
    if (event.kind == EVENT_GIFT) return is_rescue(event) ? PHRASE_rescue_cash_title : PHRASE_gift_title;
    if (event.kind == EVENT_TRIBUTE_PAID) return PHRASE_tribute_paid_title;
    return event.has(EVENT_FLAG_RAID) ? PHRASE_raiding_party_returns_title : PHRASE_request_granted_title;
}

int offered_item(const ScenarioEvent& event) { return event.subtype == ITEM_FOOD ? event.chosen_good : event.subtype; }

int any_food_from(const WorldCity* giver) {
    if (giver) return choose_city_food_good(*giver);
    return city_food_list.count == 0 ? GOOD_NONE : city_food_list[random_next() % city_food_list.count];
}

void choose_food(ScenarioEvent& event) {
    if (event.subtype != ITEM_FOOD || event.chosen_good != 0) return;
    const int food = any_food_from(get_event_world_city(event));
    event.chosen_good = food != GOOD_NONE ? food : GOOD_WHEAT;
}

MessageContext offer_context(const ScenarioEvent& event, OfferPhrase member) {
    const int title = offer_title(event);
    const int reason = is_rescue(event) ? event_no_reason_phrase(event) : title + OFFERING_NO_REASON;
    MessageContext context = event_message_context(event, title, title + member, reason);
    context.item = offered_item(event);
    return context;
}

// In whole loads.
int room_for_offer(const ScenarioEvent& event) {
    const int item = offered_item(event);
    if (item == ITEM_MONEY) return event.amount;
    return is_good_item(item) ? city_storage_room_for_good(item) / item_load_units(item) : 0;
}

struct OfferTerms {
    OfferPhrase phrase;
    int replies;
};

OfferTerms terms_of(const ScenarioEvent& event, bool last_chance) {
    const int room = room_for_offer(event);
    const int worth_taking = event.kind == EVENT_TRIBUTE_PAID ? 1 : (event.amount + 1) / 2;
    if (room >= event.amount) return {event.subtype == ITEM_MONEY ? OFFERING_CASH : OFFERING_GOODS, kAcceptOrRefuse};
    if (room < worth_taking) {
        if (last_chance) return {OFFERING_FORFEITED, 0};
        return {OFFERING_NO_SPACE, REPLY_REFUSE_OFFER | REPLY_POSTPONE_OFFER};
    }
    if (last_chance) return {OFFERING_LAST_CHANCE, kAcceptOrRefuse};
    return {OFFERING_PARTIAL_SPACE, kAcceptOrRefuse | REPLY_POSTPONE_OFFER};
}

void close_offer(ScenarioEvent& event, OfferPhrase member) {
    post_city_message(MESSAGE_OFFER, event.index, 0, offer_context(event, member));
    finish_event(event);
}

void take_money(ScenarioEvent& event) {
    city.treasury += event.amount;
    (event.kind == EVENT_TRIBUTE_PAID ? city.event_income : city.event_income_2) += event.amount;
    if (WorldCity* rescuer = get_event_world_city(event); rescuer && is_rescue(event)) {
        change_favour(*rescuer, kRescueFavour, {.phrase = PHRASE_rescue_cash_history, .other_city = event.city});
        rescuer->no_rescue = 1;
    }
}

// The player hears of it again only when some had to be left behind.
void take_goods(const ScenarioEvent& event) {
    const int good = offered_item(event);
    const int stored = is_good_item(good) ? city_store_good(good, event_scale(event, good)) : 0;
    MessageContext context = offer_context(event, OFFERING_ACCEPTED);
    context.amount_granted = stored / item_load_units(good);
    if (context.amount_granted < event.amount) post_city_message(MESSAGE_OFFER, event.index, 0, context);
}

void welcome_troops(ScenarioEvent& event, WorldCity& sender) {
    event.state = OFFER_TROOPS_STAYING;
    event.countdown = kSupportMonths;
    send_city_army_with_event(event, sender, event.amount);
    if (const auto camp = find_nearest_free_land_tile(scenario.entry_point.pos())) {
        add_alert_location(kAlertEventPlace, tile_index(*camp));
    }
}

void accept_offer(ScenarioEvent& event) {
    if (WorldCity* sender = get_event_world_city(event); sender && event.subtype == ITEM_TROOPS) {
        return welcome_troops(event, *sender);
    }
    event.subtype == ITEM_MONEY ? take_money(event) : take_goods(event);
    finish_event(event);
}

// The friend's troops stay their four months, and then for as long as there is an enemy to fight.
void step_support_troops(ScenarioEvent& event) {
    event.countdown = std::max(event.countdown - 1, 0);
    if (event.countdown > 0 || military.enemy_soldiers > 0 || military.enemy_transports > 0) return;
    if (WorldCity* sender = get_event_world_city(event)) write_off_city_army_of_event(event, *sender);
    post_city_message(MESSAGE_GENERAL, event.index, 0,
                      city_notice_context(PHRASE_support_troops_depart_title, event.city));
    finish_event(event);
}

void make_offer(ScenarioEvent& event) {
    choose_food(event);
    event.active = 1;
    event.countdown = 1;
    MessageContext context = offer_context(event, OFFERING_GOODS);
    decide_offer_delivery(event, context);
    if (event.state == OFFER_FORFEITED) return close_offer(event, OFFERING_FORFEITED);
    // A player who does not want to be asked about tribute takes it.
    const bool unasked = event.kind == EVENT_TRIBUTE_PAID && message_display_mode(&context) != MessageDisplay::Full;
    post_city_message(MESSAGE_OFFER, event.index, 0, context);
    if (unasked) accept_offer(event);
}

void step_offer(ScenarioEvent& event) {
    switch (event.state) {
        case kEventFinished: return mark_event_done(event);
        case OFFER_ACCEPTED: return accept_offer(event);
        case OFFER_REFUSED: return close_offer(event, OFFERING_REFUSED);
        case OFFER_FORFEITED: return close_offer(event, OFFERING_FORFEITED);
        case OFFER_TROOPS_STAYING: return step_support_troops(event);
        default: break;
    }
    const bool due = event_is_due(event) && !event.has(EVENT_FLAG_END_OF_MISSION);
    if (event.active ? --event.countdown <= 0 : due) make_offer(event);
}

void create_tribute_event(EventKind kind, const WorldCity& place, int item, int amount, int months_ahead) {
    if (item < 1 || amount <= 0) return;
    ScenarioEvent* event = add_runtime_event(kind);
    if (!event) return;
    event->subtype = item;
    event->amount = std::min<int>(amount, INT16_MAX);
    set_event_city(*event, place.index);
    set_event_date(*event, months_ahead);
    step_event(*event);
}

}  // namespace

void step_gift_event(ScenarioEvent& event) { step_offer(event); }
void step_granted_request_event(ScenarioEvent& event) { step_offer(event); }

void step_tribute_paid_event(ScenarioEvent& event) {
    const WorldCity* payer = get_event_world_city(event);
    payer && payer->tribute_mode == TRIBUTE_PAYS ? step_offer(event) : finish_event(event);
}

bool offer_awaits_answer(const ScenarioEvent& event) {
    const bool is_offer =
        event.kind == EVENT_GIFT || event.kind == EVENT_TRIBUTE_PAID || event.kind == EVENT_REQUEST_GRANTED;
    return is_offer && event.active && event.state >= OFFER_SCHEDULED && event.state <= OFFER_LAST_CHANCE;
}

void decide_offer_delivery(ScenarioEvent& event, MessageContext& context) {
    if (!offer_awaits_answer(event)) {
        context.reply_flags = 0;
        return;
    }
    if (event.subtype == ITEM_TROOPS) {
        context.title_phrase = PHRASE_support_troops_arrive_title;
        context.announcement_phrase = PHRASE_support_troops_arrive_initial_announcement;
        context.reason_phrase = PHRASE_support_troops_arrive_no_reason;
        context.reply_flags = kAcceptOrRefuse;
        return;
    }
    const bool last_chance = event.kind == EVENT_TRIBUTE_PAID || event.state >= OFFER_POSTPONED_AGAIN;
    const OfferTerms terms = terms_of(event, last_chance);
    context.announcement_phrase = offer_title(event) + terms.phrase;
    context.reply_flags = terms.replies;
    if (last_chance) {
        event.state = terms.replies != 0 ? OFFER_LAST_CHANCE : OFFER_FORFEITED;
    } else {
        event.state = event.state <= OFFER_MADE ? OFFER_MADE : OFFER_MADE_AGAIN;
    }
}

void postpone_offer(ScenarioEvent& event) {
    if (event.state != OFFER_MADE && event.state != OFFER_MADE_AGAIN) {
        event.state = OFFER_FORFEITED;
        return step_event(event);
    }
    event.state = event.state == OFFER_MADE ? OFFER_POSTPONED : OFFER_POSTPONED_AGAIN;
    event.countdown = 1;
}

void create_tribute_paid_event(const WorldCity& place) {
    create_tribute_event(EVENT_TRIBUTE_PAID, place, place.tribute_item, place.tribute_amount, 0);
}

void create_tribute_due_event(const WorldCity& place) {
    create_tribute_event(EVENT_TRIBUTE_DUE, place, ITEM_MONEY, demanded_tribute_amount(place), kMonthsPerYear);
}

}  // namespace orvo
