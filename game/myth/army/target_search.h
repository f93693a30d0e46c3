#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// Each search gives a figure id, or 0.

// For triremes: soldiers within the searcher's range, and ships at any distance, the loaded transports first.
int figure_find_enemy_in_range(int figure, int max_distance);
int find_enemy_near_tile(TilePos from, int max_distance, int soldier_range);

int figure_find_enemy_warship(int figure, int max_distance);
int find_enemy_warship_near(TilePos from, int max_distance);

// For enemy warships: triremes first, then soldiers within the searcher's range, then boats.
int figure_find_target(int figure, int max_distance);
int find_target_near_tile(TilePos from, int max_distance, int soldier_range);

// For enemy archers.
int archer_find_target(int figure, int range);

// For enemy soldiers. Range 0 means anywhere, and then even a soldier that another has chosen will do.
int find_nearest_player_soldier(TilePos from, int range);

// For the player's soldiers, hand to hand; `passed_over` is an enemy already counted.
int find_player_melee_target(TilePos from, int range, int figure, int passed_over = 0);

// For the player's rabble, wall guards and ballistas.
int find_nearest_enemy_soldier(int figure, int range);

}  // namespace orvo
