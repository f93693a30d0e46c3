#pragma once

#include "game/myth/army/company.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// Where a member stands, counted from the company's reference tile.
TilePos formation_offset(int formation, int slot);

// The direction that a formation faces, or -1 for one that has no front.
int formation_facing(int formation);

// The two-rank formation, or the wedge, that keeps the company's front where it is.
Formation ranks_formation(const Company& company);
Formation wedge_formation(const Company& company);

// The three formation orders: hold the ground, attack, and the soldier kind's own tactic.
void company_form_square(int company);
void company_form_line(int company);
void company_set_formation(int company);

// Repeats whichever of the three the company was given last.
void company_repeat_formation(int company);

// A quarter turn.
void company_turn(int company);

void company_fall_back(int company);

}  // namespace orvo
