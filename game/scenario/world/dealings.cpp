#include "game/scenario/world/dealings.h"

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/economy/goods.h"
#include "game/myth/army/recruits.h"
#include "game/scenario/events/event_engine.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/favour.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr Slots<int, kGiftSizes> kMoneyGifts = {{500, 1000, 2500}};
constexpr Slots<int, kGiftSizes> kGoodsGifts = {{400, 800, 1600}};
constexpr int kGivenTooOften = 40;
constexpr int kGiftMonths = 48;
constexpr int kRaidFavour = -35;
constexpr int kOutrage = -100;
constexpr int kConqueredFavour = 31;
constexpr int kConquestMonument = 5;

// The change of favour of the city concerned, and of the others of its class.
struct Reaction {
    int own;
    int others;
};

// What a request costs, by the CityRelation of the city asked: ally, vassal, rival, parent, colony.
struct RequestCost {
    int history;
    Slots<Reaction, RELATION_PLAYER> reactions;
};

constexpr RequestCost kGoodsCost{PHRASE_player_requests_goods_history,
                                 {{{-10, -2}, {-15, -5}, {-20, -5}, {-10, 0}, {-10, -5}}}};
constexpr RequestCost kTroopsCost{PHRASE_player_requests_troops_history,
                                  {{{-40, -5}, {-30, -5}, {-100, -100}, {-25, 0}, {-25, -5}}}};
constexpr RequestCost kStrikeCost{PHRASE_player_requests_strike_history,
                                  {{{-50, -5}, {-35, -10}, {-100, -100}, {-30, 0}, {-30, -5}}}};

WorldCity* active_city_of(int slot) {
    WorldCity* place = get_slot_world_city(world_slots[slot]);
    return place && is_world_city_active(*place) ? place : nullptr;
}

ScenarioEvent* add_dealing(EventKind kind, int place, int item, int amount) {
    ScenarioEvent* event = add_runtime_event(kind);
    if (!event) return nullptr;
    set_event_city(*event, place);
    event->subtype = item;
    event->amount = std::min<int>(amount, INT16_MAX);
    return event;
}

// A hostile rival gives only to a player whose army could come and take it.
EventKind answer_kind(const WorldCity& place, int item) {
    if (item == ITEM_STRIKE) return EVENT_STRIKE_FORCE;
    if (city_request_answer(place, item) != ANSWER_HOSTILE) return EVENT_REQUEST_GRANTED;
    const MilitaryStrength army = sum_military_strength();
    const int threat = is_sea_route_to_player(place.index) ? army.with_ships : army.land;
    return threat < place.strength ? EVENT_DEMAND_REFUSED : EVENT_REQUEST_GRANTED;
}

// How the other cities of the victim's class take it.
// The change in favour when the player's side wins and when it loses.
struct Outcome {
    int won;
    int lost;
};

int onlookers_change(CityRelation victim, bool raid, bool won) {
    constexpr Outcome kRivalRaided{20, 5};
    constexpr Outcome kRivalAttacked{10, 2};
    constexpr Outcome kColony{-15, -5};
    constexpr Outcome kOthers{5, -10};
    const auto as = [won](const Outcome& outcome) { return won ? outcome.won : outcome.lost; };
    switch (victim) {
        case RELATION_ALLY: return kOutrage;
        case RELATION_RIVAL: return as(raid ? kRivalRaided : kRivalAttacked);
        case RELATION_COLONY: return as(kColony);
        default: return as(kOthers);
    }
}

bool may_be_conquered(CityRelation relation) { return relation < RELATION_PLAYER && relation != RELATION_PARENT; }

void post_conquest_notice(const ScenarioEvent& event, int title) {
    MessageContext context = city_notice_context(title, event.city);
    context.event_index = event.index;
    post_city_message(MESSAGE_GENERAL, event.index, 0, context);
}

void make_vassal(WorldCity& place) {
    place.status = STATUS_VASSAL;
    place.favour = kConqueredFavour;
    place.grievance = 0;
    update_world_city_picture(place);
    recall_city_invasion_if_peaceful(place);
    add_build_permission(kConquestMonument);
}

}  // namespace

void create_player_request_event(int slot, int item, int target_slot) {
    WorldCity* place = active_city_of(slot);
    const WorldCity* target = get_slot_world_city(world_slots[target_slot]);
    if (!place || (item == ITEM_STRIKE && !target)) return;
    if (item == ITEM_FOOD) item = best_food_to_ask(*place);
    const int amount = requested_amount(*place, item);
    if (item == 0 || asked_too_recently(*place, item) || amount <= 0) return;

    const int delay = item == ITEM_STRIKE ? 0 : 1 + random_next() % 2;
    ScenarioEvent* event = add_dealing(answer_kind(*place, item), place->index, item, amount);
    if (!event) return;
    set_event_date(*event, delay);
    if (item == ITEM_STRIKE) event->target = event->rival_city = target->index;
    if (event->kind != EVENT_DEMAND_REFUSED) bump_request_counter(*place, item);
    apply_request_reactions(*place, item);
}

int gift_size_amount(int item, int size) { return item == ITEM_MONEY ? kMoneyGifts[size] : kGoodsGifts[size]; }

int gift_size_class(int item, int loads) {
    const int amount = loads * item_load_units(item);
    return (amount > gift_size_amount(item, 0)) + (amount > gift_size_amount(item, 1));
}

