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
// The game hangs a standard's banner nine pixels from the left of its pole's image, on top of it, and sets the emblem
// on the banner a pixel further left. So the pole stands nine pixels in, the banner carries the staff on up its left
// edge, and the emblem is painted about the same line: the three read as one standard.
constexpr int kStaffColumn = 9;
constexpr float kEmblemStaffLine = kStaffColumn + 2;  // from the emblem's left, the middle of the two-pixel staff

// A waving flag, 18 x 14, with a disc on it.
Image pennant(Colour colour, float phase, Colour device);

}  // namespace art
