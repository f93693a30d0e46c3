#pragma once

#include <cstddef>
#include <cstdint>

#include "game/scenario/items.h"
#include "game/shell/base/slots.h"

namespace orvo {

enum EventKind : std::uint8_t {
    EVENT_NONE = 0,
    EVENT_REQUEST = 1,
    EVENT_INVASION = 2,
    EVENT_EARTHQUAKE = 3,
    EVENT_GOD_QUEST = 4,
    EVENT_LANDSLIDE = 5,
    EVENT_MARKER_6 = 6,  // the markers do nothing but start their follow-up
    EVENT_MARKER_7 = 7,
    EVENT_WAGE_RISE = 8,
    EVENT_WAGE_FALL = 9,
    EVENT_MARKER_10 = 10,
    EVENT_MARKER_11 = 11,
    EVENT_SILENT_MARKER = 12,  // not even that
    EVENT_DEMAND_RISE = 13,
    EVENT_DEMAND_FALL = 14,
    EVENT_PRICE_RISE = 15,
    EVENT_PRICE_FALL = 16,
    EVENT_FAVOUR_RISE = 17,
    EVENT_FAVOUR_FALL = 18,
    EVENT_CITY_STATUS = 19,
    EVENT_RIVAL_AWAY = 20,
    EVENT_SUPPLY_RISE = 21,
    EVENT_SUPPLY_FALL = 22,
    EVENT_GIFT = 23,
    EVENT_LAVA = 24,
    EVENT_FLOOD = 25,
    EVENT_MONSTER = 26,
    EVENT_GOD_INVASION = 27,
    EVENT_TRIBUTE_PAID = 28,  // to the player
    EVENT_TRIBUTE_DUE = 29,   // from the player
    EVENT_MOOD = 30,
    EVENT_REQUEST_GRANTED = 31,
    EVENT_DEMAND_REFUSED = 32,
    EVENT_STRIKE_FORCE = 33,
    EVENT_GAMES_BEGIN = 34,
    EVENT_GAMES_CANCELLED = 35,
    EVENT_GAMES_CONCLUDE = 36,
    EVENT_GOD_HELP = 37,
    EVENT_HERO_ARRIVES = 38,
};
constexpr int kEventKinds = 39;

// Bits of ScenarioEvent::flags. The trigger mode is none or one of the three marked.
enum EventFlag : std::uint32_t {
    EVENT_FLAG_TRIGGERED_ONLY = 0x1,  // trigger mode: runs only as a follow-up
    EVENT_FLAG_REPEATING = 0x2,       // trigger mode
    EVENT_FLAG_DONE = 0x4,
    EVENT_FLAG_FOLLOW_UP = 0x8,
    EVENT_FLAG_WEAKNESS = 0x10,  // a gift that is a rescue, or an invasion that the city's weakness invited
    EVENT_FLAG_MOOD = 0x20,      // a world city's reaction to its mood
    EVENT_FLAG_REVEALED = 0x40,  // the oracle is to warn of it
    EVENT_FLAG_ORACLE_POSTED = 0x80,
    EVENT_FLAG_RUNTIME = 0x100,  // created in play; the record may be reused
    EVENT_FLAG_ARMY_LATE = 0x200,
    EVENT_FLAG_ARMY_IN_TIME = 0x400,
    EVENT_FLAG_GOOD_OUTCOME = 0x800,
    EVENT_FLAG_GOD_FIGHTS = 0x1000,  // Ares marches with the army
    EVENT_FLAG_GOAL_OWNED = 0x2000,
    EVENT_FLAG_RAID = 0x4000,
    EVENT_FLAG_TROOPS_LENT = 0x8000,
    EVENT_FLAG_ARMY_ARRIVED = 0x10000,
    EVENT_FLAG_END_OF_MISSION = 0x20000,  // trigger mode: runs when the mission is won
    EVENT_FLAG_POSTPONED = 0x40000,
};

// ScenarioEvent::state of requests, expeditions and quests.
enum RequestState {
    REQUEST_OPEN = 0,
    REQUEST_OVERDUE = 1,
    REQUEST_MET_EARLY = 2,
    REQUEST_MET_IN_TIME = 3,
    REQUEST_MET_LATE = 4,
    REQUEST_NEVER_MET = 5,  // for troops: the army lost
    REQUEST_ARMY_OUT = 6,
    REQUEST_ARMY_BACK_WON = 7,
    REQUEST_ARMY_BACK_LATE = 8,
    REQUEST_ARMY_BACK_LOST = 9,
    REQUEST_QUEST_WAITING = 11,
};

// ScenarioEvent::state of gifts, tributes paid and granted requests.
enum OfferState {
    OFFER_SCHEDULED = 0,
    OFFER_MADE = 1,
    OFFER_POSTPONED = 2,
    OFFER_MADE_AGAIN = 3,
    OFFER_POSTPONED_AGAIN = 4,
    OFFER_LAST_CHANCE = 5,
    OFFER_ACCEPTED = 6,
    OFFER_REFUSED = 7,
    OFFER_FORFEITED = 8,
    OFFER_TROOPS_STAYING = 9,
};

// ScenarioEvent::state of a monster event.
enum MonsterEventState {
    MONSTER_EVENT_WAITING = 0,
    MONSTER_EVENT_PRESENT = 1,
    MONSTER_EVENT_SLAIN = 2,
    MONSTER_EVENT_APPROACHING = 4,
    MONSTER_EVENT_CLOSED = 5,
};

// ScenarioEvent::state of a strike force.
enum StrikeState { STRIKE_NEW = 0, STRIKE_MARCHING = 1, STRIKE_WON = 2, STRIKE_FAILED = 3, STRIKE_OVER = 5 };

constexpr int kEventFinished = 10;  // the last state of requests, quests and offers

// ScenarioEvent::type of a request.
enum RequestType {
    REQUEST_GENERAL = 0,
    REQUEST_UNDER_ATTACK = 1,
    REQUEST_ATTACKS_RIVAL = 2,
    REQUEST_FESTIVAL = 3,
    REQUEST_BUILDING_PROJECT = 4,
    REQUEST_FAMINE = 5,
    REQUEST_FINANCIAL_WOES = 6,
    REQUEST_TERRORIZED = 7,
    REQUEST_PLAYER_ACTION = 9,  // the player's gift, or with troops the player's expedition
};

// ScenarioEvent::type of a change of a world city's status.
enum StatusChange {
    CHANGE_TRADE_SUSPENDED = 0,
    CHANGE_TRADE_RESUMED = 1,
    CHANGE_TRADE_SHUTS_DOWN = 2,
    CHANGE_TRADE_OPENS_UP = 3,
    CHANGE_TRIBUTE_SUSPENDED = 4,
    CHANGE_TRIBUTE_RESUMED = 5,
    CHANGE_REBELLION = 6,
    CHANGE_REBELLION_QUELLED = 7,
    CHANGE_COLONY_REBELLIOUS = 8,
    CHANGE_BECOMES_ALLY = 9,
    CHANGE_BECOMES_RIVAL = 10,
    CHANGE_BECOMES_VASSAL = 11,
    CHANGE_TURNS_RIVAL = 12,
    CHANGE_GOD_DISASTER = 13,
    CHANGE_MILITARY_RISE = 14,
    CHANGE_MILITARY_FALL = 15,
    CHANGE_ECONOMY_RISE = 16,
    CHANGE_ECONOMY_FALL = 17,
    CHANGE_CITY_ACTIVE = 18,
    CHANGE_CITY_INACTIVE = 19,
    CHANGE_CITY_APPEARS = 20,
    CHANGE_CITY_DISAPPEARS = 21,
    CHANGE_GOD_DISASTER_ENDS = 22,
    CHANGE_REBELLION_OVER = 23,
    CHANGE_CONQUERED_BY_RIVAL = 24,
};

// ScenarioEvent::type of a monster event.
enum MonsterEventType { MONSTER_EVENT_IN_CITY = 0, MONSTER_EVENT_UNLEASHED = 1, MONSTER_EVENT_INVADES = 2 };

// What befalls a city whose call for troops fails.
enum FailOutcome { FAIL_NOTHING = 0, FAIL_DESTROYED = 1, FAIL_CONQUERED = 2 };

// Bits of ScenarioEvent::runtime_flag: what has been said of an invasion.
enum InvasionNotice : std::uint8_t {
    NOTICE_ANNOUNCED = 0x1,
    NOTICE_TWO_YEARS = 0x2,
    NOTICE_ONE_YEAR = 0x4,
    NOTICE_SIX_MONTHS = 0x8,
    NOTICE_ONE_MONTH = 0x10,
    NOTICE_LANDED = 0x40,
};

// What the author allows a value to be: a list of one to three values, or with `first` negative the range from
// `second` to `third`. -1 stands for none.
struct ValueSpec {
    std::int16_t first;
    std::int16_t second;
    std::int16_t third;

