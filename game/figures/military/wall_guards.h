#pragma once

#include <cstdint>

#include "game/shell/base/geometry.h"

namespace orvo {

enum WallGuardAction : std::uint8_t {
    WALL_GUARD_AT_POST = 6,
    WALL_GUARD_PATROLLING = 7,
    WALL_GUARD_SHOOTING = 8,
    WALL_GUARD_RETURNING = 9,
    WALL_GUARD_LOOKING_OUT = 10,
    WALL_GUARD_GOING_TO_TOWER = 11,
};

enum BallistaAction : std::uint8_t { BALLISTA_IDLE = 6, BALLISTA_FIRING = 7 };

// After walls have fallen: puts each guard who lost his footing on the wall beside him, or back into his tower.
void relocate_wall_guards();

// Removes the guards on and next to the tile.
void remove_wall_guards_near(TilePos tile);

}  // namespace orvo
