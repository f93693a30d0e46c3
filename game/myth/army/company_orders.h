#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// Marches the company to the tile or, where that is taken, to one of 20 places around it, tried from `first_offset` on.
// A silent order only moves the standard. False when refused.
bool order_company_move(TilePos tile, int company, int first_offset = 0, bool silent = false);

// The charge of a horseman company.
bool order_company_attack_tile(TilePos tile, int company);

void order_company_return(int company);

// Takes the field and marches to the tile; a company that cannot stays as it was.
bool order_company_out(TilePos tile, int company);

}  // namespace orvo
