#include "game/scenario/events/event_phrases.h"

#include "game/myth/events/myth_events.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"

namespace orvo {
namespace {

constexpr int kRequestBlock = 11;
constexpr int kCallFirstReason = 5;  // in the block of a call for troops
constexpr int kMoodTypes = 10;

CityRelation event_relation(const ScenarioEvent& event) {
    WorldCity* place = get_event_world_city(event);
    return place ? get_city_relation(*place) : RELATION_RIVAL;
}

struct CallTitles {
    int ally = kNoPhrase;
    int vassal = kNoPhrase;
    int parent = kNoPhrase;
    int colony = kNoPhrase;
};

CallTitles call_titles(int type) {
    if (type == REQUEST_ATTACKS_RIVAL) return {PHRASE_ally_attacks_rival_title, PHRASE_vassal_attacks_rival_title_P};
    if (type == REQUEST_TERRORIZED) {
        return {PHRASE_ally_terrorized_title, PHRASE_vassal_terrorized_title, PHRASE_parentcity_terrorized_title,
                PHRASE_colony_terrorized_title};
    }
    return {PHRASE_ally_under_attack_title_S, PHRASE_vassal_under_attack_title_P,
            PHRASE_parentcity_under_attack_title_R, PHRASE_colony_under_attack_title_P};
}

// A member of the block of a call for troops; none when such a city makes no such call.
int call_phrase(const ScenarioEvent& event, int member) {
    const CallTitles titles = call_titles(event.type);
    int title = kNoPhrase;
    switch (event_relation(event)) {
        case RELATION_ALLY: title = titles.ally; break;
        case RELATION_VASSAL: title = titles.vassal; break;
        case RELATION_PARENT: title = titles.parent; break;
        case RELATION_COLONY: title = titles.colony; break;
        default: break;
    }
    return title == kNoPhrase ? kNoPhrase : title + member;
}

int status_no_reason_phrase(const ScenarioEvent& event) {
    switch (event.type) {
        case CHANGE_TRADE_SUSPENDED: return PHRASE_trade_suspended_no_reason;
        case CHANGE_TRADE_RESUMED: return PHRASE_trade_resumed_no_reason;
        case CHANGE_TRADE_SHUTS_DOWN: return PHRASE_trade_shuts_down_no_reason;
        case CHANGE_TRADE_OPENS_UP: return PHRASE_trade_opens_up_no_reason;
        case CHANGE_TRIBUTE_SUSPENDED: return PHRASE_tribute_suspended_no_reason;
        case CHANGE_TRIBUTE_RESUMED: return PHRASE_tribute_resumed_no_reason;
        case CHANGE_REBELLION: return PHRASE_rebellion_tribute_suspended_no_reason;
        case CHANGE_REBELLION_QUELLED: return PHRASE_rebellion_quelled_tribute_resumed_no_reason;
        case CHANGE_COLONY_REBELLIOUS: return PHRASE_colony_restored_no_reason;
        case CHANGE_BECOMES_ALLY: return PHRASE_becomes_ally_no_reason;
        case CHANGE_BECOMES_RIVAL:
        case CHANGE_TURNS_RIVAL: return PHRASE_becomes_rival_no_reason;
        case CHANGE_BECOMES_VASSAL: return PHRASE_becomes_vassal_no_reason;
        case CHANGE_GOD_DISASTER: return god_disaster_no_reason(event.god);
        case CHANGE_MILITARY_RISE: return PHRASE_military_change_no_reason_I;
        case CHANGE_MILITARY_FALL: return PHRASE_military_change_no_reason_D;
        case CHANGE_ECONOMY_RISE: return PHRASE_economic_change_no_reason_I;
        case CHANGE_ECONOMY_FALL: return PHRASE_economic_change_no_reason_D;
        case CHANGE_CITY_ACTIVE: return PHRASE_city_active_no_reason;
        case CHANGE_CITY_INACTIVE: return PHRASE_city_inactive_no_reason;
        case CHANGE_CITY_APPEARS: return PHRASE_city_appears_no_reason;
        case CHANGE_CITY_DISAPPEARS: return PHRASE_city_disappears_no_reason;
        case CHANGE_GOD_DISASTER_ENDS: return god_disaster_ends_reason(event.god);
        default: return kNoPhrase;
    }
}

int request_no_reason_phrase(const ScenarioEvent& event) {
    if (is_military_request(event)) return call_phrase(event, ASKING_NO_REASON);
    return event.type <= REQUEST_FINANCIAL_WOES ? request_title_phrase(event) + ASKING_NO_REASON : kNoPhrase;
}

int offer_reason_phrase(int title, RequestOutcome outcome) {
    constexpr int kMembers[] = {OFFERING_ACCEPTED_REASON, OFFERING_ACCEPTED_REASON, OFFERING_FORFEITED_REASON,
                                OFFERING_REFUSED_REASON};
    return title + kMembers[outcome];
}

}  // namespace

RelationClass event_relation_class(const ScenarioEvent& event) {
    switch (event_relation(event)) {
        case RELATION_VASSAL:
        case RELATION_COLONY: return CLASS_P_SUBJECT;
        case RELATION_RIVAL: return CLASS_D_RIVAL;
        case RELATION_PARENT:
        case RELATION_PLAYER: return CLASS_R_PARENT;
        default: return CLASS_S_ALLY;
    }
}

int request_title_phrase(const ScenarioEvent& event) {
    if (event.kind == EVENT_TRIBUTE_DUE) return PHRASE_tribute_due_title_D;
    const int voice = kRequestBlock * event_relation_class(event);
    switch (event.type) {
        case REQUEST_FESTIVAL: return PHRASE_great_festival_title_S + voice;
        case REQUEST_BUILDING_PROJECT: return PHRASE_building_project_title_S + voice;
        case REQUEST_FAMINE: return PHRASE_famine_relief_relief_title_S + voice;
        case REQUEST_FINANCIAL_WOES: return PHRASE_financial_woes_title_S + voice;
        default: return PHRASE_general_request_title_S + voice;
    }
}

int event_no_reason_phrase(const ScenarioEvent& event) {
    switch (event.kind) {
        case EVENT_REQUEST: return request_no_reason_phrase(event);
        case EVENT_INVASION: return PHRASE_invasion_no_reason;
        case EVENT_WAGE_RISE: return PHRASE_wage_change_no_reason_I_C;
        case EVENT_WAGE_FALL: return PHRASE_wage_change_no_reason_D_C;
        case EVENT_DEMAND_RISE: return PHRASE_demand_change_no_reason_I;
        case EVENT_DEMAND_FALL: return PHRASE_demand_change_no_reason_D;
        case EVENT_PRICE_RISE: return PHRASE_price_change_no_reason_I;
        case EVENT_PRICE_FALL: return PHRASE_price_change_no_reason_D;
        case EVENT_FAVOUR_RISE: return PHRASE_favor_change_no_reason_I;
        case EVENT_FAVOUR_FALL: return PHRASE_favor_change_no_reason_D;
        case EVENT_CITY_STATUS: return status_no_reason_phrase(event);
        case EVENT_RIVAL_AWAY: return event.type == 0 ? PHRASE_rival_away_no_reason : kNoPhrase;
        case EVENT_SUPPLY_RISE: return PHRASE_supply_change_no_reason_I;
        case EVENT_SUPPLY_FALL: return PHRASE_supply_change_no_reason_D;
        case EVENT_GIFT: return PHRASE_gift_no_reason;
        case EVENT_TRIBUTE_PAID: return PHRASE_tribute_paid_no_reason;
        case EVENT_TRIBUTE_DUE: return PHRASE_tribute_due_no_reason_D;
        case EVENT_MOOD:
            return event.type < kMoodTypes ? PHRASE_ally_resentful_no_reason + kNoticeBlock * event.type : kNoPhrase;
        case EVENT_REQUEST_GRANTED: return PHRASE_request_granted_no_reason;
        case EVENT_DEMAND_REFUSED: return PHRASE_demand_refused_no_reason;
        case EVENT_STRIKE_FORCE: return PHRASE_strike_force_sets_forth_no_reason;
        case EVENT_GAMES_BEGIN: return PHRASE_olympian_games_begin_no_reason;
        case EVENT_GAMES_CANCELLED: return PHRASE_olympian_games_cant_participate_no_reason;
        default: return kNoPhrase;
    }
}

int outcome_reason_phrase(const ScenarioEvent& event, RequestOutcome outcome) {
    if (is_military_request(event)) return call_phrase(event, kCallFirstReason + outcome);
    if (outcome == OUTCOME_ARMY_LOST) return kNoPhrase;
    switch (event.kind) {
        case EVENT_REQUEST:
            if (event.type >= REQUEST_FINANCIAL_WOES) return kNoPhrase;
            [[fallthrough]];
        case EVENT_TRIBUTE_DUE: return request_title_phrase(event) + ASKING_FIRST_REASON + outcome;
        case EVENT_INVASION: return outcome <= OUTCOME_IN_TIME ? PHRASE_invasion_reason : kNoPhrase;
        case EVENT_GIFT: return offer_reason_phrase(PHRASE_gift_title, outcome);
        case EVENT_TRIBUTE_PAID: return offer_reason_phrase(PHRASE_tribute_paid_title, outcome);
        default: return kNoPhrase;
    }
}

int event_early_phrase(const ScenarioEvent& event) { return outcome_reason_phrase(event, OUTCOME_EARLY); }
int event_comply_phrase(const ScenarioEvent& event) { return outcome_reason_phrase(event, OUTCOME_IN_TIME); }
int event_too_late_phrase(const ScenarioEvent& event) { return outcome_reason_phrase(event, OUTCOME_LATE); }
int event_refuse_phrase(const ScenarioEvent& event) { return outcome_reason_phrase(event, OUTCOME_NEVER); }
int event_defeat_phrase(const ScenarioEvent& event) { return outcome_reason_phrase(event, OUTCOME_ARMY_LOST); }

int event_outcome_phrase(const ScenarioEvent& event, int outcome) {
    constexpr Slots<RequestOutcome, 4> kOutcomes = {{OUTCOME_IN_TIME, OUTCOME_NEVER, OUTCOME_LATE, OUTCOME_ARMY_LOST}};
    return kOutcomes.holds(outcome) ? outcome_reason_phrase(event, kOutcomes[outcome]) : kNoPhrase;
}

}  // namespace orvo
