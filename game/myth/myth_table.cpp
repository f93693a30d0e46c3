#include "game/myth/myth_table.h"

#include <algorithm>
#include <array>

#include "game/myth/gods/god_traits.h"
#include "game/myth/heroes/hero.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kNone = -1;
constexpr int kSpriteSlotsPerSide = 4;

constexpr MythSlotTable empty_table() {
    MythSlotTable table{};
    table.position.fill(kNone);
    table.position_value.fill(kNone);
    table.extra_monster = kNone;
    return table;
}

constexpr Slots<Hero, kScenarioMonsterKinds> kMonsterSlayers{{HERO_HERCULES, HERO_PERSEUS, HERO_HERCULES, HERO_ODYSSEUS,
                                                              HERO_THESEUS, HERO_PERSEUS, HERO_THESEUS, HERO_JASON,
                                                              HERO_JASON, HERO_ACHILLES, HERO_ODYSSEUS, HERO_ACHILLES}};

int god_or_none(int value) { return gods.holds(value) ? value : kNone; }
int monster_or_none(int value) { return kMonsterSlayers.holds(value) ? value : kNone; }

bool is_active_friendly_position(int position) {
    return position >= kFirstFriendlyPosition && position < kFirstFriendlyPosition + kActiveFriendlyPositions;
}

// The first index below `count` for which `lookup` gives the value.
int index_of(int value, int count, int (*lookup)(int)) {
    for (int index = 0; index < count && value != kNone; ++index) {
        if (lookup(index) == value) return index;
    }
    return kNone;
}

using SlotHolders = std::array<int, kSpriteSlotsPerSide>;

// Who holds each sprite slot of a side. Of two gods who claim one, the first keeps it, unless only the second has a
// sanctuary.
SlotHolders settle_slot_claims(int first_position, int positions) {
    SlotHolders holders{kNone, kNone, kNone, kNone};
    for (int position = first_position; position < first_position + positions; ++position) {
        const int god = myth_position_value(position);
        if (god == kNone || gods[god].image_slot < 0 || gods[god].image_slot >= kSpriteSlotsPerSide) continue;
        int& holder = holders[gods[god].image_slot];
        if (holder == kNone) {
            holder = god;
        } else if (!gods[god].hostile && god_sanctuary_building(god) && !god_sanctuary_building(holder)) {
            gods[holder].image_slot = kNone;
            holder = god;
        } else {
            gods[god].image_slot = kNone;
        }
    }
    return holders;
}

}  // namespace

MythSlotTable myth_table = empty_table();

void myth_table_init() { myth_table = empty_table(); }

void myth_table_clear() {
    myth_table.position.fill(kNone);
    myth_table.position_value.fill(kNone);
    myth_table.extra_monster = kNone;
}

void myth_apply_to_gods() {
    myth_table.extra_monster = monster_or_none(myth_table.extra_monster);
    for (GodState& god : gods) god.active = GOD_ABSENT;
    for (int position = 0; position < kMythPositions; ++position) {
        const int god = myth_table.position[position] = myth_position_value(position);
        if (god == kNone) continue;
        gods[god].hostile = myth_position_group(position);
        gods[god].active = myth_position_active(position);
        gods[god].may_woo = myth_position_flag(position);
    }
}

void number_myth_records() {
    for (int god = 0; god < GOD_COUNT; ++god) gods[god].god = god;
    for (int kind = 0; kind < MONSTER_COUNT; ++kind) monsters[kind].kind = kind;
    for (int hero = 0; hero < HERO_COUNT; ++hero) heroes[hero].kind = hero;
}

int myth_position_value(int position) {
    return myth_table.position.holds(position) ? god_or_none(myth_table.position[position]) : kNone;
}

int myth_find_position(int god) { return index_of(god, kMythPositions, myth_position_value); }

int myth_role_monster(int role) {
    if (role < 0 || role >= kMonsterRoles) return kNone;
    if (role < kExtraMonsterRole) return god_monster_kind(myth_position_value(role));
    if (role == kExtraMonsterRole) return monster_or_none(myth_table.extra_monster);
    return god_invader_kind(myth_position_value(kFirstFriendlyPosition + role - kFirstInvaderRole));
}

