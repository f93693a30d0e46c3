#pragma once

#include <string>

#include "tools/drive/driver.h"

namespace drive {

// Prints a rectangle of the map, one letter a tile, for whoever plans a script.
void survey(const Line& line);

// How many tiles are of a kind that `survey` knows, such as "lava".
int count_tiles(const std::string& kind);

}  // namespace drive
