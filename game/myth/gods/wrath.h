#pragma once

// What a hostile god does to the city at large, beside its single deeds.

#include "game/figures/figure.h"

namespace orvo {

// For how long the god's curse keeps a building type's walkers at home, at the present difficulty.
int curse_days(int god);

// Stops the trade that this god can stop for some days, or with 0 lets it flow again.
void set_god_blockade(int god, int days);

void hostile_god_arrival_effects(Figure& god);
// Poseidon sinks the boats around him, and Hephaistos sets houses alight.
void hostile_god_side_effects(const Figure& god);
void hostile_god_leave_effects(const Figure& god);

// Everyone near a reveller falls in behind; false when nobody was near.
bool lure_bystanders(Figure& god);

}  // namespace orvo
