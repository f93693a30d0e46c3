#pragma once

namespace orvo {

// The grids as they were at the press of a tool. Every frame of a drag starts from them, and the undo returns to them.
void take_construction_backup();

// The terrain and its images, but not the buildings.
void restore_ground_from_backup();
void restore_building_ids_from_backup();
void restore_bridges_from_backup();

}  // namespace orvo
