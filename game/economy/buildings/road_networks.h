#pragma once

namespace orvo {

// Numbers every connected piece of road on the road-network grid, and ranks the largest in `city.road_networks`.
void road_networks_update();
// Marks the network that holds the tile; returns its size in tiles.
int road_network_fill(int start_tile, int network_id);

}  // namespace orvo
