#pragma once

#include <cstdint>

#include "game/economy/building.h"
#include "game/shell/base/slots.h"

namespace orvo {

// The fires that superintendents may fight, as of the last burning step.
struct BurningList {
    Slots<std::int16_t, 500> ids;
    std::int32_t count;          // ids listed
    std::int32_t burning_total;  // listed or not
};

extern BurningList burning_list;

// Raises every building's risks, and lets it catch fire or fall when one is full.
void buildings_fire_collapse_risk();
// A day of every fire: it spreads, leaves ruins and dies.
void buildings_burn_step();

// A fire with a `cause` is not fought and does not spread. With `make_ruins` the building is replaced by burning ruins.
void building_set_on_fire(int id, int cause, bool make_ruins);
// Null when no record is free.
Building* create_burning_ruin(int x, int y, int cause);
void building_burn_to_ruin(int id);
void buildings_burn_chain_to_ruins(int id);
// Sets every part of the building on fire, or destroys every part.
void building_chain_collapse(int id, bool set_fire);
// The whole building falls into rubble, in a cloud of dust. The caller recomputes the route grids.
void building_collapse(int id);
bool building_can_burn(int id);
// The fire that a superintendent at this tile should go to; 0 when none.
int nearest_fire(int x, int y);

// Adds an attacker's damage to a tile; true when that passed `limit` and destroyed what stood there.
bool building_damage_tile(int tile, int limit, int damage, int attacker);
void building_destroy_at_tile(int x, int y, int tile);

}  // namespace orvo
