#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// Replaces the river's flotsam with 20 new pieces at its source. Gives the last one's id, or 0.
int spawn_flotsam(TilePos source, bool enabled);

}  // namespace orvo