    constexpr bool is_range() const { return first < 0; }
    constexpr bool is_single() const { return first >= 0 && second < 0; }
    static constexpr ValueSpec single(int value) { return {static_cast<std::int16_t>(value), -1, -1}; }
    static constexpr ValueSpec range(int low, int high) {
        return {-1, static_cast<std::int16_t>(low), static_cast<std::int16_t>(high)};
    }
    friend constexpr bool operator==(ValueSpec, ValueSpec) = default;
};

struct ScenarioEvent {
    std::int16_t index;  // its place in the list
    EventKind kind;
    std::uint8_t start_month;
    std::int16_t subtype;  // the item, god or monster role, by kind
    ValueSpec subtype_spec;
    std::int16_t amount;  // loads, money, troops, or the size of a change
    ValueSpec amount_spec;
    std::int16_t year_offset;  // from the scenario's start year; in a follow-up's template, a delay in months
    ValueSpec year_spec;
    std::int16_t city;  // a world city; for an invasion its point 1..16, for a disaster its site
    ValueSpec city_spec;
    std::int16_t link_comply;  // the links are follow-up events, -1 for none
    std::int16_t link_refused;
    std::uint32_t flags;
    std::int16_t months_allowed;
    std::int16_t countdown;  // months
    std::int16_t state;
    std::uint8_t active;
    std::uint8_t stock_notice_given;
    std::int16_t parent_event;
    std::uint8_t god;  // a god, hero or monster role; for a sea invasion its warships
    std::uint8_t parent_god;
    std::int16_t myth_handle;  // a disaster's zone, a quest's reward, an invader's or monster's target preference

