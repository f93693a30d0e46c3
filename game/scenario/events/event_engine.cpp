#include "game/scenario/events/event_engine.h"

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/events/myth_events.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/offers.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/events/world_events.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

bool mission_ending = false;

// A list of several values accepts nothing.
bool spec_accepts(ValueSpec spec, int value) {
    return spec.is_range() ? value >= spec.second && value <= spec.third : spec.is_single() && value == spec.first;
}

// A follow-up concerns its parent's city and item where its own choices allow them.
void inherit_from(ScenarioEvent& event, const ScenarioEvent& parent) {
    const bool parent_has_city = uses_kind_table_city(parent.kind);
    if (uses_kind_table_city(event.kind) == parent_has_city && spec_accepts(event.city_spec, parent.city)) {
        event.city = parent.city;
    }
    if (event_kind_info(event.kind).choice_is_item && event_kind_info(parent.kind).choice_is_item &&
        choice_is_valid(event, parent.subtype) && spec_accepts(event.subtype_spec, parent.subtype)) {
        event.subtype = parent.subtype;
    }
    event.parent_event = parent.index;
    event.parent_city = parent_has_city ? parent.city : 0;
    event.parent_amount = parent.amount;
    event.parent_subtype = parent.subtype;
    event.parent_god = parent.god;
}

// The original is taken by value, because a finished record may be the very one that is reused.
ScenarioEvent* add_copy_of(ScenarioEvent original) {
    ScenarioEvent* event = add_event();
    if (!event) return nullptr;
    original.index = event->index;
    *event = original;
    return event;
}

}  // namespace

void process_events() {
    event_list.pass_flag_a = 0;
    event_list.pass_flag_b = 0;
    // Events that are added during the pass are stepped too.
    for (int index = 0; index < std::ssize(listed_events()); ++index) {
        ScenarioEvent& event = event_list.events[index];
        if (event.has(EVENT_FLAG_TRIGGERED_ONLY)) continue;
        invasion_search = false;
        current_event_index = index;
        step_event(event);
    }
    rebuild_active_event_list();
    invasion_search = false;
    current_event_index = -1;
    restart_repeating_events();
}

void step_event(ScenarioEvent& event) {
    switch (event.kind) {
        case EVENT_REQUEST:
            return event.subtype == ITEM_TROOPS ? step_army_request_event(event) : step_request_event(event);
        case EVENT_EARTHQUAKE:
        case EVENT_LAVA:
        case EVENT_FLOOD: return step_zone_disaster_event(event);
        case EVENT_GOD_QUEST: return step_god_quest_event(event);
        case EVENT_LANDSLIDE: return step_landslide_event(event);
        case EVENT_MARKER_6:
        case EVENT_MARKER_7:
        case EVENT_MARKER_10:
        case EVENT_MARKER_11:
        case EVENT_SILENT_MARKER: return step_marker_event(event);
        case EVENT_WAGE_RISE:
        case EVENT_WAGE_FALL: return step_wage_event(event);
        case EVENT_DEMAND_RISE:
        case EVENT_DEMAND_FALL:
        case EVENT_SUPPLY_RISE:
        case EVENT_SUPPLY_FALL: return step_trade_level_event(event);
        case EVENT_PRICE_RISE:
        case EVENT_PRICE_FALL: return step_price_event(event);
        case EVENT_FAVOUR_RISE:
        case EVENT_FAVOUR_FALL: return step_favour_event(event);
        case EVENT_CITY_STATUS: return step_city_status_event(event);
        case EVENT_RIVAL_AWAY: return step_rival_away_event(event);
        case EVENT_GIFT: return step_gift_event(event);
        case EVENT_MONSTER: return step_monster_event(event);
        case EVENT_GOD_INVASION: return step_god_invasion_event(event);
        case EVENT_TRIBUTE_PAID: return step_tribute_paid_event(event);
        case EVENT_TRIBUTE_DUE: return step_tribute_due_event(event);
        case EVENT_MOOD: return step_mood_event(event);
        case EVENT_REQUEST_GRANTED: return step_granted_request_event(event);
        case EVENT_DEMAND_REFUSED: return step_demand_refused_event(event);
        case EVENT_STRIKE_FORCE: return step_strike_force_event(event);
        case EVENT_GAMES_BEGIN: return step_games_begin_event(event);
        case EVENT_GAMES_CANCELLED: return step_games_cancelled_event(event);
        case EVENT_GAMES_CONCLUDE: return step_games_conclude_event(event);
        case EVENT_GOD_HELP: return step_god_help_event(event);
        case EVENT_HERO_ARRIVES: return step_hero_arrives_event(event);
        case EVENT_INVASION:  // has a monthly pass of its own
        case EVENT_NONE: return;
    }
}

