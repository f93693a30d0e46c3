#pragma once

#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/shapes/outline.h"

namespace qv {

// The moves of one bend: for each, 0 or 1 sideways and 0 or 1 forward.
struct MeanderPattern {
    const int* sideways;
    const int* forward;
    int length;
};

struct RiverCourse {
    Point start;
    Point forward;
    int height_limit;
    int meander;
    MeanderPattern pattern;  // the built-in one serves for an incomplete one
    bool starts_in_water;
};

// A random walk to the sea, the map's margin or an earlier bed. Every point of the path begins a quad.
// QV_CoordinateOutOfRange when no height limit lets it through.
int find_river_path(Path& path, const Landscape& land, const Mask& beds, const RiverCourse& course,
                    ShiftRegisterRandom& random);

}  // namespace qv
