#pragma once

#include "game/figures/figure.h"

// The growers and miners that a god brings along: they work at a post for a while, then follow the god with the yield.

namespace orvo {

// On arrival the figure faces its target tile and takes `work`; when it cannot get there it takes `follow`.
void walk_to_post(Figure& figure, ActionByte work, ActionByte follow);

// Follows the figure ahead. The procession ends when that is gone, or is a god outside the two actions given.
void follow_procession(Figure& figure, int first_god_action, int last_god_action);

}  // namespace orvo
