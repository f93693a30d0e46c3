#pragma once

namespace orvo::maps {

// Each leaves its map in the game's state, ready to be written.
void make_plain();
void make_coast();

}  // namespace orvo::maps
