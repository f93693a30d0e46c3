#pragma once

namespace orvo {

constexpr int kFlamesAtTileCentre = 1;

// Puts flames on a tile of a burning building. `placement` 0..5 moves them along the diagonal from (x, y).
void spawn_fire_at_building(int building_id, int x, int y, int placement = kFlamesAtTileCentre);

}  // namespace orvo
