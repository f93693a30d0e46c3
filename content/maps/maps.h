#pragma once

namespace orvo::maps {

// Each leaves its map in the game's state, ready to be written.
void make_plain();
void make_founding();
void make_island();
void make_attica();
void make_coast();
void make_coast_world();  // its neighbours, events and goals

// These write their own files, into the adventures of the home folder.
void make_introduction();
void make_tutorials();

}  // namespace orvo::maps