bool may_be_given(int item) { return item == ITEM_MONEY || (is_good_item(item) && item != GOOD_HORSES); }

void send_gift_to_world_city(int slot, int item, int amount) {
    const WorldCity* place = active_city_of(slot);
    if (!place) return;
    const int loads = amount / item_load_units(item);
    if (place->given[item] >= kGivenTooOften) {
        MessageContext context = city_notice_context(PHRASE_gift_refused_title, place->index);
        context.item = item;
        context.amount = loads;
        return post_city_message(MESSAGE_GENERAL, 0, 0, context);
    }
    ScenarioEvent* event = add_dealing(EVENT_REQUEST, place->index, item, loads);
    if (!event) return;
    event->type = REQUEST_PLAYER_ACTION;
    event->months_allowed = event->countdown = kGiftMonths;
    finish_request_event(*event);
}

ScenarioEvent* create_player_expedition_event(int slot, bool raid) {
    const WorldCity* place = active_city_of(slot);
    ScenarioEvent* event = place ? add_dealing(EVENT_REQUEST, place->index, ITEM_TROOPS, 0) : nullptr;
    if (!event) return nullptr;
    event->type = REQUEST_PLAYER_ACTION;
    const WorldRoute* route = get_event_route(*event);
    event->months_allowed = (route ? route_travel_time(*route) : kMonthsPerYear) + 1;
    event->active = 1;
    if (raid) event->flags |= EVENT_FLAG_RAID;
    return event;
}

void commit_strike_troops(ScenarioEvent& event, WorldCity& place) {
    const int soldiers = std::min<int>(city_army_spare(place), UINT8_MAX);
    if (soldiers <= 0) return;
    lend_city_troops(place, soldiers);
    event.lending_city = place.index;
    event.lent_troops = soldiers;
    event.flags |= EVENT_FLAG_TROOPS_LENT;
    apply_request_reactions(place, ITEM_STRIKE);
}

void apply_request_reactions(WorldCity& place, int item) {
    const RequestCost& cost = item == ITEM_TROOPS ? kTroopsCost : item == ITEM_STRIKE ? kStrikeCost : kGoodsCost;
    const CityRelation asked = get_city_relation(place);
    const Reaction reaction = cost.reactions[asked];
    spread_favour(place, reaction.own, {.phrase = cost.history, .item = item, .other_city = place.index},
                  [&](CityRelation relation) { return relation == asked ? reaction.others : 0; });
}

void apply_aggression_reactions(const ScenarioEvent& event, bool won) {
    const bool strike = event.kind == EVENT_STRIKE_FORCE;
    const bool raid = event.has(EVENT_FLAG_RAID);
    WorldCity* victim = strike ? get_world_city(event.target) : get_event_world_city(event);
    if (!victim) return;
    const CityRelation kin = get_city_relation(*victim);
    if (!may_be_conquered(kin)) return;
    if (kin == RELATION_ALLY) {
        post_city_message(MESSAGE_GENERAL, 0, 0, city_notice_context(PHRASE_allies_hate_you_title, victim->index));
    }
    const int phrase = strike ? PHRASE_player_struck_history
                       : raid ? PHRASE_player_raided_history
                              : PHRASE_player_attacked_history;
    spread_favour(*victim, raid ? kRaidFavour : kOutrage, {.phrase = phrase, .other_city = victim->index},
                  [&](CityRelation relation) { return relation == kin ? onlookers_change(kin, raid, won) : 0; });
}

void announce_conquest_result(const ScenarioEvent& event) {
    WorldCity* place = get_event_world_city(event);
    if (!place || !may_be_conquered(get_city_relation(*place))) return;
    const CityRelation relation = get_city_relation(*place);
    int title = PHRASE_city_conquered_by_player_title;
    int history = PHRASE_city_conquered_by_player_history;
    if (relation == RELATION_ALLY || relation == RELATION_RIVAL) {
        make_vassal(*place);
    } else if (place->in_rebellion()) {
        title = PHRASE_rebellion_quelled_tribute_resumed_title;
        history = PHRASE_rebellion_quelled_tribute_resumed_history;
    } else if (relation == RELATION_COLONY) {
        title = PHRASE_colony_restored_title;
        history = PHRASE_colony_restored_history;
    }
    place->tribute_mode = TRIBUTE_PAYS;
    place->trade_open = 1;
    place->set_flag(CITY_FLAG_REBELLION, false);
    refresh_build_availability();
    refresh_overseer_buttons();
    post_conquest_notice(event, title);
    log_city_history({.city = place->index, .phrase = history, .other_city = place->index});
}

void announce_conquest_failed(const ScenarioEvent& event) {
    WorldCity* place = get_event_world_city(event);
    if (!place || !may_be_conquered(get_city_relation(*place))) return;
    const CityRelation relation = get_city_relation(*place);
    const bool rebel = relation == RELATION_VASSAL || relation == RELATION_COLONY;
    post_conquest_notice(event, rebel ? PHRASE_rebellion_continues_title : PHRASE_players_conquest_fails_title);
}

void create_reward_event(const ScenarioEvent& event) {
    ScenarioEvent* reward = add_dealing(EVENT_REQUEST_GRANTED, event.city, event.loot_item, event.loot_amount);
    if (!reward) return;
    reward->amount_spec = ValueSpec::single(reward->amount);
    reward->flags |= EVENT_FLAG_RAID;
    if (!follow_up_is_reached(reward->index)) step_event(*reward);
}

}  // namespace orvo
