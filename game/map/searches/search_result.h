#pragma once

#include "game/map/grids.h"

namespace orvo {

// The tile that a search found last, for its caller to read straight after the search.
struct SearchResultTile {
    int x = 0;
    int y = 0;
    int tile = 0;  // grid index

    TilePos pos() const { return {x, y}; }
};

extern SearchResultTile search_result_tile;

void set_search_result(TilePos found);

}  // namespace orvo
