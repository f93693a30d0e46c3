#pragma once

#include <cstdint>
#include <optional>

#include "game/shell/base/geometry.h"

namespace orvo {

enum class WildKind { Wolf, Boar };

enum WolfAction : std::uint8_t {
    WOLF_WAKING = 6,
    WOLF_ROAMING = 7,
    WOLF_CHASING = 11,
    WOLF_HUNTING = 13,
    WOLF_FLEEING = 15,
    WOLF_RESTING = 16,
    WOLF_LINGERING = 17,
    WOLF_HIDDEN = 19,
};

enum BoarAction : std::uint8_t {
    BOAR_ROAMING = 7,
    BOAR_KILLED = 10,
    BOAR_CHARGING = 11,
    BOAR_ALERT = 12,
    BOAR_FLEEING = 14,
    BOAR_WARY = 15,
    BOAR_RESTING = 16,
    BOAR_GRAZING = 17,
    BOAR_HELD = 18,
    BOAR_GORING = 22,
};

bool is_boar(int figure_type);
bool is_boar_or_wolf(int figure_type);

// Whether such an animal may stand on ground with these terrain flags.
bool terrain_flags_compatible(std::uint32_t terrain, WildKind kind);
// The same for a tile; false outside the map.
bool tile_suits_animal(TilePos tile, WildKind kind);

// The first free tile by a den that can be reached from `from`, trying the den's offsets from `start` on.
std::optional<TilePos> animal_free_tile_near(TilePos den, int start, TilePos from, WildKind kind);

// The neighbouring tile to flee to.
std::optional<TilePos> animal_flee_step(TilePos animal, TilePos threat);

// For the editor: every den of the scenario lies on ground that suits its animals.
bool scenario_animal_points_valid();

// A herder has spotted the wolf.
void wolf_take_fright(int wolf);

// Draws a number from `a` to `b`, both included.
int random_in_range(int a, int b);

}  // namespace orvo
