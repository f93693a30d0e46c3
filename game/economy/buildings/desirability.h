#pragma once

namespace orvo {

// Rebuilds the desirability grid from the buildings.
void desirability_update();
// Every building takes the best value under its footprint.
void buildings_update_desirability_value();

// Spreads `value` in rings around a rectangle of tiles, changing it by `step` every `step_size` rings.
void spread_desirability_rect(int x0, int y0, int x1, int y1, int value, int step_size, int step, int range);

}  // namespace orvo
