#pragma once

#include <optional>

#include "game/figures/walker_steps.h"

// The steps that all walkers of the streets share.

namespace orvo {

// Lengths of a roaming walk. At the usual speed a tile counts 90.
constexpr int kShortWalk = 2304;
constexpr int kMiddlingWalk = 3072;
constexpr int kLongWalk = 3840;

// Keeps the walker to the roads, for a roaming walk of this length.
void keep_to_streets(Figure& walker, int walk_length);

// Keeps the walker to the roads and moves its legs. One that is no longer `employed` is removed after this tick.
void begin_street_tick(Figure& walker, int walk_length, bool employed);

// Whether its home is in use and names it as its `agent`.
bool is_main_walker(const Figure& walker);

// One tick of roaming at the walker's own speed.
void roam(Figure& walker);

inline bool has_roamed_enough(const Figure& walker) { return walker.roam_distance >= walker.roam_limit; }

inline bool is_at_roam_start(const Figure& walker) {
    return walker.tile() == TilePos{walker.roam_start_x, walker.roam_start_y};
}

// A road within two tiles of a square of the building's size whose corner is `at`.
std::optional<TilePos> road_near(const Building& building, TilePos at);

// Sends the walker to its home's road tile; it is removed when its home has no road near it.
void return_home(Figure& walker, ActionByte action);

// Starts the hidden, straight walk between a building and its road.
void start_door_walk(Figure& walker, ActionByte action, TilePos to);

// One step of that walk; true on arrival.
bool step_door_walk(Figure& walker);

}  // namespace orvo
