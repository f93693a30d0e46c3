#include "game/map/searches/search_result.h"

#include "game/map/map_geometry.h"

namespace orvo {

SearchResultTile search_result_tile;

void set_search_result(TilePos found) { search_result_tile = {found.x, found.y, tile_index(found)}; }

}  // namespace orvo
