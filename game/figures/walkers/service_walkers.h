#pragma once

#include <cstdint>

namespace orvo {

// Walkers who appear on the road and vanish from it: healers, peddlers, water carriers, noblemen and idle criminals.
enum class RoamerAction : uint8_t { Roaming = 1, Returning = 2 };

// Walkers who step out of their building and back in: clerks, superintendents, watchmen and plague carriers.
enum class PatrolAction : uint8_t {
    Inside = 6,
    AtDoor = 7,  // between the building and the road
    Roaming = 8,
    Returning = 9,
    ToFire = 10,
    FightingFire = 11,
    Chasing = 12,
    AtEnemy = 13,
};

enum class PerformerAction : uint8_t { Inside = 6, ToRoad = 7, ToVenue = 8, Roaming = 10, Returning = 11 };

enum class ContestantAction : uint8_t {
    WaitingToLeave = 6,
    Leaving = 7,
    WaitingToGoHome = 8,
    GoingHome = 9,
    WaitingToVisit = 10,
    Visiting = 11,
};

// One tick of `current_figure` as a walker with a RoamerAction.
void roaming_walker_step();

// Whether `current_figure` has done half its walk and is back where it began.
bool roam_back_at_start();

// Now and then sends the nearest free superintendent to a fire near this one; true when it did.
bool superintendent_look_for_fire(int id);
int nearest_free_superintendent(int x, int y);

// Now and then sends the nearest free watchman after an enemy near this one; true when it did.
bool watchman_look_for_enemy(int id);

// A reachable enemy soldier or wolf nearer than `range` that nobody is after yet, or 0.
int find_enemy_for_watchman(int x, int y, int range);

}  // namespace orvo
