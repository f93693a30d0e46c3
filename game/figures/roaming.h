#pragma once

namespace orvo {

// Sets up a roaming walk from the walker's home.
void roamer_start_from_building(int id);

// The direction (0, 2, 4 or 6) in which a walk starts, or -1.
int roam_choose_start_direction(int id);

// One tick of roaming; `roam_distance` grows by the speed class.
void figure_roam_at_speed(int id, int speed_class);

// Takes `count` sub-steps of roaming. With `hostile_check` a hostile god off the roads asks for a forced route and
// does not end its walk.
void figure_roam_move(int id, int count, bool hostile_check);

// Picks the road served least lately, or for a walker without a service the one towards its destination.
void choose_roam_direction(int id);

// Takes `count` sub-steps one tile behind the leader.
void figure_follow_leader(int id, int leader, int count);

// Keeps a wagon `lag` sub-steps behind its leader. `loose` allows for a leader that takes two sub-steps at once.
void oxcart_follow(int id, int leader, int lag, bool loose);

// Serves the houses around the walker's tile and marks its trail. Runs at every tile centre.
void figure_serve_houses(int id);

}  // namespace orvo
