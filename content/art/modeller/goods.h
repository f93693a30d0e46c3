#pragma once

#include "content/art/modeller/model.h"
#include "game/economy/goods.h"

namespace art {

// A round shield facing +y, and a spear along z, each held at its origin.
Model shield(Colour blazon = kCrimson);
Model spear();

// One lot of a good, about 0.3 across, as it lies in a store or on a cart.
Model lot_of(orvo::GoodType good);

// `count` lots side by side and on top of each other, up to 8.
Model pile_of(orvo::GoodType good, int count);

}  // namespace art
