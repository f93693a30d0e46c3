#pragma once

#include <cstdint>

namespace orvo {

// The action states of rabble, hoplites and horsemen.
enum SoldierAction : std::uint8_t {
    SOLDIER_ROUTED = 3,
    SOLDIER_DYING = 4,
    SOLDIER_FIGHTING = 5,
    SOLDIER_AT_REST = 6,
    SOLDIER_GOING_TO_FORT = 7,
    SOLDIER_GOING_HOME = 8,
    SOLDIER_GOING_TO_PLACE = 9,
    SOLDIER_HOLDING = 10,
    SOLDIER_SKIRMISHING = 11,
    SOLDIER_ENGAGING = 12,
    SOLDIER_MARCHING_OUT = 13,
    SOLDIER_REJOINING = 14,
    SOLDIER_ABROAD = 15,
    SOLDIER_CHARGING = 16,
    SOLDIER_ATTACKING = 17,
    SOLDIER_FALLING_BACK = 18,
};

// The action states of invading archers, infantry and horsemen.
enum InvaderAction : std::uint8_t {
    INVADER_LEAVING = 3,
    INVADER_DYING = 4,
    INVADER_FIGHTING = 5,
    INVADER_SHOOTING = 6,
    INVADER_REGROUPING = 7,
    INVADER_IDLE = 8,
    INVADER_MARCHING = 9,
    INVADER_ENGAGING = 10,
    INVADER_BREAKING_OFF = 11,
    INVADER_HOLDING = 12,
    INVADER_ATTACKING = 13,
};

// The blow of a horseman who rides into someone at the charge.
void horseman_charge_hit(int horseman, int victim);

}  // namespace orvo
