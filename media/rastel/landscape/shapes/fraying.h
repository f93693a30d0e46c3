#pragma once

#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/grid.h"
#include "media/rastel/landscape/texture_table.h"

// Breaks up the straight stretches of a border, so that it does not follow the grid.
namespace qv {

// Turns cells along the straight edges of the land into sea.
void fray_island(const Mask& land, ShiftRegisterRandom& random);

// Adds quads along the straight edges of a water mask, at this height and with these textures.
void fray_shoreline(Landscape& landscape, std::uint32_t seed, const Mask& water, int height, TextureRange textures);

}  // namespace qv
