#pragma once

#include "media/rastel/landscape/shapes/outline.h"
#include "media/rastel/landscape/shapes/round_area.h"

namespace qv {

// Decides which cells are land, traces the coast, and makes the rest of the landscape flat and bare. `land` comes
// cleared; it becomes the preset mask if there is one, and else the round area.
int shape_island(Landscape& landscape, const Mask& land, Outline& coast, const std::uint16_t* presetMask,
                 std::uint32_t seed, const RoundArea& area);

}  // namespace qv
