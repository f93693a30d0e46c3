#pragma once

#include "content/art/modeller/grounds.h"

namespace art {

// The height of the land at (x, y), in the map's steps of 30 pixels.
using Heights = std::function<float(float x, float y)>;

// A footprint whose ground follows `heights`: `cover` where it is gentle and bare rock where it is steep. Unlike a
// model it casts no shadow and has no outline, so neighbouring pieces join without a seam.
Sprite hillside_sprite(int tiles, const Heights& heights, const Ground& cover, int seed);

}  // namespace art
