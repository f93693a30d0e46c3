#pragma once

namespace orvo {

// Draws a crop farm's five plots. (x, y) is where the view draws the topmost tile of its footprint.
void draw_farm_crops(int farm_id, int x, int y);

}  // namespace orvo
