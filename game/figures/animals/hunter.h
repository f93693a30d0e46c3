#pragma once

#include <cstdint>

#include "game/shell/base/geometry.h"

namespace orvo {

enum HunterAction : std::uint8_t {
    HUNTER_SEARCHING = 6,
    HUNTER_STALKING = 7,
    HUNTER_BUTCHERING = 8,
    HUNTER_GOING_TO_CARCASS = 9,
    HUNTER_CARRYING = 10,
    HUNTER_GOING_HOME = 11,
    HUNTER_IN_LODGE = 12,
    HUNTER_ATTACKING = 13,
    HUNTER_GIFT_BUTCHERING = 16,
    HUNTER_GIFT_CARRYING = 17,
    HUNTER_AT_BAY = 18,
};

struct Figure;

// A hunter, or a god who hunts, has come up to the boar: it stands still and faces them while the blow falls.
void hold_boar(Figure& boar, const Figure& hunter);

// The nearest boar within `limit` steps that no other lodge than the current figure's has claimed, or 0.
int hunter_find_prey(TilePos from, int limit);

}  // namespace orvo
