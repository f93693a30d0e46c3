#pragma once

#include "media/base/random.h"
#include "media/rastel/landscape/grid.h"

namespace qv {

// A disc whose rim wanders between two radii.
struct RoundArea {
    Point centre;
    int minRadius, maxRadius, roughness;
};

int check_round_area(MapSize size, const RoundArea& area);

// Sets the cells of a checked area to 1, and leaves the others.
int mark_round_area(const Mask& mask, RandomSource& random, const RoundArea& area);

// Checks the area first, and draws its rim from a shift register with this seed.
int mark_round_area(const Mask& mask, std::uint32_t seed, const RoundArea& area);

}  // namespace qv
