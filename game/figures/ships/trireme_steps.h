#pragma once

#include "game/figures/figure.h"

namespace orvo {

// The steps of a trireme's actions. Those with a result tell whether it is under way.

void trireme_wait_at_dock(Figure& ship);
bool trireme_sail_home_step(Figure& ship);
bool trireme_reach_point_step(Figure& ship);
bool trireme_moor_step(Figure& ship);
bool trireme_dock_step(Figure& ship);
bool trireme_repair_step(Figure& ship);
bool trireme_patrol_step(Figure& ship);

bool trireme_attack_step(Figure& ship);
bool trireme_guard_step(Figure& ship);
bool trireme_chase_step(Figure& ship);
bool trireme_retreat_step(Figure& ship);
void trireme_seek_target(Figure& ship);
void trireme_shoot_at_will(Figure& ship);
void trireme_shoot_target(Figure& ship);
void trireme_face_warship(Figure& ship);

}  // namespace orvo
