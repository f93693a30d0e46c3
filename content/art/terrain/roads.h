#pragma once

#include "content/art/modeller/grounds.h"

namespace art {

// What roads are made of, from the poorest quarter to the finest.
Ground dirt_surface(int seed);
Ground gravel_surface(int seed);
Ground paved_surface();

}  // namespace art
