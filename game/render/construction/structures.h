#pragma once

namespace orvo {

// For the city's draw loop.
void draw_bridge_tile(int tile, int x, int y);
// A gatehouse's arch and its front tower, over the walkers in the passage.
void draw_multipart_building_sprites(int id);

}  // namespace orvo
