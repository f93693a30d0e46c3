#pragma once

#include "tools/drive/driver.h"

namespace drive {

// build TYPE[:SUB] X Y [X2 Y2]
void build(const Line& line);
// tool TYPE[:SUB]
void take_tool(const Line& line);

}  // namespace drive
