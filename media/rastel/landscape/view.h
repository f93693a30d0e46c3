#pragma once

#include "media/rastel/landscape/grid.h"

namespace qv {

// The points that the drawing of a screen rectangle looks at; empty when they miss the map.
Rect points_under(const Landscape& land, const Camera& camera, MapSize screen, const Rect& window);

}  // namespace qv
