#include <algorithm>

#include "game/figures/figure.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/army/events/city_fates.h"
#include "game/myth/army/lent_forces.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/divine_events.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/dealings.h"
#include "game/scenario/world/world_armies.h"

namespace orvo {

namespace {

constexpr int kMonthsWithoutRoute = 12;
constexpr int kMonthsOfGrace = 6;
constexpr int kTooFarMonths = 3;  // an army this far from the battle misses it
constexpr int kTroopsAlert = 14;
constexpr int kMonsterReasonPhrase = 2;  // within the monster's block

// The members of a call's block of phrases, counted from its title.
enum CallPhrase { CALL_ORACLE = 1, CALL_ANNOUNCEMENT, CALL_REMINDER, CALL_LAST_CHANCE };

struct CallTitles {
    PhraseId colony, ally, vassal, parent;
};

constexpr CallTitles kUnderAttack{PHRASE_colony_under_attack_title_P, PHRASE_ally_under_attack_title_S,
                                  PHRASE_vassal_under_attack_title_P, PHRASE_parentcity_under_attack_title_R};
constexpr CallTitles kTerrorized{PHRASE_colony_terrorized_title, PHRASE_ally_terrorized_title,
                                 PHRASE_vassal_terrorized_title, PHRASE_parentcity_terrorized_title};

int title_for(const WorldCity& caller, const CallTitles& titles) {
    if (caller.kind == CITY_COLONY) return titles.colony;
    if (caller.kind == CITY_PARENT) return titles.parent;
    if (caller.kind != CITY_FOREIGN) return kNoPhrase;
    if (caller.status == STATUS_ALLY) return titles.ally;
    return caller.status == STATUS_VASSAL ? titles.vassal : kNoPhrase;
}

WorldCity* rival_of(const ScenarioEvent& event) {
    WorldCity* rival = get_world_city(event.rival_city);
    return rival && is_active_rival(*rival) ? rival : nullptr;
}

// kNoPhrase when the call no longer makes sense.
int call_title(const ScenarioEvent& event, const WorldCity& caller) {
    switch (event.type) {
        case REQUEST_UNDER_ATTACK: return rival_of(event) ? title_for(caller, kUnderAttack) : kNoPhrase;
        case REQUEST_TERRORIZED: return title_for(caller, kTerrorized);
        case REQUEST_PLAYER_ACTION: return PHRASE_ally_attacks_rival_title;
        case REQUEST_ATTACKS_RIVAL:
            if (!rival_of(event) || caller.kind != CITY_FOREIGN) return kNoPhrase;
            if (caller.status == STATUS_ALLY) return PHRASE_ally_attacks_rival_title;
            return caller.status == STATUS_VASSAL ? PHRASE_vassal_attacks_rival_title_P : kNoPhrase;
        default: return kNoPhrase;
    }
}

int months_on_the_road(const ScenarioEvent& event) {
    const int months = event_travel_months(event);
    return months > 0 ? months : kMonthsWithoutRoute;
}

bool is_defence(const ScenarioEvent& event) {
    return event.type == REQUEST_UNDER_ATTACK || event.type == REQUEST_TERRORIZED;
}

void announce_monster_hero(const ScenarioEvent& event) {
    const int monster = myth_role_monster(event.god);
    const int hero = monster < 0 ? HERO_NONE : monster_hero_kind(monster);
    if (hero < 0) return;
    hero_arrival_message(hero, hero_victory_message_id(hero, monster),
                         monster_in_city_block(monster) + kMonsterReasonPhrase);
}

void post_call(const ScenarioEvent& event, int title, CallPhrase phrase) {
    const bool monster = event.type == REQUEST_TERRORIZED;
    MessageContext context = event_message_context(event, title, title + phrase, event_no_reason_phrase(event));
    context.rival_city = monster ? myth_role_monster(event.god) : event.rival_city;
    context.time_allotted = event_army_months_left(event);
    if (player_can_send_troops()) context.reply_flags = REPLIES_TO_REQUEST;
    post_urgent_message(phrase >= CALL_REMINDER ? MESSAGE_REQUEST : MESSAGE_GENERAL, event.index, 0, context);
    if (monster && phrase != CALL_ORACLE) announce_monster_hero(event);
}

void wait_for_answer(ScenarioEvent& event, int title) {
    if (event.has(EVENT_FLAG_POSTPONED)) return;
    if (--event.countdown > event.months_allowed) {
        if (!take_oracle_warning(event)) return;
        ++event.countdown;
        post_call(event, title, CALL_ORACLE);
    } else if (event.countdown == event.months_allowed) {
        post_call(event, title, CALL_ANNOUNCEMENT);
    } else {
        const int months_to_spare = get_event_months_left(event) - event_travel_months(event);
        if (months_to_spare == event.travel_slack) post_call(event, title, CALL_REMINDER);
        if (months_to_spare == event.coin) post_call(event, title, CALL_LAST_CHANCE);
    }
}

// The favour goes by the state that the event holds.
void apply_outcome(ScenarioEvent& event, RequestState outcome) {
    event.state = outcome;
    if (event.type != REQUEST_PLAYER_ACTION) apply_request_outcome(event);
}

void fail_caller(ScenarioEvent& event, WorldCity& caller, RequestState outcome) {
    apply_outcome(event, outcome);
    if (!is_defence(event)) return;
    if (event.fail_outcome == FAIL_DESTROYED) city_falls_to_monster_or_rival(caller, event);
    if (event.fail_outcome == FAIL_CONQUERED) city_conquered_by_rival(caller, event);
}

void turn_home(ScenarioEvent& event, RequestState state, int months) {
    event.state = state;
    event.countdown = std::max(months, 1);
}

void disband_army(ScenarioEvent& event) {
    release_companies(event.index);
    WorldCity* lender = get_world_city(event.lending_city);
    if (lender && event.has(EVENT_FLAG_TROOPS_LENT)) return_lent_troops(*lender, event.lent_troops);
    finish_event(event);
}

// A follow-up's reason depends on how the caller stands, so it is chosen before the caller's fate is sealed.
void fail_and_follow_up(ScenarioEvent& event, WorldCity& caller, RequestState outcome, int link, int reason) {
    fail_caller(event, caller, outcome);
    run_follow_up(event, link, reason);
}

void lose_battle(ScenarioEvent& event, WorldCity& caller) {
    const bool raid = event.has(EVENT_FLAG_RAID);
    if (event.type == REQUEST_PLAYER_ACTION) {
        apply_aggression_reactions(event, false);
        if (!raid) announce_conquest_failed(event);
    }
    fail_and_follow_up(event, caller, REQUEST_NEVER_MET, event.link_defeat, event_defeat_phrase(event));
    turn_home(event, REQUEST_ARMY_BACK_LOST, event_travel_months(event));
    if (!raid) return;
    // Raiders who are caught anger the world twice over.
    apply_aggression_reactions(event, false);
    announce_army_news(event, PHRASE_raiding_party_wiped_out_title);
    disband_army(event);
}

void win_battle(ScenarioEvent& event, WorldCity& caller) {
    if (event.type == REQUEST_PLAYER_ACTION) {
        apply_aggression_reactions(event, true);
        if (event.has(EVENT_FLAG_RAID)) {
            choose_city_reward(caller, event);
        } else {
            announce_conquest_result(event);
        }
    }
    if (is_defence(event))
        apply_outcome(event, event.has(EVENT_FLAG_GOOD_OUTCOME) ? REQUEST_MET_EARLY : REQUEST_MET_IN_TIME);
    run_comply_follow_up(event);
    turn_home(event, REQUEST_ARMY_BACK_WON, event_travel_months(event));
    WorldCity* rival = rival_of(event);
    if (rival && event.type == REQUEST_ATTACKS_RIVAL && event.fail_outcome == FAIL_CONQUERED) {
        rival_conquered_by_friend(caller, *rival, event);
    }
}

void meet_deadline(ScenarioEvent& event, WorldCity& caller) {
    if (event.state == REQUEST_OPEN) {
        fail_and_follow_up(event, caller, REQUEST_OVERDUE, event.link_refused, event_refuse_phrase(event));
        finish_event(event);
    } else if (event.countdown >= kTooFarMonths) {
        fail_and_follow_up(event, caller, REQUEST_MET_LATE, event.link_late, event_too_late_phrase(event));
        turn_home(event, REQUEST_ARMY_BACK_LATE, event_travel_months(event) - event.countdown);
    } else if (const BattleResult battle = resolve_world_battle(event);
               battle.won || (event.has(EVENT_FLAG_RAID) && !battle.wiped_out)) {
        win_battle(event, caller);
    } else {
        lose_battle(event, caller);
    }
}

// An army that has arrived waits there for the day of battle.
void march_out(ScenarioEvent& event) {
    if (--event.countdown > 0) return;
    if (event.months_allowed < get_event_months_left(event)) event.flags |= EVENT_FLAG_ARMY_IN_TIME;
    event.flags |= EVENT_FLAG_ARMY_ARRIVED;
    event.countdown = 1;
}

int homecoming_title(const ScenarioEvent& event) {
    const bool won = event.state == REQUEST_ARMY_BACK_WON;
    if (event.state == REQUEST_ARMY_BACK_LATE || is_defence(event)) {
        return won ? PHRASE_troops_return_good_title : PHRASE_troops_return_bad_title;
    }
    if (event.type == REQUEST_PLAYER_ACTION) {
        return won ? PHRASE_troops_return_player_action_good_title : PHRASE_troops_return_player_action_bad_title;
    }
    return won ? PHRASE_troops_return_city_attacks_rival_good_title : PHRASE_troops_return_city_attacks_rival_bad_title;
}

void march_home(ScenarioEvent& event) {
    if (--event.countdown > 0) return;
    if (event.state == REQUEST_ARMY_BACK_WON && event.has(EVENT_FLAG_RAID)) {
        if (event.loot_amount > 0) create_reward_event(event);
    } else {
        const int title = homecoming_title(event);
        MessageContext context = event_message_context(event, title, title + 1, title + 2);
        context.rival_city = event.type == REQUEST_TERRORIZED ? myth_role_monster(event.god) : event.rival_city;
        post_city_message(MESSAGE_AT_PLACE, event.index, tile_index(scenario.exit_point.pos()), &context, kTroopsAlert);
    }
    disband_army(event);
}

void step_open_call(ScenarioEvent& event, WorldCity& caller) {
    const int title = call_title(event, caller);
    if (!event.active) {
        const bool on_its_date = open_request_if_near(event) && event.countdown == event.months_allowed;
        if (on_its_date && title != kNoPhrase) post_call(event, title, CALL_ANNOUNCEMENT);
    } else if (title == kNoPhrase) {
        finish_event(event);
    } else if (get_event_months_left(event) <= 0) {
        meet_deadline(event, caller);
    } else {
        wait_for_answer(event, title);
    }
}

}  // namespace

// An army that is out always comes home, whatever has become of the city that called it.
void step_army_request_event(ScenarioEvent& event) {
    WorldCity* caller = get_event_live_world_city(event);
    switch (event.state) {
        case REQUEST_OPEN:
            if (caller && !event.has(EVENT_FLAG_DONE)) step_open_call(event, *caller);
            break;
        case REQUEST_ARMY_OUT:
            if (get_event_months_left(event) > 0) {
                march_out(event);
            } else if (caller && call_title(event, *caller) != kNoPhrase) {
                meet_deadline(event, *caller);
            } else {
                disband_army(event);
            }
            break;
        case REQUEST_ARMY_BACK_WON:
        case REQUEST_ARMY_BACK_LATE:
        case REQUEST_ARMY_BACK_LOST: march_home(event); break;
        case kEventFinished: finish_event(event); break;
        default: break;
    }
}

void start_event_army(ScenarioEvent& event) {
    event.state = REQUEST_ARMY_OUT;
    event.countdown = months_on_the_road(event);
    dispatch_forces(event.index);
}

int event_travel_months(const ScenarioEvent& event) {
    if (!uses_kind_table_city(event.kind)) return 0;
    const bool to_rival = event.kind == EVENT_REQUEST && event.type == REQUEST_ATTACKS_RIVAL;
    const WorldRoute* route = find_world_route(to_rival ? event.rival_city : event.city, find_player_world_city());
    return route ? route_travel_time(*route) : 0;
}

int event_army_months_left(const ScenarioEvent& event) {
    return std::max(get_event_months_left(event) + kMonthsOfGrace - event.travel_slack - months_on_the_road(event), 1);
}

bool player_can_send_troops() {
    if (military.companies_ready > 0 || military.triremes_at_disposal > 0) return true;
    for (int role = 0; role < kHeroRoles; ++role) {
        const int hero = myth_role_hero(role);
        const int figure = hero < 0 ? 0 : hero_record_figure(hero);
        if (figure && figures[figure].unit_number < 0) return true;
    }
    return false;
}

}  // namespace orvo
