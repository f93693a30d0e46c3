#pragma once

#include "game/figures/figure.h"

namespace orvo {

// One tick of an invading archer, infantryman or horseman, apart from his image.
void figure_action_enemy_soldier(Figure& soldier);

// Sets a destination at this distance with none of the player's soldiers near it; false when there is none.
bool horseman_find_evade_tile(Figure& horseman, int distance);

}  // namespace orvo
