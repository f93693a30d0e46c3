#include "game/scenario/events/requests.h"

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/storage/storage.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/gods/god.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_phrases.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/request_outcomes.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/city_answers.h"
#include "game/shell/base/random.h"

namespace orvo {

ActiveRequestList active_requests;

namespace {

constexpr int kReminderMonths = 6;
constexpr int kTributeExtraMonths = 12;
constexpr int kMaxDeliveryMonths = 4;

// The time granted once a request is overdue: `base` months and a roll of each die.
struct ExtraTime {
    int dice;
    int sides;
    int base;
};

ExtraTime extra_time_of(const ScenarioEvent& event) {
    if (event.kind == EVENT_TRIBUTE_DUE) return {0, 1, kTributeExtraMonths};
    switch (event.type) {
        case REQUEST_GENERAL: return {3, 12, 3};
        case REQUEST_FESTIVAL: return {2, 3, 2};
        case REQUEST_BUILDING_PROJECT: return {2, 13, 12};
        case REQUEST_FAMINE: return {1, 3, 1};
        case REQUEST_FINANCIAL_WOES: return {3, 10, 7};
        default: return {0, 1, 24};
    }
}

int roll_extra_months(const ScenarioEvent& event) {
    const ExtraTime time = extra_time_of(event);
    int months = time.base;
    for (int die = 0; die < time.dice; ++die) {
        random_next();
        months += random_a7() % time.sides;
    }
    return months;
}

bool city_holds_request(const ScenarioEvent& event) {
    if (event.subtype == ITEM_TROOPS) return player_can_send_troops();
    return stock_of_item(event.subtype) >= event_scale(event, event.subtype);
}

void post_request_message(const ScenarioEvent& event, RequestPhrase member, int months) {
    const int title = request_title_phrase(event);
    MessageContext context = event_message_context(event, title, title + member, event_no_reason_phrase(event));
    context.time_allotted = months;
    if (city_holds_request(event)) context.reply_flags = REPLIES_TO_REQUEST;
    post_urgent_message(MESSAGE_REQUEST, event.index, 0, context);
}

int stock_notice_title(const ScenarioEvent& event) {
    const bool money = event.subtype == ITEM_MONEY;
    if (event.kind == EVENT_TRIBUTE_DUE) return money ? PHRASE_got_enough_money_title : PHRASE_got_goods_stocks_title;
    return (money ? PHRASE_got_enough_money_S_title : PHRASE_got_goods_stocks_S_title) +
           kNoticeBlock * event_relation_class(event);
}

// Tells the player, once, that the city now has what is asked.
void give_stock_notice(ScenarioEvent& event) {
    if (event.stock_notice_given || !is_event_announced(event) || !city_holds_request(event)) return;
    event.stock_notice_given = 1;
    const int title = stock_notice_title(event);
    MessageContext context = outcome_message_context(event, title, title + NOTICE_TEXT, title + NOTICE_NO_REASON);
    context.time_allotted = event.countdown;
    context.reply_flags = REPLIES_TO_REQUEST;
    post_city_message(MESSAGE_REQUEST, event.index, 0, context);
}

void step_scheduled(ScenarioEvent& event) {
    if (!open_request_if_near(event)) return;
    event.stock_notice_given = city_holds_request(event);
    if (!event_in_future(event)) post_request_message(event, ASKING_TEXT, event.months_allowed);
}

void step_open(ScenarioEvent& event) {
    // The oracle steps the event out of turn, so that step takes no time.
    if (take_oracle_warning(event)) return post_request_message(event, ASKING_ORACLE, event.months_allowed);
    --event.countdown;
    if (event.countdown == event.months_allowed && !event.has(EVENT_FLAG_ORACLE_POSTED)) {
        post_request_message(event, ASKING_TEXT, event.months_allowed);
    } else if (event.countdown == kReminderMonths && event.months_allowed > kReminderMonths) {
        post_request_message(event, ASKING_REMINDER, kReminderMonths);
    } else if (event.countdown <= 0) {
        event.state = REQUEST_OVERDUE;
        event.countdown = roll_extra_months(event);
        post_request_message(event, ASKING_OVERDUE, event.countdown);
    } else {
        give_stock_notice(event);
    }
}

void settle(ScenarioEvent& event) {
    if (event.kind == EVENT_TRIBUTE_DUE) return apply_tribute_outcome(event);
    if (event.type == REQUEST_PLAYER_ACTION) return thank_for_player_gift(event);
    apply_request_outcome(event);
}

void step_overdue(ScenarioEvent& event) {
    if (--event.countdown <= 0) {
        settle(event);
        run_follow_up(event, event.link_refused, event_refuse_phrase(event));
        event.state = REQUEST_NEVER_MET;
        event.active = 0;
    } else if (event.kind == EVENT_TRIBUTE_DUE && event.countdown == kReminderMonths) {
        post_request_message(event, ASKING_WARNING, kReminderMonths);
    } else {
        give_stock_notice(event);
    }
}

void step_delivery(ScenarioEvent& event) {
    if (--event.countdown > 0) return;
    settle(event);
    if (event.state == REQUEST_MET_LATE) {
        run_follow_up(event, event.link_late, event_too_late_phrase(event));
    } else {
        run_comply_follow_up(event);
    }
    finish_event(event);
}

bool is_over(const ScenarioEvent& event) { return event.state == kEventFinished || event.state == REQUEST_NEVER_MET; }

void step_request_states(ScenarioEvent& event) {
    switch (event.state) {
        case REQUEST_OPEN: return event.active ? step_open(event) : step_scheduled(event);
        case REQUEST_OVERDUE:
            if (event.active) step_overdue(event);
            return;
        case REQUEST_MET_EARLY:
        case REQUEST_MET_IN_TIME:
        case REQUEST_MET_LATE: return step_delivery(event);
        default: return;
    }
}

void send_troops(ScenarioEvent& event) {
    start_event_army(event);
    if (!is_kind1_type9_subtype20_event(event) && event.countdown > event.months_allowed) {
        event.flags |= EVENT_FLAG_ARMY_LATE;
    }
    if (chosen_god == GOD_ARES || gods[GOD_ARES].power_pending) ares_power(gods[GOD_ARES].power_pending != 0);
}

void pay_request(const ScenarioEvent& event) {
    if (hermes_covers_request(event.index)) return hermes_request_done();
    if (event.subtype != ITEM_MONEY) {
        city_take_good(event.subtype, event_scale(event, event.subtype), TAKE_FROM_GRANARIES | TAKE_SPARE_EXPORTS);
        return;
    }
    city.treasury -= event.amount;
    (event.kind == EVENT_TRIBUTE_DUE ? city.request_spending : city.event_spending) += event.amount;
}

RequestReadiness troop_readiness(const ScenarioEvent& event) {
    if (event_route_is_by_sea(event)) {
        if (military.triremes == 0) return READINESS_NO_SHIPS;
        if (military.triremes_at_disposal == 0) return READINESS_NO_WARSHIPS;
    } else {
        if (military.player_companies == 0) return READINESS_NO_COMPANIES;
        if (military.companies_ready == 0) return READINESS_NO_SOLDIERS;
    }
    return READINESS_TROOPS;
}

}  // namespace

void step_request_event(ScenarioEvent& event) {
    if (is_over(event)) return mark_event_done(event);
    const WorldCity* place = get_event_world_city(event);
    if (place && is_world_city_relevant(*place)) return step_request_states(event);
    // A request made in play whose date has passed without it opening would hold its record for ever.
    const bool missed = event.state == REQUEST_OPEN && !event.active && !event_in_future(event);
    if (missed && event.has(EVENT_FLAG_RUNTIME)) finish_event(event);
}

void step_tribute_due_event(ScenarioEvent& event) {
    if (is_over(event)) return mark_event_done(event);
    const WorldCity* place = get_event_live_world_city(event);
    const bool demands = place && place->tribute_mode == TRIBUTE_DEMANDS && demanded_tribute_amount(*place) > 0;
    demands ? step_request_states(event) : finish_event(event);
}

bool open_request_if_near(ScenarioEvent& event) {
    if (event.active || event.state != REQUEST_OPEN) return false;
    if (event.has(EVENT_FLAG_TRIGGERED_ONLY | EVENT_FLAG_END_OF_MISSION | EVENT_FLAG_DONE)) return false;
    const int months = months_until_event(event);
    if (months < 0 || months > kMonthsPerYear) return false;
    event.active = 1;
    event.countdown = get_event_months_left(event);
    return true;
}

void finish_request_event(ScenarioEvent& event) {
    if (event.subtype == ITEM_TROOPS) return send_troops(event);
    if (event.state != REQUEST_OPEN) {
        event.state = REQUEST_MET_LATE;
    } else {
        event.state = event.countdown <= event.months_allowed ? REQUEST_MET_IN_TIME : REQUEST_MET_EARLY;
    }
    event.countdown = random_next() % kMaxDeliveryMonths + 1;
    pay_request(event);
}

void answer_request_by_index(int index) {
    if (ScenarioEvent* event = get_event(index)) finish_request_event(*event);
}

void start_request_army_by_index(int index) {
    if (ScenarioEvent* event = get_event(index)) start_event_army(*event);
}

bool event_has_enough_goods(const ScenarioEvent& event) {
    return city_holds_request(event) || hermes_covers_request(event.index);
}

bool is_event_announced(const ScenarioEvent& event) {
    switch (event.kind) {
        case EVENT_REQUEST:
        case EVENT_TRIBUTE_DUE:
            return event.active && (event.has(EVENT_FLAG_REVEALED) || event.countdown <= event.months_allowed ||
                                    event.state == REQUEST_OVERDUE);
        case EVENT_GOD_QUEST: return event.state == kEventFinished || event.active;
        case EVENT_MONSTER: return event.state != MONSTER_EVENT_WAITING;
        default: return false;
    }
}

bool is_request_event_due(const ScenarioEvent& event) {
    if (!is_request_event(event) || !event.active || event.has(EVENT_FLAG_POSTPONED)) return false;
    return event.state == REQUEST_OVERDUE || (event.state == REQUEST_OPEN && is_event_announced(event));
}

bool is_god_quest_open(const ScenarioEvent& event) {
    return is_god_quest_event(event) && event.active &&
           (event.state == REQUEST_OPEN || event.state == REQUEST_QUEST_WAITING);
}

int request_readiness(const ScenarioEvent& event) {
    if (!is_request_event_due(event)) return READINESS_NOT_DUE;
    if (event.subtype == ITEM_TROOPS) return troop_readiness(event);
    return event_has_enough_goods(event) ? event.index + 1 : READINESS_LACKS_GOODS;
}

int request_readiness_of_row(int row) {
    const bool listed = row >= 0 && row < active_requests.count;
    const ScenarioEvent* event = listed ? get_event(active_requests.rows[row].event_index) : nullptr;
    return event ? request_readiness(*event) : READINESS_NOT_DUE;
}

void rebuild_active_event_list() {
    ActiveRequestList& list = active_requests = {};
    for (const ScenarioEvent& event : listed_events()) {
        if (is_request_event_due(event)) list.rows[list.count++] = {event.index, event.countdown};
    }
    std::ranges::stable_sort(list.rows.begin(), list.rows.begin() + list.count, {}, &ActiveRequest::months_left);
    for (const ScenarioEvent& event : listed_events()) {
        if (is_god_quest_open(event)) list.rows[list.count++] = {event.index, 0};
    }
}

}  // namespace orvo
