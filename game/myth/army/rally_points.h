#pragma once

#include <cstdint>

#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

struct RallyPoint {
    std::int32_t x;
    std::int32_t y;
};

constexpr int kRallyPointsPerSet = 16;

// For each land invasion point the tile half way to the palace. Saved whole.
using RallyPoints = Slots<Slots<RallyPoint, kRallyPointsPerSet>, 2>;
static_assert(sizeof(RallyPoints) == 256);

extern RallyPoints rally_points;

// Set when a building comes or goes, and after a load.
extern bool rally_points_stale;

void update_rally_points();
void compute_rally_point(TilePos invasion_point, TilePos palace, int index, int set);

// The middle tile of the way back from `target` through the distances of the last route search; 0 without one.
int route_midpoint(int directions, TilePos start, TilePos target);

// The index of the tile that the figure's route reaches in so many steps; 0 at or without a route's end.
int tile_ahead_on_route(int figure, int steps);

}  // namespace orvo
