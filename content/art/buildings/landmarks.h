#pragma once

#include "content/art/buildings/site.h"

// Buildings that also appear in the big pictures.
namespace art {

// `level` runs from 0, a hut, to 6, a town house.
Site common_house(int level, int variant);
Site theatre();

}  // namespace art