    // An invasion's companies share these words, which every pass rebuilds. A monster event keeps its orders here.
    union {
        std::int16_t lead_company;
        std::int16_t monster_second_target;
    };
    union {
        std::int16_t lead_x;
        std::int16_t monster_third_target;
    };
    union {
        std::int16_t lead_y;
        std::int16_t monster_aggression;
    };
    std::int16_t lead_formation;
    std::int16_t shared_target_x;
    std::int16_t shared_target_y;
    std::int16_t shared_target_building;
    std::int16_t companies_seen;
    std::int16_t runtime_mark;
    std::uint8_t reserved_76[6];

    std::int16_t link_late;
    std::int16_t link_defeat;
    std::uint8_t fail_outcome;
    std::uint8_t runtime_flag;
    std::int16_t target;  // the world city that invades, or that a strike force marches on
    ValueSpec target_spec;
    std::uint8_t type;  // the variety within the kind
    std::uint8_t travel_slack;
    std::uint8_t coin;
    std::uint8_t parent_city;
    std::int16_t parent_reason_phrase;
    std::int16_t parent_subtype;
    std::int16_t parent_amount;
    Slots<std::uint8_t, 4> link_reasons;  // chosen in the editor, one for each link
    std::uint8_t army_strength;           // of the force that the player sent, 1..100
    std::uint8_t rival_city;
    std::uint8_t loot_item;
    std::uint8_t reserved_113;
    std::int16_t loot_amount;
    std::uint8_t chosen_good;  // of a gift of any food
    std::uint8_t lending_city;
    std::uint8_t lent_troops;
    std::uint8_t reserved_119[5];

    // Whether any of the EventFlag bits is set.
    bool has(std::uint32_t bits) const { return (flags & bits) != 0; }
};

static_assert(sizeof(ScenarioEvent) == 124);
static_assert(offsetof(ScenarioEvent, flags) == 40);
static_assert(offsetof(ScenarioEvent, lead_company) == 58);
static_assert(offsetof(ScenarioEvent, companies_seen) == 72);
static_assert(offsetof(ScenarioEvent, link_late) == 82);
static_assert(offsetof(ScenarioEvent, type) == 96);
static_assert(offsetof(ScenarioEvent, rival_city) == 111);
static_assert(offsetof(ScenarioEvent, lent_troops) == 118);

// Gives a record the values of a new event.
void reset_event(ScenarioEvent& event);
void clear_event_runtime(ScenarioEvent& event);
// No longer active, and done.
void mark_event_done(ScenarioEvent& event);
// The same, and in its last state.
void finish_event(ScenarioEvent& event);
// Draws the event's values from their ranges and makes it ready to run.
void prepare_event(ScenarioEvent& event);
// Makes the event's month count from the current one, for a mission that starts in mid-year.
void shift_event_date(ScenarioEvent& event);
// Dates the event `months_ahead` from the current month.
void set_event_date(ScenarioEvent& event, int months_ahead = 0);
// Makes `place` the event's city and its only choice.
void set_event_city(ScenarioEvent& event, int place);

int value_spec_count(ValueSpec spec);
// Stores the values that are not negative, in their order, as a list.
void set_value_spec_list(ValueSpec& spec, int first, int second, int third);

// The event's amount of `item` in store units.
int event_scale(const ScenarioEvent& event, int item);
bool event_has_choice(const ScenarioEvent& event, int value);

}  // namespace orvo
