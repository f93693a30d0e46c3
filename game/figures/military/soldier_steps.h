#pragma once

#include "game/figures/figure.h"

namespace orvo {

// The steps that the three kinds of player soldier share. Those with a result tell whether the soldier's legs move.

// Where the soldier belongs in a formation around `base`, with the shift that it took when that place was out of reach.
TilePos formation_place(const Figure& soldier, TilePos base);

// Walks to its place in a formation around `base`, trying ever farther tiles when it cannot (or when the place lies
// outside the playable area and `playable_only` is set). True on arrival.
bool soldier_walk_to_place(Figure& soldier, TilePos base, int speed, bool playable_only = true);

// Walks to its place, and takes this action there.
void soldier_march_then(Figure& soldier, ActionByte action);

void soldier_check_obedience(Figure& soldier);
void soldier_go_to_formation_spot(Figure& soldier, int speed);
void soldier_hold_formation(Figure& soldier);
bool soldier_engage_step(Figure& soldier, int speed);
void rabble_shoot_step(Figure& soldier, bool keep_formation);

void soldier_wait_at_fort(Figure& soldier);
void soldier_enter_fort(Figure& soldier);
void soldier_go_to_fort(Figure& soldier, int speed);
void soldier_rejoin_company(Figure& soldier);

}  // namespace orvo
