#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/shell/base/image_groups.h"
#include "game/shell/base/slots.h"

namespace orvo {

// Positions 0..11 hold the hostile gods and 12..23 the friendly ones; only the first few of each half are active.
constexpr int kMythPositions = 24;
constexpr int kActiveHostilePositions = 4;
constexpr int kFirstFriendlyPosition = 12;
constexpr int kActiveFriendlyPositions = 6;

// Monster roles 0 and 1 belong to the first two hostile gods and 2 is the extra monster. Those from 3 on belong to the
// active friendly gods and fight for the city. Hero role n answers monster role n.
constexpr int kExtraMonsterRole = 2;
constexpr int kFirstInvaderRole = 3;
constexpr int kMonsterRoles = 9;
constexpr int kHeroRoles = 3;

constexpr int kMaxSanctuaries = 4;

// Which gods take part in a scenario, and on whose side.
struct MythSlotTable {
    Slots<std::int32_t, kMythPositions> position;        // a god, or -1
    std::int32_t extra_monster;                          // a monster kind, or -1
    Slots<std::int32_t, kMythPositions> position_value;  // carried along with the table
    Slots<std::uint8_t, kMythPositions> position_flag;   // the friendly god may ask for a sanctuary
    std::uint8_t sanctuary_limit;
    std::uint8_t reserved_221[3];
};
static_assert(sizeof(MythSlotTable) == 224);
static_assert(offsetof(MythSlotTable, extra_monster) == 96 && offsetof(MythSlotTable, position_value) == 100);
static_assert(offsetof(MythSlotTable, position_flag) == 196 && offsetof(MythSlotTable, sanctuary_limit) == 220);

extern MythSlotTable myth_table;

void myth_table_init();
// Empties the positions and the extra monster; the flags and the limit stay.
void myth_table_clear();
// Gives every god record its side. Call it whenever the table was read from a file: it drops values out of range.
void myth_apply_to_gods();
// Writes each god, monster and hero record's own index into it; needed after a load.
void number_myth_records();

// All of these answer -1 for "none".
int myth_position_value(int position);
int myth_find_position(int god);
int myth_role_monster(int role);
int myth_role_hero(int role);
int monster_role_of(int kind);
int myth_find_hero_role(int hero);
int god_monster_kind(int god);
int god_invader_kind(int god);  // the monster that a friendly god lends to the city
int monster_hero_kind(int kind);

bool myth_is_hostile_god(int god);
bool myth_is_friendly_god(int god);
bool myth_is_invader_role(int kind);
bool myth_is_quest_role(int kind);
bool myth_is_extra_role(int kind);

// 1 active, 0 not, 2 no such position.
int myth_position_active(int position);
// 1 hostile, 0 friendly, 2 no such position.
int myth_position_group(int position);
bool myth_position_flag(int position);

// The editor's changes.
void myth_set_position(int god, int position);
void myth_set_extra_monster(int kind);
bool myth_extra_monster_valid(int kind);
void myth_toggle_flag(int position);
void myth_clamp_sanctuary_limit();

struct StatueSprite {
    int slot;
    ImageGroup group;
};

// Where the statues of a god are loaded: each active friendly god has a sprite slot of its own.
StatueSprite friendly_god_sprite(int god);
// Loads them there and gives their group.
ImageGroup god_sprite_group(int god);

// Claims one of the four sprite slots of the god's side for its figure; nothing when all are taken.
std::optional<int> god_display_slot(int god);

}  // namespace orvo
