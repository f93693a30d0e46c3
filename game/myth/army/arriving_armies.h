#pragma once

#include "game/myth/army/company.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// An ally's soldiers walk in at the entry point to defend the city. `army` is the scenario event that sends them.
void spawn_arriving_army(int soldiers, int army);

// The slot taken, or 0.
int create_arriving_company(int soldier_type, Formation formation, int city_kind, TilePos tile, int army);

// `part` is the sanctuary's part where the guardians muster.
void init_guardian_company(int soldier_type, Formation formation, int kind, int part, int slot);

// Sends home the allied companies of a world city.
void recall_arriving_army(int world_city);

}  // namespace orvo
