#pragma once

#include "content/art/modeller/sprites.h"

// The floors that terrain, yards and squares share. Each meets itself at the tile's edges, whatever the seeds.
namespace art {

// Between -0.5 and 0.5. The same along every tile edge, and different inside for each seed.
float tile_grain(float x, float y, int fineness, int seed);
// Between -0.5 and 0.5: specks about the size of a pixel, too fine to show a seam.
float speckle(float x, float y, int seed);
// About 0 on calm water and up to 1 on a crest; `phase`, from 0 to 1, is one round of the waves.
float ripples(float x, float y, float phase);

// The open land of the map: dry grass over ochre earth.
Ground open_land(int seed = 0);
Ground lawn(int seed = 0);
Ground trodden_earth(int seed = 0);
// Square flags, `per_tile` to a tile's side.
Ground paving(Colour colour = kLimestone, int per_tile = 3);

// A floor that frays into open land at the rim of a footprint.
Ground yard(int tiles, Ground floor = trodden_earth());

// `inner` on the plot, `outer` elsewhere.
Ground with_patch(Ground outer, Plot plot, Ground inner);

}  // namespace art
