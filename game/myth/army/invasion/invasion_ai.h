#pragma once

#include <optional>

#include "game/shell/base/geometry.h"

namespace orvo {

// Steers the invading companies; part of the company pass.
void invasion_tick();
void reset_invasion_ai();

void enemy_company_step(int company);

// Each is true when it changed the company's mood.
bool company_try_waver(int company);
bool company_try_engage(int company);
bool company_try_charge(int company);

void company_regroup_members(int company);

// Fills the company's target. True when the palace was within its reach.
bool choose_target_building(int company);

// A free place near the tile, for the whole formation or just for one soldier.
std::optional<TilePos> find_formation_site(int company, TilePos wanted, bool check_formation, bool avoid_edge);

}  // namespace orvo
