#pragma once

#include "tools/drive/driver.h"

namespace drive {

// build TYPE[:SUB] X Y [X2 Y2]
void build(const Line& line);
// As `build`, but it lets the city run while walkers are in the way, and fails if it never succeeds.
void place(const Line& line);
// tool TYPE[:SUB]
void take_tool(const Line& line);

}  // namespace drive
