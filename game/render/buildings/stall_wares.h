#pragma once

namespace orvo {

// Draws the goods on a stall. (x, y) is where the view draws its anchor tile.
void agora_stall_draw_goods(int stall_id, int x, int y);

}  // namespace orvo
