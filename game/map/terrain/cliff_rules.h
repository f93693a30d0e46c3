#pragma once

#include <cstdint>

#include "game/map/grids.h"

namespace orvo {

// A cliff is the low tile at the foot of higher ground. Its shape says where and by how much that ground rises.
enum class CliffShape : std::uint8_t {
    None,
    StepLeft,  // one step along a side, and two at one end of it
    StepRight,
    Tall,  // two steps
    TallCorner,
    TallNook,
    Low,  // one step
    Corner,
    Nook,
    Ramp,
    // What the last four become when they are eased over two tiles.
    Slope,
    SlopeEndA,  // the slope goes on to the left of one who looks down it, and ends on the right
    SlopeEndB,
    LoneSlope,
    SlopeCorner,
    SlopeNook,
    LongRamp,
};

struct Cliff {
    CliffShape shape = CliffShape::None;
    // Quarter turns clockwise from the shape's first position: high ground to the south, at the south-east corner, or
    // around the north-west one.
    std::uint8_t turns = 0;

    friend constexpr bool operator==(Cliff, Cliff) = default;

    // 0, 2, 4 or 6: the way down a straight cliff. A corner or a nook has one too, which tells its four turns apart.
    int direction() const;
    TerrainFlags flags() const;
};

// The cliff that a tile makes with its neighbours. A tile in a pit that no picture shows is raised out of it first.
Cliff match_cliff_rules(int tile);

}  // namespace orvo
