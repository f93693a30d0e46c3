#pragma once

#include <cstdint>

#include "game/shell/base/geometry.h"

namespace orvo {

enum class PriestAction : std::uint8_t {
    Dying = 4,
    Fighting = 5,
    Waiting = 6,
    ToAnimal = 7,
    ToStorage = 8,
    TakingAnimal = 9,
    CarryingAnimal = 10,
    LeadingCart = 11,
    AtAltar = 12,
};

// The months for which an offering keeps a sanctuary active.
constexpr int kLevelAfterOffering = 24;

// A priest of the sanctuary, who will look for something to offer. False when no figure is to be had.
bool create_priest(int sanctuary, TilePos door);

}  // namespace orvo
