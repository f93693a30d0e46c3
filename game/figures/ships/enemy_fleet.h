#pragma once

#include "game/figures/figure.h"

namespace orvo {

// What enemy transports and warships share.

// Before each step: sinks a ship without a hull, and now and then has it plan its route anew.
void ship_linger_step(Figure& ship);

// Its hull is nearly gone.
bool is_crippled(const Figure& ship);

// Counts down a new ship's turn to come onto the map; true when it has come.
bool ship_turn_has_come(Figure& ship);

}  // namespace orvo
