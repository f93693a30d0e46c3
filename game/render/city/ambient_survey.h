#pragma once

// What the 5 x 5 cells in the middle of the view showed in the last draw.

#include "game/shell/base/slots.h"

namespace orvo {

enum class AmbientClass { Land = 6, Meadow = 7, BeachOrMarsh = 8, Rock = 9, Water = 10 };

// By class. No building type has a class of its own, so tiles with buildings are not counted.
extern Slots<int, 12> ambient_survey;
extern int ambient_survey_total;  // of all the counters

// Clears the counters and their total.
void reset_ambient_survey();
void survey_tile(int tile);

}  // namespace orvo
