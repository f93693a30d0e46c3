#pragma once

#include "tools/drive/driver.h"

// The commands that look at something on the map and click on it.
namespace drive {

void click_tile(const Line& line);    // X Y
void click_figure(const Line& line);  // FIG_TYPE
void inspect(const Line& line);       // X Y, BUILD_TYPE or FIG_TYPE

}  // namespace drive
