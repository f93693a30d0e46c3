#include "game/myth/army/army_split.h"

#include <algorithm>

#include "game/map/map_geometry.h"
#include "game/myth/army/company.h"

namespace orvo {

std::array<int, 3> split_into_companies(int soldiers) {
    soldiers = std::clamp(soldiers, 0, 3 * kCompanySize);
    if (soldiers <= kCompanySize) return {soldiers, 0, 0};
    if (soldiers <= 2 * kCompanySize) return {soldiers - soldiers / 2, soldiers / 2, 0};
    const int third = soldiers / 3;
    const int first = std::min(soldiers - 2 * third, kCompanySize);
    return {first, soldiers - first - third, third};
}

int facing_from_map_edge(TilePos tile) {
    if (tile.y == 0) return DIR_S;
    if (tile.y == map_height - 1) return DIR_N;
    if (tile.x == 0) return DIR_E;
    return tile.x == map_width - 1 ? DIR_W : DIR_S;
}

}  // namespace orvo
