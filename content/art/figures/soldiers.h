#pragma once

#include "content/art/kit/image.h"
#include "content/art/modeller/animals.h"
#include "content/art/modeller/puppet.h"

// The city's soldiers, who also appear on the military screens.
namespace art {

constexpr Colour kCityBlue = rgb(0x2878D0);

Costume spearman(Colour colour = kCityBlue, Colour cloth = kWhitewash);
Costume city_slinger();
Costume city_knight();
Model rider(const Costume& costume, Pose pose, const Gait& gait);

Colour company_colour(int company);
// A waving flag, 18 x 14, with a disc on it.
Image pennant(Colour colour, float phase, Colour device);

}  // namespace art
