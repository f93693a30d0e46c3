#pragma once

namespace orvo {

// Notes for every building whether its road is still there.
void buildings_update_access();
// Finds every building's road tile and its distance from the map's entry, and keeps the way to the exit open.
void buildings_update_entry_connection();
// The last resort when the city has walled off the map's exit.
void buildings_destroy_newest();
// Whether a ship can sail from the map's sea entry to the side of a square site.
bool dock_site_reachable(int x, int y, int side);

}  // namespace orvo
