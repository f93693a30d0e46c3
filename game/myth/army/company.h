#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kCompanyCount = 100;
constexpr int kCompanySize = 8;

// A run of company slots, both ends included.
struct CompanyRange {
    int first;
    int last;

    constexpr bool holds(int id) const { return id >= first && id <= last; }
    constexpr int size() const { return last - first + 1; }
};

constexpr CompanyRange kAllCompanies{1, 99};
constexpr CompanyRange kPlayerCompanies{1, 20};
constexpr CompanyRange kAlliedCompanies{21, 30};
constexpr CompanyRange kGuardianCompanies{31, 34};
constexpr CompanyRange kArtemisGuardians{31, 32};
constexpr CompanyRange kAresGuardians{33, 34};
constexpr CompanyRange kFriendlyCompanies{1, 34};
constexpr CompanyRange kEnemyCompanies{35, 98};  // invaders and animal packs

constexpr int kNoArmy = -1;       // in `army_event` and `lent_to_army`
constexpr int kCombatPasses = 6;  // how long a blow or a shot keeps a combat timer running
constexpr int kMaxMorale = 100;
constexpr int kLowMorale = 20;
constexpr int kVeryLowMorale = 10;

// Where the eight members stand; formations.h has the offsets. North is towards smaller y.
enum Formation : std::int16_t {
    FORMATION_CLUSTER,
    FORMATION_RANKS_NORTH,
    FORMATION_RANKS_EAST,
    FORMATION_MOVING_CLUSTER,  // faces the way it last moved
    FORMATION_ENGAGED,
    FORMATION_ONE_TILE,
    FORMATION_DRUM_MARCH,
    FORMATION_DEN,
    FORMATION_FROM_FACING,  // asks create_enemy_company for the ranks that match the direction
    FORMATION_OPEN_CLUSTER,
    FORMATION_HORN_MARCH,
    FORMATION_BLOCK,
    FORMATION_WEDGE_EAST,
    FORMATION_WEDGE_NORTH,
    FORMATION_WEDGE_WEST,
    FORMATION_WEDGE_SOUTH,
    FORMATION_RANKS_WEST,
    FORMATION_RANKS_SOUTH,
    FORMATION_COUNT,
};

// The player picks it with the panel's three formation buttons; for invaders it is their mood.
enum AttackMode : std::uint8_t {
    ATTACK_MODE_HOLD,     // square; invaders waver
    ATTACK_MODE_FIGHT,    // line; invaders fight
    ATTACK_MODE_SPECIAL,  // the soldier kind's own tactic; invaders charge
};

enum PackKind : std::uint8_t { PACK_NONE, PACK_WOLVES, PACK_BOARS };

// Up to eight soldiers, or wild animals, who move and fight together. Saved whole.
struct Company {
    std::uint8_t in_use;
    std::uint8_t friendly;    // the player's, an ally's or a sanctuary's
    std::uint8_t name_index;  // also picks the banner
    std::uint8_t at_home;     // all its soldiers are indoors
    std::int16_t soldier_type;
    std::int16_t home_building;  // the monument part that musters it; -1 for an allied army
    Slots<std::int16_t, kCompanySize> members;
    std::uint8_t reserved_24[16];
    std::uint8_t member_count;
    std::uint8_t target_size;
    Formation formation;
    std::int16_t morale;
    std::int16_t pos_x, pos_y;
    std::int16_t ordered_x, ordered_y;  // friendly companies: where the standard stands
    std::int16_t home_x, home_y;        // the palace entry, the invaders' arrival tile or the pack's den
    std::int16_t target_x, target_y;    // invaders: where the soldiers head; packs: the den
    std::int16_t target_building;
    std::int16_t standard;     // the standard bearer's figure
    std::uint8_t player_side;  // raised by the player's levy
    std::uint8_t arrived;
    std::int16_t target_preference;  // invaders: the row of building types that they go for
    std::int16_t reserved_70;
    std::int16_t arrival_value;  // allies and guardians: the enemy kind whose dress they share
    std::int16_t damage_sum;
    std::int16_t health_sum;
    std::int16_t pass_count;     // invaders: company passes since they arrived; packs: the alarm timer
    std::int16_t engaged_timer;  // runs while members fight hand to hand
    std::int16_t march_timer;
    std::int16_t rally_timer;
    std::int16_t pause_timer;
    std::int16_t invasion_rank;  // its place among the companies of its invasion
    std::int16_t all_arrived;
    std::int16_t halt_timer;      // runs while members shoot
    std::int16_t follow_timer;    // runs after a missile struck home
    std::int16_t follow_company;  // the company at the other end of that missile
    Formation saved_formation;
    std::int16_t move_lock;    // orders are refused while it runs
    std::uint8_t withdrawing;  // passes spent at low morale; invaders leave once it is set
    std::uint8_t available;    // picked to be sent abroad
    std::uint8_t no_palace_count;
    PackKind pack_kind;
    std::uint8_t enemy_kind;
    std::uint8_t formation_variant;  // the direction that the ranks face: 0, 2, 4 or 6
    std::int16_t last_x, last_y;
    std::uint8_t facing_hold;
    std::uint8_t facing;  // the direction in which it entered the map
    std::uint8_t reserved_114;
    std::uint8_t recalled;  // passes spent at very low morale; for invaders also the order to go home
    std::uint8_t pack_byte;
    std::uint8_t decision_timer;  // invaders: passes until the mood is decided again; packs: the refill timer
    std::uint8_t direction;       // packs: away from what alarmed them
    std::uint8_t line_formation;  // the ranks face east or west
    std::int16_t army_event;      // invaders and allies: the scenario event that brought them
    std::uint8_t reserved_122[4];
    std::int16_t move_counter;
    std::int16_t attack_counter;
    std::int16_t lent_to_army;  // the scenario event that it was sent abroad for
    std::int32_t transport;
    std::int16_t army_serial;  // shared by the companies of one landing
    std::int16_t reserved_138;
    std::int32_t target_company;  // the enemy company that the player sent it against; none below 1
    std::uint8_t in_field;
    AttackMode attack_mode;
    std::uint8_t selected;
    std::uint8_t commandable;    // cleared by a rout
    std::int32_t arriving_army;  // allies and guardians: morale is frozen and the city's counts leave it out
    std::uint8_t dispatched;     // an allied company that has been called home
    std::uint8_t reserved_153[3];

