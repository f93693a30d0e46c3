#pragma once

#include <cstddef>
#include <cstdint>

#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

// In the order of the sanctuary building types.
enum God : std::int32_t {
    GOD_NONE = -1,
    GOD_ORVO,
    GOD_POSEIDON,
    GOD_DEMETER,
    GOD_APOLLO,
    GOD_ARTEMIS,
    GOD_ARES,
    GOD_APHRODITE,
    GOD_HERMES,
    GOD_ATHENA,
    GOD_HEPHAISTOS,
    GOD_DIONYSUS,
    GOD_HADES,
    GOD_COUNT
};

// The values of `GodState::active`.
enum GodPresence : std::uint8_t { GOD_PASSIVE, GOD_ACTIVE, GOD_ABSENT };

struct GodState {
    std::uint8_t hostile;
    std::uint8_t active;  // a GodPresence
    std::uint8_t reserved_2[2];
    std::int32_t mood_base;
    std::int32_t sanctuary;      // the building id of its main part
    std::int32_t power_months;   // grows with each power used, falls by one a month
    std::int32_t oracle_months;  // the same for the oracle of Orvo and Apollo
    std::int32_t god;
    std::int32_t figure;
    std::int32_t leave_days;
    std::uint8_t power_pending;  // a power was asked for and is tried again every day
    std::uint8_t may_woo;        // may visit the city to ask for a sanctuary
    std::uint8_t reserved_34[2];
    std::int32_t image_slot;   // 0..3 among the sprite slots of its side, -1 none
    std::int32_t gift_left_1;  // units of a gift that no porter carried
    std::int32_t gift_left_2;
    std::uint8_t gift_pending;
    std::uint8_t reserved_49[3];
};
static_assert(sizeof(GodState) == 52);
static_assert(offsetof(GodState, sanctuary) == 8 && offsetof(GodState, figure) == 24);
static_assert(offsetof(GodState, power_pending) == 32 && offsetof(GodState, image_slot) == 36);
static_assert(offsetof(GodState, gift_pending) == 48);

extern Slots<GodState, GOD_COUNT> gods;

// The god who may use a power unasked this month, or -1.
extern std::int32_t chosen_god;

// By building type: the days for which a curse keeps its walkers at home.
extern Slots<std::uint8_t, 199> walker_ban_days;
// The entry of `walker_ban_days` that holds back the walkers of nearly every building.
constexpr int kCityWideWalkerBan = 179;

// The next god figure to be updated plays the sound of its appearing.
extern bool god_sound_pending;

// Once at start-up.
void god_records_construct();
// When a map is prepared for play. The gods keep their sides.
void god_records_reset();

// The building type of the god's sanctuary, or -1.
int god_sanctuary_type(int god);
bool is_large_sanctuary(int building);
// The god of a sanctuary building; 0 for any other building as well.
int large_sanctuary_god(int building);
// Records the monument that this part belongs to as its god's sanctuary.
void god_link_sanctuary(int building);

// The main part of the god's sanctuary, finished or not, or 0.
int god_sanctuary_building(int god);
bool god_sanctuary_complete(int god);
// The sanctuary stands and has offerings: the god's blessings on the city hold.
bool god_sanctuary_active(int god);
int count_standing_sanctuaries();
bool sanctuary_limit_reached();
bool god_wants_sanctuary(int god);
bool any_god_wants_sanctuary();

// The god's live figure, or 0.
int god_figure(int god);
// Gives the god a figure in front of its sanctuary or, when it has none, on that tile.
bool spawn_god_figure(int god, int x, int y);
// Where a god comes down who visits or attacks the city.
TilePos choose_god_arrival_tile(int god);
// The god's figure is free to be sent against an attacker.
bool god_can_intervene(int god);

constexpr int kAnyGod = 2;
// Counts the gods on the map whose `hostile` and `active` have these values; kAnyGod matches all.
int count_god_figures(int hostile_filter, int active_filter);

int god_power_threshold(int god);
int god_power_cost(int god, bool forced);
bool god_figure_busy(int god);
bool god_power_ready(int god);
// A forced power was asked for by the player: it costs more, and waits when it cannot be given now.
void god_call_power(int god, bool forced, bool skip_ready_test);
// Ares joins an army that the player has sent. Also called when one is dispatched while his help is due.
void ares_power(bool forced);

bool god_oracle_available(int god);
// False while the oracle rests. Unless `test_only`, it reveals a coming event.
bool god_oracle_consult(int god, bool by_player, bool test_only);

// Hermes pays for this request event; call hermes_request_done() when he has.
bool hermes_covers_request(int event);
void hermes_request_done();

// The units of food that 100 people eat in a month.
constexpr int food_ration_per_100() { return 25; }

// On day 5 of every month.
void god_month_pass();
// Every day; on day 5 after the monthly pass.
void god_day_step();
// Every day, after the day's other jobs.
void god_daily_countdowns();

}  // namespace orvo
