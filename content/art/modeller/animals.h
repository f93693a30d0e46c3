#pragma once

#include "content/art/modeller/model.h"

// Every four-legged animal is one jointed body. It stands on the origin with +y ahead, like the puppet.
namespace art {

enum class Species { Horse, Donkey, Ox, Sheep, Goat, Boar, Wolf };

struct Gait {
    float phase = 0;   // of the stride, from 0 to 1
    float stride = 0;  // 0 standing, 1 walking, 2 running
    float graze = 0;   // 0 head up, 1 muzzle on the ground
    float fall = 0;    // 0 upright, 1 on its side
};

Model animal(Species species, const Gait& gait = {});
Model animal(Species species, const Gait& gait, Colour coat);

// Where a rider or a pack sits.
float back_height(Species species);

}  // namespace art