    TilePos position() const { return {pos_x, pos_y}; }
    TilePos ordered_tile() const { return {ordered_x, ordered_y}; }
    TilePos home_tile() const { return {home_x, home_y}; }
    TilePos target_tile() const { return {target_x, target_y}; }
    void set_position(TilePos tile) { store(tile, pos_x, pos_y); }
    void set_ordered_tile(TilePos tile) { store(tile, ordered_x, ordered_y); }
    void set_home_tile(TilePos tile) { store(tile, home_x, home_y); }
    void set_target_tile(TilePos tile) { store(tile, target_x, target_y); }

    bool is_pack() const { return pack_kind != PACK_NONE; }
    bool is_invader() const { return !player_side && !is_pack() && !arriving_army; }
    bool is_allied_army() const { return arriving_army && army_event != kNoArmy; }
    bool is_lent() const { return lent_to_army >= 0; }

    // Once a pass; with no foe left they stop at once.
    void count_down_combat_timers(bool foes_left) {
        for (std::int16_t* timer : {&engaged_timer, &halt_timer, &follow_timer}) {
            *timer = foes_left && *timer > 0 ? *timer - 1 : 0;
        }
    }

private:
    static void store(TilePos tile, std::int16_t& x, std::int16_t& y) {
        x = static_cast<std::int16_t>(tile.x);
        y = static_cast<std::int16_t>(tile.y);
    }
};

static_assert(sizeof(Company) == 156);
static_assert(offsetof(Company, member_count) == 40 && offsetof(Company, morale) == 44);
static_assert(offsetof(Company, target_x) == 58 && offsetof(Company, standard) == 64);
static_assert(offsetof(Company, pass_count) == 78 && offsetof(Company, halt_timer) == 92);
static_assert(offsetof(Company, move_lock) == 100 && offsetof(Company, pack_kind) == 105);
static_assert(offsetof(Company, recalled) == 115 && offsetof(Company, army_event) == 120);
static_assert(offsetof(Company, lent_to_army) == 130 && offsetof(Company, army_serial) == 136);
static_assert(offsetof(Company, in_field) == 144 && offsetof(Company, dispatched) == 152);

extern Slots<Company, kCompanyCount> companies;

// Saved. Numbers the landings and arrivals of armies, 1 to 32000.
extern std::int16_t army_serial;
int next_army_serial();

// Both give the new company's id, or 0 when their slots are all taken.
int create_player_company(int home_building, int soldier_type);
int create_enemy_company(int soldier_type, Formation formation, int direction, TilePos spawn);

void reset_companies();
void disband_company(int company);

// The first member that is not dying, or 0.
int company_first_live_member(int company);
// The figure that this one's company follows; the figure itself when it has no company or is a wild animal.
int figure_company_leader(int figure);
bool is_company_leader(int figure);
bool soldier_obeys_orders(int figure);
bool company_has_marching_member(int company);
bool company_in_combat(int company);
// False for a routed company and for an allied one that has been called home.
bool company_is_commandable(int company);

// The origin of the home building, or the home tile of a company that has none.
TilePos company_fort_tile(const Company& company);
bool company_standard_at_fort(int standard_figure);
// True unless a standard other than this one stands on the tile.
bool tile_free_of_standards(int tile, int own_standard);
// The tile index of the first invading company of a landing, or 0.
int company_tile_of_group(int serial);

// The world city that an invading or allied company comes from, or -1.
int company_army_city(int company);

void company_add_morale(int company, int delta);
// One of its soldiers has fallen.
void company_morale_loss(int company);

}  // namespace orvo