void restart_repeating_events() {
    for (ScenarioEvent& event : listed_events()) {
        if (!event.has(EVENT_FLAG_DONE) || !event.has(EVENT_FLAG_REPEATING) || event.active) continue;
        prepare_event(event);
        event.year_offset += calendar.year - scenario.start_year;
    }
}

void run_end_of_mission_events() {
    mission_ending = true;
    for (int index = 0; index < std::ssize(listed_events()); ++index) {
        ScenarioEvent& event = event_list.events[index];
        // A suspended trade or a rebellion is not to outlast the mission.
        if (event.kind == EVENT_CITY_STATUS && event.has(EVENT_FLAG_RUNTIME) && !event.has(EVENT_FLAG_DONE)) {
            event.flags = EVENT_FLAG_END_OF_MISSION;
        }
        if (event.has(EVENT_FLAG_END_OF_MISSION)) step_event(event);
    }
    mission_ending = false;
}

int months_until_event(const ScenarioEvent& event) {
    return (event.year_offset + scenario.start_year - calendar.year) * kMonthsPerYear + event.start_month -
           calendar.month;
}

bool event_is_due(const ScenarioEvent& event, bool force) {
    if (event.has(EVENT_FLAG_END_OF_MISSION)) return mission_ending;
    if (!force && event.has(EVENT_FLAG_TRIGGERED_ONLY | EVENT_FLAG_DONE)) return false;
    return months_until_event(event) == 0;
}

bool event_in_future(const ScenarioEvent& event) { return months_until_event(event) > 0; }
int get_event_months_left(const ScenarioEvent& event) { return event.months_allowed + months_until_event(event); }

bool is_event_time_left(const ScenarioEvent& event) {
    if (event.has(EVENT_FLAG_TRIGGERED_ONLY | EVENT_FLAG_END_OF_MISSION) || event_in_future(event)) return false;
    return event.has(EVENT_FLAG_DONE) ? event.has(EVENT_FLAG_ARMY_IN_TIME) : get_event_months_left(event) >= 0;
}

bool take_oracle_warning(ScenarioEvent& event) {
    if (!event.has(EVENT_FLAG_REVEALED) || event.has(EVENT_FLAG_ORACLE_POSTED)) return false;
    event.flags |= EVENT_FLAG_ORACLE_POSTED;
    return true;
}

void spawn_follow_up(const ScenarioEvent& parent, int link, int reason_phrase) {
    const ScenarioEvent cause = parent;
    const ScenarioEvent* original = get_event(link);
    ScenarioEvent* event = original ? add_copy_of(*original) : nullptr;
    if (!event) return;

    const int delay = std::max<int>(event->year_offset, 0);
    prepare_event(*event);
    event->flags = EVENT_FLAG_RUNTIME | EVENT_FLAG_FOLLOW_UP;
    inherit_from(*event, cause);
    event->parent_reason_phrase = reason_phrase;
    set_event_date(*event, delay);
    if (delay != 0 || follow_up_is_reached(event->index)) return;
    is_invasion_event(*event) ? resolve_event_battle(*event) : step_event(*event);
}

void run_follow_up(const ScenarioEvent& parent, int link, int reason_phrase) {
    if (link_is_live(parent, link)) spawn_follow_up(parent, link, reason_phrase);
}

void run_comply_follow_up(const ScenarioEvent& parent) {
    run_follow_up(parent, parent.link_comply, event_comply_phrase(parent));
}

void spawn_event_copy(const ScenarioEvent& original, EventKind kind, int year_offset, int month, int type) {
    ScenarioEvent* event = add_copy_of(original);
    if (!event) return;
    event->kind = kind;
    event->year_offset = year_offset;
    event->start_month = month;
    event->type = type;
    event->flags = EVENT_FLAG_RUNTIME;
    event->state = 0;
    if (!follow_up_is_reached(event->index)) step_event(*event);
}

bool follow_up_is_reached(int index) {
    return current_event_index >= 0 && index >= current_event_index &&
           is_invasion_event(event_list.events[index]) == invasion_search;
}

}  // namespace orvo
