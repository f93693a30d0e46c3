#pragma once

#include "content/art/modeller/model.h"

namespace art {

// The town of the title picture: a harbour, terraces of houses, and a temple on the rock above. The sea is at z = 0.
const Model& island_town();

// Open country: dry grass and bare rock on the steep, white sand at the water's edge.
Colour open_country(Vec3 point, Vec3 normal);

// Places in it.
constexpr Vec3 kAcropolis{-3, -3, 4.2f};
constexpr Vec3 kHarbour{8.2f, 8.2f, 0};
constexpr Vec3 kTheatreHill{-2.2f, 6.2f, 1.4f};
constexpr Vec3 kLighthouse{12.2f, 4.6f, 0};

}  // namespace art
