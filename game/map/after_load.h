#pragma once

namespace orvo {

// Puts back what a saved game does not hold: the buildings' images and the avenues. Also mends broken figure chains.
void rebuild_map_after_load();

}  // namespace orvo
