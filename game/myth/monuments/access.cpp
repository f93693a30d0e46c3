#include <utility>

#include "game/economy/city.h"
#include "game/figures/ring_search.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/grids.h"
#include "game/map/searches/road_access.h"
#include "game/myth/monuments/layout.h"
#include "game/myth/monuments/part_model.h"

namespace orvo {
namespace {

constexpr int kUnrankedNetwork = kRankedRoadNetworks + 1;

// The way that a temple's front faces, by the monument's rotation.
constexpr Slots<int, 4> kFrontDirections{{DIR_S, DIR_E, DIR_N, DIR_W}};

int network_rank(int tile) {
    for (int rank = 0; rank < kRankedRoadNetworks; ++rank) {
        if (city.road_networks[rank].id == grids.road_network[tile]) return rank;
    }
    return kUnrankedNetwork;
}

bool ends_walk_from_temple(int tile, int root) {
    const int building = grids.building_id[tile];
    if (!building) return !terrain_has(tile, TERRAIN_MONUMENT_GROUND);
    const auto part = part_model_of_building(building);
    return part && monument_root(building) == root && part->is_floor_piece();
}

}  // namespace

std::optional<TilePos> monument_part_work_tile(int building) {
    const auto part = part_model_of_building(building);
    if (!part) return std::nullopt;
    const TilePos corner = part->record().pos();
    const int size = part->part_size();
    switch (part->part_id()) {
        case PART_TEMPLE:
        case PART_SHRINE: return TilePos{corner.x, corner.y + size};
        case PART_TEMPLE_HALL: return TilePos{corner.x, corner.y - size};
        case PART_PALACE_FRONT:
        case PART_MUSTER_PLACE:
        case PART_PALACE_LAMP: return find_road_next_to_footprint(corner.x, corner.y, size);
        case PART_PALACE_REAR: return std::nullopt;
        default: return part->is_open_ground() ? corner : find_closest_road_tile(corner).value_or(corner);
    }
}

std::optional<TilePos> monument_road_tile_at(int type, int x, int y, int rotation) {
    std::optional<TilePos> best;
    std::pair<int, int> best_score;  // the rank of its network, then its squared distance
    const auto consider = [&](int, int, int tile) {
        if (is_linear_structure_tile(tile)) tile = linear_road_tile(tile);
        if (!terrain_has(tile, TERRAIN_ROAD) || terrain_has(tile, TERRAIN_WATER)) return;
        const TilePos step = tile_pos(tile) - TilePos{x, y};
        const std::pair score{network_rank(tile), step.x * step.x + step.y * step.y};
        if (best && score >= best_score) return;
        best = tile_pos(tile);
        best_score = score;
    };
    const auto [x0, y0, x1, y1] = monument_bounds_at(type, x, y, rotation);
    for_each_tile({x0, y0 - 1, x1, y0 - 1}, consider);
    for_each_tile({x0, y1 + 1, x1, y1 + 1}, consider);
    for_each_tile({x0 - 1, y0, x0 - 1, y1}, consider);
    for_each_tile({x1 + 1, y0, x1 + 1, y1}, consider);
    return best;
}

std::optional<TilePos> monument_exit_tile(int building) {
    const MonumentSite site = monument_site(building);
    return monument_road_tile_at(site.type, site.origin.x, site.origin.y, site.rotation);
}

std::optional<TilePos> god_standing_place(int building) {
    const int temple_id =
        find_monument_part(building, [](const MonumentModel& part) { return part.part_id() == PART_TEMPLE; });
    if (!temple_id) return find_nearest_road_tile(buildings[building].pos());

    const Building& temple = buildings[temple_id];
    if (!kFrontDirections.holds(temple.rotation)) return std::nullopt;
    TilePos at = temple.pos() + TilePos{1, 1};
    while (!ends_walk_from_temple(tile_index(at), monument_root(building))) {
        const TilePos next = at + direction_steps[kFrontDirections[temple.rotation]];
        if (!is_on_map(next.x, next.y)) break;
        at = next;
    }
    return find_nearest_road_tile(at);
}

}  // namespace orvo
