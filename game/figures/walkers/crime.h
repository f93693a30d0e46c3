#pragma once

#include "game/figures/figure_types.h"

namespace orvo {

// Idle criminals also use RoamerAction.
enum class CriminalAction : uint8_t { Choosing = 6, ToHouse = 7, OverVictim = 8, Done = 9, Wrecking = 10 };

// The daily roll of every unruly common house.
void spawn_criminals();

// Sends a criminal out of a house, unless it has one out already.
void spawn_criminal(int house_id, FigureType type);

// True when the mugger killed the figure that it met.
bool mugger_attack(int mugger_id, int other_id);

// The nearest elite house that the figure can reach, or 0. Unless `any` is set it must hold goods.
int find_elite_house_target(int id, bool any);

}  // namespace orvo
