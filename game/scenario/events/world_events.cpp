#include "game/scenario/events/world_events.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/trade/partners.h"
#include "game/economy/trade/traders.h"
#include "game/map/disasters/landslide.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_phrases.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/city_history.h"

namespace orvo {
namespace {

constexpr int kLowestWage = 5;
constexpr int kHighestWage = 45;
constexpr int kLowestPrice = 2;
constexpr int kTradeLevelStep = 12;
constexpr int kHighestTradeLevel = 36;

bool happens_now(ScenarioEvent& event) {
    if (!event_is_due(event)) return false;
    event.flags |= EVENT_FLAG_DONE;
    return true;
}

// What happens between two missions is not announced and has no follow-up.
bool is_silent(const ScenarioEvent& event) { return event.has(EVENT_FLAG_END_OF_MISSION); }

MessageContext context_of(const ScenarioEvent& event, int title, int announcement) {
    return event_message_context(event, title, announcement, event_no_reason_phrase(event));
}

MessageContext foretold_context(const ScenarioEvent& event, int title, EventMoment moment) {
    return context_of(event, title, title + (moment == EventMoment::Due ? FORETOLD_TEXT : FORETOLD_ORACLE));
}

void post_notice(const ScenarioEvent& event, int title) {
    post_city_message(MESSAGE_GENERAL, 0, 0, context_of(event, title, title + NOTICE_TEXT));
}

struct TradeLevelChange {
    bool rises;
    int title;
    int history;
};

TradeLevelChange trade_level_change(EventKind kind) {
    switch (kind) {
        case EVENT_SUPPLY_RISE: return {true, PHRASE_supply_change_title_I, PHRASE_supply_change_history_I};
        case EVENT_SUPPLY_FALL: return {false, PHRASE_supply_change_title_D, PHRASE_supply_change_history_D};
        case EVENT_DEMAND_RISE: return {true, PHRASE_demand_change_title_I, PHRASE_demand_change_history_I};
        default: return {false, PHRASE_demand_change_title_D, PHRASE_demand_change_history_D};
    }
}

int next_trade_level(int level, bool rises) {
    if (rises) return level >= kHighestTradeLevel ? level : (level / kTradeLevelStep + 1) * kTradeLevelStep;
    return level == 0 ? 0 : (std::min(level, kHighestTradeLevel) - 1) / kTradeLevelStep * kTradeLevelStep;
}

void change_trade_level(const ScenarioEvent& event, WorldCity& place, EventMoment moment) {
    const TradeLevelChange change = trade_level_change(event.kind);
    const int good = event.subtype;
    const int level = next_trade_level(place.quantity[good], change.rises);
    if (level == place.quantity[good]) return;
    if (moment == EventMoment::Due) {
        place.quantity[good] = level;
        log_city_history({.city = event.city, .phrase = change.history, .item = good, .other_city = event.city});
        if (!change.rises) trade_table_entry_check(good);
    }
    if (is_silent(event) || (change.rises && !can_trade_with_world_city(place))) return;
    post_urgent_message(MESSAGE_TRADE_CHANGE, find_world_city_by_index(event.city), good,
                        foretold_context(event, change.title, moment));
}

void change_price(const ScenarioEvent& event, EventMoment moment) {
    const bool rises = event.kind == EVENT_PRICE_RISE;
    std::int32_t& price = good_prices[event.subtype];
    if (!rises && price <= 0) return;
    if (moment == EventMoment::Due) {
        price += rises ? event.amount : -event.amount;
        if (!rises && price <= 0) price = kLowestPrice;
    }
    if (is_silent(event)) return;
    MessageContext context =
        foretold_context(event, rises ? PHRASE_price_change_title_I : PHRASE_price_change_title_D, moment);
    if (moment == EventMoment::Foretold) {
        context.announcement_phrase = rises ? PHRASE_CONDENSED_price_change_oracle_prediction_I
                                            : PHRASE_CONDENSED_price_change_oracle_prediction_D;
    }
    post_city_message(MESSAGE_PRICE_CHANGE, event.amount, event.subtype, context);
}

}  // namespace

EventMoment take_event_moment(ScenarioEvent& event) {
    if (happens_now(event)) return EventMoment::Due;
    return !event.has(EVENT_FLAG_DONE) && take_oracle_warning(event) ? EventMoment::Foretold : EventMoment::NotYet;
}

void step_marker_event(ScenarioEvent& event) {
    if (happens_now(event) && event.kind != EVENT_SILENT_MARKER) run_comply_follow_up(event);
}

void step_landslide_event(ScenarioEvent& event) {
    if (!happens_now(event)) return;
    if (const int tile = apply_best_site()) {
        post_urgent_message(MESSAGE_AT_PLACE, 0, tile,
                            event_message_context(event, PHRASE_landslide_title, PHRASE_landslide_initial_announcement,
                                                  PHRASE_landslide_no_reason));
    }
    run_comply_follow_up(event);
}

void step_wage_event(ScenarioEvent& event) {
    const EventMoment moment = take_event_moment(event);
    if (moment == EventMoment::NotYet) return;
    const bool rises = event.kind == EVENT_WAGE_RISE;
    const int wage = city.standard_wage + (rises ? event.amount : -event.amount);
    if (rises ? wage <= kHighestWage : wage >= kLowestWage) {
        if (moment == EventMoment::Due) city.standard_wage = wage;
        const int title = rises ? PHRASE_wage_change_title_I : PHRASE_wage_change_title_D;
        post_city_message(MESSAGE_GENERAL, 0, 0, foretold_context(event, title, moment));
    }
    if (moment == EventMoment::Due) run_comply_follow_up(event);
}

void step_trade_level_event(ScenarioEvent& event) {
    const EventMoment moment = take_event_moment(event);
    if (moment == EventMoment::NotYet) return;
    if (WorldCity* place = get_event_world_city(event)) change_trade_level(event, *place, moment);
    if (moment == EventMoment::Due && !is_silent(event)) run_comply_follow_up(event);
}

void step_price_event(ScenarioEvent& event) {
    const EventMoment moment = take_event_moment(event);
    if (moment == EventMoment::NotYet) return;
    change_price(event, moment);
    if (moment == EventMoment::Due && !is_silent(event)) run_comply_follow_up(event);
}

void step_favour_event(ScenarioEvent& event) {
    if (!happens_now(event)) return;
    const bool rises = event.kind == EVENT_FAVOUR_RISE;
    const int cause = rises && get_event(event.parent_event) ? event.parent_event : event.index;
    const int title = rises ? PHRASE_favor_change_title_I : PHRASE_favor_change_title_D;
    post_urgent_message(MESSAGE_GENERAL, cause, 0, context_of(event, title, title + NOTICE_TEXT));
    if (WorldCity* place = get_event_live_world_city(event))
        add_city_favour(*place, rises ? event.amount : -event.amount);
    event.active = 0;
    run_comply_follow_up(event);
}

void step_rival_away_event(ScenarioEvent& event) {
    if (!happens_now(event)) return;
    WorldCity* rival = get_event_live_world_city(event);
    if (!rival || rival->status != STATUS_RIVAL || event.type != 0) return;
    lend_troops_for_a_year(*rival);
    post_city_message(MESSAGE_GENERAL, 0, 0, foretold_context(event, PHRASE_rival_away_title, EventMoment::Due));
    run_comply_follow_up(event);
}

void step_mood_event(ScenarioEvent& event) {
    if (!happens_now(event)) return;
    const int reason = event_no_reason_phrase(event);
    if (reason != kNoPhrase) post_notice(event, reason - NOTICE_NO_REASON);
    run_comply_follow_up(event);
}

void step_demand_refused_event(ScenarioEvent& event) {
    if (!happens_now(event)) return;
    post_notice(event, PHRASE_demand_refused_title);
    run_comply_follow_up(event);
}

}  // namespace orvo
