#include "game/scenario/events/request_outcomes.h"

#include <algorithm>
#include <cmath>

#include "game/economy/city.h"
#include "game/economy/trade/traders.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_messages.h"
#include "game/scenario/events/event_phrases.h"
#include "game/scenario/events/event_places.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/favour.h"
#include "game/shell/base/hooks/sound.h"

namespace orvo {
namespace {

constexpr int kHistoryOutcomes = 4;

// The change of favour of the city that asked, and of the other cities of a class.
struct Reaction {
    int own;
    int others;
};

struct RequestFamily {
    RequestType type;
    int first_history;
    Reaction reactions[kHistoryOutcomes][4];  // by RequestOutcome and RelationClass
};

constexpr RequestFamily kFamilies[] = {
    {REQUEST_GENERAL,
     PHRASE_general_request_early_history_D,
     {{{25, 3}, {20, 0}, {27, 4}, {25, 0}},
      {{18, 2}, {10, 0}, {22, 3}, {20, 0}},
      {{-10, -1}, {-10, 0}, {-15, -2}, {-15, 0}},
      {{-20, -2}, {-25, 0}, {-25, -5}, {-25, 0}}}},
    {REQUEST_FESTIVAL,
     PHRASE_great_festival_early_history_D,
     {{{20, 3}, {15, 0}, {15, 4}, {15, 0}},
      {{15, 2}, {10, 0}, {10, 3}, {10, 0}},
      {{-5, -1}, {-10, 0}, {-5, -2}, {-5, 0}},
      {{-10, -2}, {-15, 0}, {-10, -5}, {-10, 0}}}},
    {REQUEST_BUILDING_PROJECT,
     PHRASE_building_project_early_history_D,
     {{{25, 3}, {5, 0}, {20, 4}, {20, 0}},
      {{15, 2}, {2, 0}, {15, 3}, {15, 0}},
      {{-5, -1}, {-10, 0}, {-5, -2}, {-10, 0}},
      {{-10, -2}, {-15, 0}, {-10, -5}, {-20, 0}}}},
    {REQUEST_FAMINE,
     PHRASE_famine_relief_relief_early_history_D,
     {{{30, 8}, {20, 5}, {30, 8}, {35, 0}},
      {{25, 5}, {15, 0}, {25, 4}, {30, 0}},
      {{-15, -2}, {-15, 0}, {-20, -5}, {-20, 0}},
      {{-25, -10}, {-25, -5}, {-25, -10}, {-30, 0}}}},
    {REQUEST_FINANCIAL_WOES,
     PHRASE_financial_woes_early_history_D,
     {{{22, 3}, {15, 0}, {23, 6}, {28, 0}},
      {{16, 2}, {10, 0}, {17, 5}, {20, 0}},
      {{-12, -1}, {-20, 0}, {-12, -4}, {-12, 0}},
      {{-18, -2}, {-25, 0}, {-23, -7}, {-25, 0}}}},
};

// By RequestOutcome.
constexpr Reaction kCallReactions[] = {{70, 40}, {40, 15}, {-30, -10}, {-20, -10}, {-80, -40}};
constexpr int kTributeReactions[] = {10, 5, -35, -70};

RequestOutcome outcome_of(const ScenarioEvent& event) {
    switch (event.state) {
        case REQUEST_OVERDUE: return OUTCOME_NEVER;
        case REQUEST_MET_EARLY: return OUTCOME_EARLY;
        case REQUEST_MET_LATE: return OUTCOME_LATE;
        case REQUEST_NEVER_MET: return is_military_request(event) ? OUTCOME_ARMY_LOST : OUTCOME_EARLY;
        default: return OUTCOME_IN_TIME;
    }
}

HistoryLine history_of(const ScenarioEvent& event, int phrase) {
    return {.phrase = phrase, .item = event.subtype, .other_city = event.city};
}

int others_change(const Reaction (&by_class)[4], CityRelation relation) {
    switch (relation) {
        case RELATION_ALLY: return by_class[CLASS_S_ALLY].others;
        case RELATION_RIVAL: return by_class[CLASS_D_RIVAL].others;
        case RELATION_VASSAL:
        case RELATION_COLONY: return by_class[CLASS_P_SUBJECT].others;
        default: return 0;
    }
}

// These two return the asking city's own change.
int react_to_goods(const ScenarioEvent& event, const RequestFamily& family, RequestOutcome outcome, WorldCity& asker) {
    constexpr int kHistoryBlockOfClass[] = {3, 0, 1, 2};
    const RelationClass voice = event_relation_class(event);
    const auto& by_class = family.reactions[outcome];
    const int phrase = family.first_history + kHistoryOutcomes * kHistoryBlockOfClass[voice] + outcome;
    spread_favour(asker, by_class[voice].own, history_of(event, phrase),
                  [&](CityRelation relation) { return others_change(by_class, relation); });
    return by_class[voice].own;
}

int call_history_phrase(const ScenarioEvent& event, RequestOutcome outcome, CityRelation asker) {
    const int block = asker == RELATION_COLONY ? 1 : asker == RELATION_PARENT ? 2 : asker == RELATION_VASSAL ? 3 : 0;
    const bool monster = event.type == REQUEST_TERRORIZED;
    if (outcome == OUTCOME_ARMY_LOST) {
        return (monster ? PHRASE_ally_terrorized_lost_battle_history : PHRASE_ally_under_attack_lost_battle_history_S) +
               block;
    }
    return (monster ? PHRASE_ally_terrorized_early_history : PHRASE_ally_under_attack_early_history_S) +
           kHistoryOutcomes * block + outcome;
}

int react_to_troops(const ScenarioEvent& event, RequestOutcome outcome, WorldCity& asker) {
    const Reaction reaction = kCallReactions[outcome];
    const CityRelation kin = get_city_relation(asker);
    HistoryLine line = history_of(event, call_history_phrase(event, outcome, kin));
    if (kin == RELATION_PARENT || kin == RELATION_COLONY) line.role = ROLE_KINDRED;
    spread_favour(asker, reaction.own, line,
                  [&](CityRelation relation) { return relation == kin ? reaction.others : 0; });
    return reaction.own;
}

MessageContext notice_of(const ScenarioEvent& event, int title, RequestOutcome outcome) {
    return outcome_message_context(event, title, title + NOTICE_TEXT, outcome_reason_phrase(event, outcome));
}

int favour_title(int change) { return change > 0 ? PHRASE_favor_change_title_I : PHRASE_favor_change_title_D; }

void announce_outcome(const ScenarioEvent& event, RequestOutcome outcome, int change) {
    int title = favour_title(change);
    if (event.has(EVENT_FLAG_GOOD_OUTCOME)) {
        title = event_needs_monster(event) ? PHRASE_monster_scared_off_title : PHRASE_attack_averted_title;
        if (event_needs_monster(event)) play_special_tune(SpecialTune::MonsterScaredOff);
    }
    post_city_message(MESSAGE_GENERAL, event.index, 0, notice_of(event, title, outcome));
}

// A gift of money counts for more the larger it is and the poorer the giver.
double generosity(int treasury, int amount) {
    constexpr double kByWealthAndSize[4][3] = {{0.5, 0.66, 1.0}, {0.33, 0.5, 0.8}, {0.2, 0.33, 0.6}, {0.15, 0.25, 0.4}};
    constexpr int kModestTreasury = 5000;  // below it, a giver is poor
    constexpr int kAmpleTreasury = 10'000;
    constexpr int kRichTreasury = 20'000;
    constexpr int kSmallGift = 500;
    constexpr int kMiddlingGift = 1000;
    const int wealth = treasury < kModestTreasury   ? 0
                       : treasury <= kAmpleTreasury ? 1
                       : treasury <= kRichTreasury  ? 2
                                                    : 3;
    const int size = amount <= kSmallGift ? 0 : amount <= kMiddlingGift ? 1 : 2;
    return kByWealthAndSize[wealth][size];
}

GiftClass gift_class(const WorldCity& place, int item) {
    if (item == ITEM_MONEY) return GIFT_MONEY;
    return city_in_sell_list(place, item)  ? GIFT_PRODUCED
           : city_in_buy_list(place, item) ? GIFT_NEEDED
                                           : GIFT_NOT_NEEDED;
}

double gift_worth(const ScenarioEvent& event, const WorldCity& place, GiftClass welcome) {
    constexpr double kGoodsGenerosity = 0.3;
    constexpr double kNeed[] = {0, 0.4, 0.15, 0.075};  // by GiftClass
    const int units = std::max(event_scale(event, event.subtype), 0);
    if (welcome == GIFT_MONEY) {
        return generosity(city.treasury, units) * (place.wealth == 0 ? 1.0 : 1.0 / place.wealth) * std::sqrt(units);
    }
    return kGoodsGenerosity * kNeed[welcome] * (units * 0.01 * std::sqrt(std::max(1, good_prices[event.subtype])));
}

// The same gift again and again is worth less and less.
// The divisor of the gift's worth: the first band that the count of earlier gifts falls below, else the most.
struct WearinessBand {
    int below;
    int divisor;
};
constexpr WearinessBand kWeariness[] = {{16, 1}, {24, 2}, {32, 4}, {40, 8}};
constexpr int kMostWeariness = 10;

int weariness(int given) {
    const auto band = std::ranges::find_if(kWeariness, [given](const WearinessBand& b) { return given < b.below; });
    return band == std::end(kWeariness) ? kMostWeariness : band->divisor;
}

// The share of the favour that a gift wins that the other cities of the receiver's standing feel as well.
int gift_share_percent(CityRelation relation) {
    constexpr int kAllyShare = 15;
    constexpr int kVassalShare = 20;
    constexpr int kColonyShare = 25;
    return relation == RELATION_ALLY     ? kAllyShare
           : relation == RELATION_VASSAL ? kVassalShare
           : relation == RELATION_COLONY ? kColonyShare
                                         : 0;
}

}  // namespace

void apply_request_outcome(ScenarioEvent& event) {
    WorldCity* asker = get_event_world_city(event);
    if (!asker) return;
    const RequestOutcome outcome = outcome_of(event);
    const RequestFamily* family = std::ranges::find(kFamilies, event.type, &RequestFamily::type);
    int change = 0;
    if (family != std::end(kFamilies)) {
        change = react_to_goods(event, *family, outcome, *asker);
    } else if (event.type == REQUEST_UNDER_ATTACK || event.type == REQUEST_TERRORIZED) {
        change = react_to_troops(event, outcome, *asker);
    }
    // A call to attack a rival moves no favour, but the asking city still lets the player know how it took the outcome.
    if (is_world_city_active(*asker)) announce_outcome(event, outcome, change);
}

void apply_tribute_outcome(const ScenarioEvent& event) {
    WorldCity* overlord = get_event_world_city(event);
    if (!overlord) return;
    const RequestOutcome outcome = outcome_of(event);
    const int change = kTributeReactions[outcome];
    change_favour(*overlord, change, history_of(event, PHRASE_tribute_due_early_history_D + int{outcome}));
    MessageContext context = notice_of(event, favour_title(change), outcome);
    if (outcome == OUTCOME_NEVER && link_is_live(event, event.link_refused)) context.time_allotted = event.countdown;
    post_city_message(MESSAGE_REQUEST, event.index, 0, context);
}

GiftClass apply_player_gift_favour(const ScenarioEvent& event) {
    constexpr int kGivenPerGift = 12, kMaxGiven = 48;
    WorldCity* place = get_event_world_city(event);
    if (!place) return GIFT_MONEY;
    const GiftClass welcome = gift_class(*place, event.subtype);
    std::int32_t& given = place->given[event.subtype];
    const int gain =
        static_cast<int>(std::min<double>(gift_worth(event, *place, welcome) / weariness(given), kMaxFavour));
    given = std::min(given + kGivenPerGift, kMaxGiven);

    const HistoryLine line = history_of(event, PHRASE_gift_received_money_history + int{welcome});
    const CityRelation kin = get_city_relation(*place);
    change_favour(*place, gain, line);
    spread_favour(*place, 0, line,
                  [&](CityRelation relation) { return relation == kin ? gain * gift_share_percent(kin) / 100 : 0; });
    return welcome;
}

void thank_for_player_gift(const ScenarioEvent& event) {
    const int title = PHRASE_gift_received_money_title + kCauseBlock * apply_player_gift_favour(event);
    post_city_message(MESSAGE_REQUEST, event.index, 0,
                      outcome_message_context(event, title, title + CAUSE_TEXT, title + CAUSE_NO_REASON));
}

}  // namespace orvo
