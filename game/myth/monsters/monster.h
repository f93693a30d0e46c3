#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/shell/base/geometry.h"
#include "game/shell/base/image_groups.h"
#include "game/shell/base/slots.h"

namespace orvo {

enum MonsterKind : std::int32_t {
    MONSTER_NONE = -1,
    MONSTER_HYDRA,
    MONSTER_KRAKEN,
    MONSTER_CERBERUS,
    MONSTER_CYCLOPS,
    MONSTER_MINOTAUR,
    MONSTER_MEDUSA,
    MONSTER_BOAR,
    MONSTER_DRAGON,
    MONSTER_TALOS,
    MONSTER_HECTOR,
    MONSTER_SCYLLA,
    MONSTER_MAENADS,
    MONSTER_HARPIES,
    MONSTER_SATYR,
    MONSTER_COUNT
};

// The kinds that a scenario can send, each with a row in the behaviour file.
constexpr int kScenarioMonsterKinds = MONSTER_HARPIES;
constexpr int kMaxExtraMonsters = 4;

struct MonsterState {
    std::int32_t kind;
    std::int32_t figure;
    std::int32_t event;  // the scenario event that called it, -1 none
    std::int32_t extra_count;
    Slots<std::int32_t, kMaxExtraMonsters> extra_figures;  // further figures of the same kind
};
static_assert(sizeof(MonsterState) == 32);
static_assert(offsetof(MonsterState, event) == 8 && offsetof(MonsterState, extra_figures) == 16);

extern Slots<MonsterState, MONSTER_COUNT> monsters;

// No figures and no events.
void reset_monsters();

// Reads the behaviour file of the current difficulty.
bool load_monster_behaviour();

// Drops dead figures from the record and returns its main figure, or its n-th further one; 0 when there is none.
int monster_validate(int kind, int n = 0);
// Makes the figure the main one of its record.
void monster_register(int kind, int figure);

// Creates the monster at a building or, with 0, at its place on the map, and returns the tile where it arrived.
std::optional<TilePos> spawn_monster(int kind, int event, int building);
void spawn_monster_and_act(int kind, int event, int action, int arrival_action);
// Takes the figure's mode and target choices from its event again; needed after a load.
void refresh_monster_params(int figure);

// The live monsters that threaten the city.
int count_active_monsters();

// Kinds that fly count as both.
bool monster_is_sea_kind(int kind);
bool monster_is_land_kind(int kind);
bool monster_flies(int kind);
bool is_sea_monster_figure(int figure);

// The sanctuary of the friendly god whom this monster serves, or 0.
int monster_god_sanctuary(int kind);

struct MonsterImages {
    ImageGroup group;
    int frames;
};

MonsterImages monster_image_group(int action);

}  // namespace orvo
