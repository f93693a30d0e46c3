#pragma once

#include <cstdint>
#include <optional>

#include "game/shell/base/geometry.h"

namespace orvo {

// What burns on a sanctuary's altar.
enum OfferingKind : std::uint8_t { OFFERING_NONE, OFFERING_ANIMAL, OFFERING_FOOD };

// Daily, for every sanctuary building: sends out the priests, the god and its guardian.
void sanctuary_update(int building);
// True when a priest was created or some are out already.
bool sanctuary_spawn_priest(int sanctuary);
bool sanctuary_fully_staffed(int sanctuary);
// Gives a sanctuary that has just been finished its first offerings.
void sanctuary_set_offering_level(int sanctuary);
bool sanctuary_offering_present(int sanctuary);
int sanctuary_priest_count(int building);

// The altar, and the temple that the priests come out of; 0 when the monument has none.
int monument_offering_part(int building);
int monument_priest_exit_part(int building);
std::optional<TilePos> monument_offering_tile(int building);

// The sanctuary forgets a priest whose figure is being removed.
void priest_removed(int priest);

// Daily, for every building: counts the days since a god blessed it.
void building_blessing_day(int building);

}  // namespace orvo
