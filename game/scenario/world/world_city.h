#pragma once

#include <cstddef>
#include <cstdint>

#include "game/scenario/items.h"
#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kWorldCities = 22;
constexpr int kMaxFavour = 100;
constexpr int kNeutralFavour = 50;
constexpr int kMaxMood = 50;     // goodwill and grievance
constexpr int kStrongMood = 20;  // above this a mood shows
constexpr int kUnbeatableMilitary = 6;

enum WorldCityKind : std::uint8_t {
    CITY_PLAYER = 0,
    CITY_COLONY = 1,
    CITY_FOREIGN = 2,
    CITY_PARENT = 3,
    CITY_DISTANT = 4,   // takes no part, but may trade
    CITY_LANDMARK = 5,  // only drawn
    CITY_DESTROYED = 6,
};

enum WorldCityStatus : std::int32_t { STATUS_ALLY = 0, STATUS_RIVAL = 1, STATUS_VASSAL = 2, STATUS_COLONY = 3 };
enum TributeMode : std::int32_t { TRIBUTE_NONE = 0, TRIBUTE_PAYS = 1, TRIBUTE_DEMANDS = 2 };
enum WorldCityFlag : std::uint8_t { CITY_FLAG_REBELLION = 1, CITY_FLAG_HIDDEN = 4 };

enum CityRelation {
    RELATION_ALLY = 0,
    RELATION_VASSAL = 1,
    RELATION_RIVAL = 2,
    RELATION_PARENT = 3,
    RELATION_COLONY = 4,
    RELATION_PLAYER = 5,
    RELATION_INACTIVE = 6,
    RELATION_NONE = 7,
};

struct WorldCity {
    std::uint8_t used;
    std::uint8_t army_steps;  // 0: it has no army in the player's land; else quarter months there, up to 12
    WorldCityKind kind;
    std::uint8_t name;  // in TextGroup::CityNames
    std::uint8_t index;
    std::uint8_t trade_open;
    std::uint8_t reserved_6[2];
    std::int16_t trade_state_a;
    std::int16_t trader_countdown;  // days until its next trader sets out
    std::int16_t trader_busy;       // non-zero: it sends no trader
    std::int16_t slot;              // the world-map slot that shows it
    std::uint8_t by_sea;
    std::uint8_t reserved_17;
    Slots<std::int16_t, 3> traders;     // figure ids
    Slots<std::uint8_t, 36> buys;       // by good: it buys it from the player
    Slots<std::uint8_t, 36> sells;      // by good: it sells it to the player
    Slots<std::uint8_t, 36> quantity;   // by good: loads a year, 0, 12, 24 or 36
    Slots<std::uint8_t, 36> traded;     // by good: loads so far this year
    Slots<std::uint8_t, 14> own_goods;  // what the player's city can produce; 0 is an empty entry
    std::uint8_t reserved_182[6];
    Slots<std::uint8_t, 4> buy_list;
    std::uint8_t reserved_192[4];
    Slots<std::uint8_t, 4> sell_list;
    std::uint8_t reserved_200[2];
    std::uint8_t loan_months;
    std::uint8_t loan_troops;
    std::int32_t picture;    // its people: picks its picture and the kind of its soldiers
    std::int32_t character;  // its leader
    WorldCityStatus status;
    std::int32_t wealth;    // 1..5
    std::int32_t military;  // 1..6
    TributeMode tribute_mode;
    std::int32_t demand_base;
    std::int32_t tribute_amount;
    std::int16_t tribute_item;
    std::int16_t demand_item;
    Slots<std::int32_t, 25> asked;  // by item: grows with each request, fades month by month
    std::int32_t favour;
    std::int32_t goodwill;
    std::int32_t grievance;
    std::int32_t shown;
    std::uint8_t flags;
    std::uint8_t no_rescue;
    std::uint8_t reserved_358[2];
    Slots<std::int32_t, 24> given;  // by item: grows with each gift of the player's, fades month by month
    std::int32_t strength;          // soldiers at home
    std::int32_t committed_c;
    std::int32_t on_loan;
    std::int32_t on_mission;
    std::int32_t routes_shown;  // in the editor

    bool is_hidden() const { return (flags & CITY_FLAG_HIDDEN) != 0; }
    bool is_visible() const { return shown != 0 && !is_hidden(); }
    bool in_rebellion() const { return (flags & CITY_FLAG_REBELLION) != 0; }
    void set_flag(WorldCityFlag flag, bool on) { flags = static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag); }
};

static_assert(sizeof(WorldCity) == 476);
static_assert(offsetof(WorldCity, own_goods) == 168);
static_assert(offsetof(WorldCity, picture) == 204);
static_assert(offsetof(WorldCity, favour) == 340);
static_assert(offsetof(WorldCity, strength) == 456);

extern Slots<WorldCity, kWorldCities> world_cities;

// Null for an index outside the array.
WorldCity* get_world_city(int index);
// These two give an index, or -1.
int find_player_world_city();
int find_parent_world_city();
// The used record with that index byte; 0 when there is none.
int find_world_city_by_index(int index);
// The index of colony n, counted from 1, or -1.
int nth_colony(int n);
int count_colonies();

bool is_world_city_active(const WorldCity& place);
bool is_trade_candidate(const WorldCity& place);
bool can_trade_with_world_city(const WorldCity& place);
bool can_trade_with_world_city_index(int index);
bool is_world_city_relevant(const WorldCity& place);
// Whether the player may march against it.
bool is_world_city_hostile_target(const WorldCity& place);
bool is_active_rival(const WorldCity& place);
// A foreign city with no sound status is made a rival.
CityRelation get_city_relation(WorldCity& place);
CityRelation get_city_relation(const WorldCity& place);

bool world_city_trades_good(const WorldCity& place, int good);
bool city_in_buy_list(const WorldCity& place, int good);
bool city_in_sell_list(const WorldCity& place, int good);
bool city_produces(const WorldCity& place, int good);
void compact_city_goods_lists(WorldCity& place);

// The image id that shows it on the world map.
int world_city_picture(const WorldCity& place);
// The sentence of TextGroup::CityMoods that describes it.
int city_mood_text(const WorldCity& place);

void add_city_favour(WorldCity& place, int change);
void drift_city_favour(WorldCity& place);

int get_city_army_strength(const WorldCity& place);
int city_army_available(const WorldCity& place);  // what it attacks with
int city_army_spare(const WorldCity& place);      // what it would lend
int city_army_committed(const WorldCity& place);
int city_army_total(const WorldCity& place);
int city_army_target(const WorldCity& place);  // what its army grows to
void send_city_troops_on_mission(WorldCity& place, int soldiers);
void lose_city_troops_on_mission(WorldCity& place, int soldiers);
void return_city_troops_from_mission(WorldCity& place, int soldiers);
void lend_city_troops(WorldCity& place, int soldiers);
void lose_lent_troops(WorldCity& place, int soldiers);
void return_lent_troops(WorldCity& place, int soldiers);
void lose_city_troops(WorldCity& place, int soldiers);
void lend_troops_for_a_year(WorldCity& place);

// The record that the editor places.
void make_default_foreign_city(WorldCity& place);
void reset_world_city(WorldCity& place);
void reset_world_cities();

}  // namespace orvo
