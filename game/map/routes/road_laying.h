#pragma once

namespace orvo {

// Floods the ground on which a road may be laid from (x, y). False when no road can start there.
bool search_road_route(int x, int y);
// The same for the editor, whose roads may run to the map's edge.
bool search_route_from_site_a(int x, int y);
// After either flood: lays road from the end back to the start and counts the new tiles in the tool's `drag_count`.
bool lay_road_along_route(int x_start, int y_start, int x_end, int y_end);

// The buildings through which a road may be dragged.
bool is_built_on_road(int type);
// A road crosses an earthquake's crack, and climbs a beach's bank, only straight and with no road beside it.
bool elevation_rock_takes_road(int tile);
bool slope_takes_road(int tile);

}  // namespace orvo
