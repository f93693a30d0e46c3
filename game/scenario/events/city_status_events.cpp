#include <algorithm>
#include <optional>

#include "game/economy/calendar.h"
#include "game/economy/trade/partners.h"
#include "game/myth/army/events/city_fates.h"
#include "game/myth/events/myth_events.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_phrases.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/world_events.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {
namespace {

constexpr int kHighestLevel = 5;
constexpr int kAllianceMonument = 8;

// All that a status event can change.
struct Standing {
    WorldCityStatus status;
    TributeMode tribute;
    bool trade_open;
    bool rebellion;
    bool hidden;
    bool shown;
    int military;
    int wealth;

    bool operator==(const Standing&) const = default;

    bool is_subject() const { return status == STATUS_VASSAL || status == STATUS_COLONY; }

    void set_loyal(bool loyal) {
        trade_open = loyal;
        tribute = loyal ? TRIBUTE_PAYS : TRIBUTE_NONE;
        rebellion = !loyal;
    }

    void become(WorldCityStatus next, TributeMode next_tribute) {
        status = next;
        tribute = next_tribute;
        trade_open = next != STATUS_RIVAL;
        rebellion = false;
    }
};

Standing standing_of(const WorldCity& place) {
    return {place.status,      place.tribute_mode, place.trade_open != 0, place.in_rebellion(),
            place.is_hidden(), place.shown != 0,   place.military,        place.wealth};
}

Standing changed(Standing next, const ScenarioEvent& event) {
    switch (event.type) {
        case CHANGE_TRADE_SUSPENDED:
        case CHANGE_TRADE_SHUTS_DOWN:
        case CHANGE_GOD_DISASTER: next.trade_open = false; break;
        case CHANGE_TRADE_RESUMED:
        case CHANGE_TRADE_OPENS_UP:
        case CHANGE_GOD_DISASTER_ENDS: next.trade_open = true; break;
        case CHANGE_TRIBUTE_SUSPENDED:
        case CHANGE_TRIBUTE_RESUMED:
            if (next.is_subject()) next.tribute = event.type == CHANGE_TRIBUTE_RESUMED ? TRIBUTE_PAYS : TRIBUTE_NONE;
            break;
        case CHANGE_REBELLION:
        case CHANGE_REBELLION_QUELLED:
        case CHANGE_REBELLION_OVER:
            if (next.is_subject()) next.set_loyal(event.type != CHANGE_REBELLION);
            break;
        case CHANGE_COLONY_REBELLIOUS:
            if (next.status == STATUS_COLONY) next.tribute = TRIBUTE_NONE;
            break;
        case CHANGE_BECOMES_ALLY:
            if (next.status == STATUS_RIVAL) next.become(STATUS_ALLY, next.tribute);
            break;
        case CHANGE_BECOMES_RIVAL:
        case CHANGE_TURNS_RIVAL:
            if (next.status == STATUS_ALLY || next.status == STATUS_VASSAL) next.become(STATUS_RIVAL, TRIBUTE_NONE);
            break;
        case CHANGE_BECOMES_VASSAL:
            if (next.status == STATUS_ALLY || next.status == STATUS_RIVAL) next.become(STATUS_VASSAL, TRIBUTE_PAYS);
            break;
        case CHANGE_MILITARY_RISE: next.military = std::min(next.military + event.amount, kHighestLevel); break;
        case CHANGE_MILITARY_FALL: next.military = std::max(next.military - event.amount, 1); break;
        case CHANGE_ECONOMY_RISE: next.wealth = std::min(next.wealth + event.amount, kHighestLevel); break;
        case CHANGE_ECONOMY_FALL: next.wealth = std::max(next.wealth - event.amount, 1); break;
        case CHANGE_CITY_ACTIVE:
        case CHANGE_CITY_INACTIVE: next.shown = event.type == CHANGE_CITY_ACTIVE; break;
        case CHANGE_CITY_APPEARS:
        case CHANGE_CITY_DISAPPEARS: next.hidden = event.type == CHANGE_CITY_DISAPPEARS; break;
        default: break;
    }
    return next;
}

struct ChangePhrases {
    int title;
    int announcement;
    int history;
};

constexpr ChangePhrases notice(int title, int history) { return {title, title + NOTICE_TEXT, history}; }
constexpr ChangePhrases foretold(int title, int history) { return {title, title + FORETOLD_TEXT, history}; }

// By StatusChange. A god's disaster has the god's own phrases.
constexpr Slots<ChangePhrases, CHANGE_CONQUERED_BY_RIVAL> kChangePhrases = {{
    notice(PHRASE_trade_suspended_title, PHRASE_trade_suspended_history),
    notice(PHRASE_trade_resumed_title, PHRASE_trade_resumed_history),
    foretold(PHRASE_trade_shuts_down_title, PHRASE_trade_shuts_down_history),
    foretold(PHRASE_trade_opens_up_title, PHRASE_trade_opens_up_history),
    notice(PHRASE_tribute_suspended_title, PHRASE_tribute_suspended_history),
    notice(PHRASE_tribute_resumed_title, PHRASE_tribute_resumed_history),
    notice(PHRASE_rebellion_tribute_suspended_title, PHRASE_rebellion_tribute_suspended_history),
    notice(PHRASE_rebellion_quelled_tribute_resumed_title, PHRASE_rebellion_quelled_tribute_resumed_history),
    notice(PHRASE_colony_rebellious_title, PHRASE_rebellion_tribute_suspended_history),
    notice(PHRASE_becomes_ally_title, PHRASE_becomes_ally_history),
    notice(PHRASE_becomes_rival_title, PHRASE_becomes_rival_history),
    notice(PHRASE_becomes_vassal_title, PHRASE_becomes_vassal_history),
    notice(PHRASE_becomes_rival_title, PHRASE_becomes_rival_history),
    {},
    foretold(PHRASE_military_change_title_I, PHRASE_military_change_history_I),
    foretold(PHRASE_military_change_title_D, PHRASE_military_change_history_D),
    foretold(PHRASE_economic_change_title_I, PHRASE_economic_change_history_I),
    foretold(PHRASE_economic_change_title_D, PHRASE_economic_change_history_D),
    notice(PHRASE_city_active_title, PHRASE_city_active_history),
    notice(PHRASE_city_inactive_title, PHRASE_city_inactive_history),
    notice(PHRASE_city_appears_title, PHRASE_city_appears_history),
    notice(PHRASE_city_disappears_title, PHRASE_city_disappears_history),
    {},
    foretold(PHRASE_rebellion_over_tribute_resumed_title, PHRASE_rebellion_over_tribute_resumed_history),
}};

ChangePhrases phrases_of(const ScenarioEvent& event) {
    const int god = event.god;
    if (event.type == CHANGE_GOD_DISASTER) {
        return {god_disaster_title(god), god_disaster_announcement(god), god_disaster_history_phrase(god)};
    }
    if (event.type == CHANGE_GOD_DISASTER_ENDS) {
        return {god_disaster_ends_title(god), god_disaster_ends_announcement(god), kNoPhrase};
    }
    return kChangePhrases[event.type];
}

// The city's standing after the event; nothing when the event would leave it as it is.
std::optional<Standing> outcome_for(const WorldCity& place, const ScenarioEvent& event) {
    if (place.kind == CITY_DESTROYED || (place.kind == CITY_COLONY && !place.shown)) return std::nullopt;
    const Standing now = standing_of(place);
    const Standing next = changed(now, event);
    const bool comes_or_goes = next.shown != now.shown || next.hidden != now.hidden;
    if (next == now || !(place.is_visible() || comes_or_goes)) return std::nullopt;
    return next;
}

void apply_standing(WorldCity& place, const Standing& next) {
    place.status = next.status;
    place.tribute_mode = next.tribute;
    place.trade_open = next.trade_open;
    place.set_flag(CITY_FLAG_REBELLION, next.rebellion);
    place.set_flag(CITY_FLAG_HIDDEN, next.hidden);
    place.shown = next.shown;
    place.military = next.military;
    place.wealth = next.wealth;

    recall_city_invasion_if_peaceful(place);
    update_world_city_picture(place);
    for (int good = 1; good <= kLastGoodItem; ++good) trade_table_entry_check(good);
    refresh_build_availability();
    refresh_overseer_buttons();
}

// The oracle's prediction stands just before the announcement.
void announce(const ScenarioEvent& event, EventMoment moment) {
    const ChangePhrases phrases = phrases_of(event);
    const int announcement = phrases.announcement - (moment == EventMoment::Foretold ? 1 : 0);
    const int reason = event.has(EVENT_FLAG_WEAKNESS) ? PHRASE_weakness : event_no_reason_phrase(event);
    post_urgent_message(MESSAGE_GENERAL, 0, 0, event_message_context(event, phrases.title, announcement, reason));
}

// Three of the changes pass by themselves.
void schedule_end(const ScenarioEvent& event) {
    const auto schedule = [&](StatusChange type, int months) {
        const int month = event.start_month + months;
        spawn_event_copy(event, EVENT_CITY_STATUS, event.year_offset + month / kMonthsPerYear, month % kMonthsPerYear,
                         type);
    };
    if (event.type == CHANGE_TRADE_SUSPENDED) schedule(CHANGE_TRADE_RESUMED, kMonthsPerYear);
    if (event.type == CHANGE_REBELLION) schedule(CHANGE_REBELLION_OVER, event.months_allowed);
    if (event.type == CHANGE_GOD_DISASTER) schedule(CHANGE_GOD_DISASTER_ENDS, event.months_allowed);
}

void change_status(ScenarioEvent& event, WorldCity& place) {
    if (event.type == CHANGE_CONQUERED_BY_RIVAL) {
        const WorldCity* rival = get_world_city(event.rival_city);
        const bool has_rival = rival && get_city_relation(*rival) == RELATION_RIVAL;
        if (is_world_city_active(place) && has_rival) city_conquered_by_rival(place, event);
        return;
    }
    const std::optional<Standing> next = outcome_for(place, event);
    if (!next) return;
    const bool opens_trade = next->trade_open && !place.trade_open;
    if (event.type == CHANGE_BECOMES_ALLY) add_build_permission(kAllianceMonument);
    apply_standing(place, *next);

    const bool pointless = opens_trade && !can_trade_with_world_city(place);
    if (!event.has(EVENT_FLAG_END_OF_MISSION) && !pointless) announce(event, EventMoment::Due);
    if (const int history = phrases_of(event).history; history != kNoPhrase) {
        log_city_history({.city = event.city, .phrase = history, .favour_change = 0, .other_city = event.city});
    }
    schedule_end(event);
}

}  // namespace

void step_city_status_event(ScenarioEvent& event) {
    const EventMoment moment = take_event_moment(event);
    WorldCity* place = get_event_world_city(event);
    if (moment == EventMoment::Foretold && place && outcome_for(*place, event)) announce(event, moment);
    if (moment != EventMoment::Due) return;
    if (place) change_status(event, *place);
    if (!event.has(EVENT_FLAG_END_OF_MISSION)) run_comply_follow_up(event);
}

}  // namespace orvo
