#pragma once

#include "content/art/modeller/model.h"

// Every boat is one hull with more or less on it. It floats at z = 0 with +y ahead.
namespace art {

struct ShipPlan {
    float half_length;
    float half_beam;
    Colour hull = kDarkTimber;
    Colour sail = kWhitewash;  // of its stripes
    float mast = 0;            // height; none when 0
    int oars = 0;              // on each side
    bool ram = false;
    bool shields = false;
};

// `phase`, from 0 to 1, is one stroke of the oars.
Model ship(const ShipPlan& plan, float phase = 0, bool under_way = true);

constexpr ShipPlan galley(Colour sail, Colour hull = kDarkTimber) { return {1.05f, 0.22f, hull, sail, 1.3f, 9, true}; }

}  // namespace art