int myth_role_hero(int role) { return role < kHeroRoles ? monster_hero_kind(myth_role_monster(role)) : kNone; }
int monster_role_of(int kind) { return index_of(kind, kMonsterRoles, myth_role_monster); }
int myth_find_hero_role(int hero) { return index_of(hero, kHeroRoles, myth_role_hero); }
int god_monster_kind(int god) { return god_traits(god).monster; }
int god_invader_kind(int god) { return god_traits(god).lends_monster ? god_monster_kind(god) : kNone; }
int monster_hero_kind(int kind) { return kMonsterSlayers.holds(kind) ? kMonsterSlayers[kind] : HERO_NONE; }

bool myth_is_hostile_god(int god) { return myth_position_group(myth_find_position(god)) == 1; }
bool myth_is_friendly_god(int god) { return myth_find_position(god) >= kFirstFriendlyPosition; }
bool myth_is_invader_role(int kind) { return monster_role_of(kind) >= kFirstInvaderRole; }
bool myth_is_extra_role(int kind) { return monster_role_of(kind) == kExtraMonsterRole; }

bool myth_is_quest_role(int kind) {
    const int role = monster_role_of(kind);
    return role != kNone && role < kExtraMonsterRole;
}

int myth_position_active(int position) {
    if (!myth_table.position.holds(position)) return GOD_ABSENT;
    return position < kActiveHostilePositions || is_active_friendly_position(position) ? GOD_ACTIVE : GOD_PASSIVE;
}

int myth_position_group(int position) {
    if (!myth_table.position.holds(position)) return 2;
    return position < kFirstFriendlyPosition ? 1 : 0;
}

bool myth_position_flag(int position) {
    return is_active_friendly_position(position) && myth_table.position_flag[position];
}

void myth_set_position(int god, int position) {
    for (std::int32_t& holder : myth_table.position) {
        if (holder == god) holder = kNone;
    }
    myth_table.position[position] = god;
    if (!myth_extra_monster_valid(myth_table.extra_monster)) myth_table.extra_monster = kNone;
    myth_apply_to_gods();
}

void myth_set_extra_monster(int kind) { myth_table.extra_monster = kind; }

bool myth_extra_monster_valid(int kind) {
    for (int role = 0; role < kMonsterRoles; ++role) {
        if (role != kExtraMonsterRole && myth_role_monster(role) == kind) return false;
    }
    return monster_or_none(kind) != kNone;
}

void myth_toggle_flag(int position) { myth_table.position_flag[position] = !myth_table.position_flag[position]; }

void myth_clamp_sanctuary_limit() {
    myth_table.sanctuary_limit = std::min<int>(myth_table.sanctuary_limit, kMaxSanctuaries);
}

StatueSprite friendly_god_sprite(int god) {
    const int position = myth_find_position(god);
    const int slot =
        SLOT_FIRST_STATUE + (is_active_friendly_position(position) ? position - kFirstFriendlyPosition : 0);
    return {slot, image_group_in_slot(slot, ImageGroup::GodColossus)};
}

std::optional<int> god_display_slot(int god) {
    const bool hostile = gods[god].hostile;
    const int first_position = hostile ? 0 : kFirstFriendlyPosition;
    const int positions = hostile ? kActiveHostilePositions : kActiveFriendlyPositions;
    const SlotHolders holders = settle_slot_claims(first_position, positions);
    const int position = myth_find_position(god);
    if (position < first_position || position >= first_position + positions) return std::nullopt;

    for (int slot = 0; slot < kSpriteSlotsPerSide; ++slot) {
        if (holders[slot] != kNone && holders[slot] != god) continue;
        gods[god].image_slot = slot;
        return SLOT_FIRST_GOD + (hostile ? 0 : kSpriteSlotsPerSide) + slot;
    }
    return std::nullopt;
}

}  // namespace orvo
