#pragma once

#include "game/figures/figure.h"

namespace orvo {

// Makes buildings, companies and world cities forget a figure that is being removed, and settles what its loss costs.
void clear_references_to_figure(Figure& figure);

}  // namespace orvo
