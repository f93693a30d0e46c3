#pragma once

namespace orvo {

// The grids as they were at the press of a tool. Every frame of a drag starts from them, and the undo returns to them.
void take_construction_backup();

// The terrain and its images, but not the buildings.
void restore_ground_from_backup();
void restore_building_ids_from_backup();
void restore_bridges_from_backup();
// Only the terrain bits and the info marks; the tile marks and draw bits stay as they are now.
void restore_terrain_flags_from_backup();
// The images of empty tiles and of avenues and boulevards, which a drag may have changed.
void restore_linear_structure_images();

}  // namespace orvo
