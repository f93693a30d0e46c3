#pragma once

#include "game/map/grids.h"

namespace orvo {

// Each frame of a drag: marks what would be built and works out `preview_cost`.
void preview_construction(int x1, int y1, int x2, int y2, int type);
// The release: builds and charges, or says why not.
void build_drag_structure(int x1, int y1, int x2, int y2, int type);
// Takes back whatever the last preview of a drag has written into the grids and the buildings.
void cancel_construction_preview();

// Where predators and prey appear, nothing may be built.
bool drag_covers_reserved_point(int x1, int y1, int x2, int y2);

// Whether a dock cannot stand at the cursor.
bool dock_site_blocked();
// Whether something is in the way of the dock house, after a shore test of the dock held at (x, y).
bool compute_footprint_cost(int x, int y);

}  // namespace orvo
