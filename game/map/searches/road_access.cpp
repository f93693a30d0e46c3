#include "game/map/searches/road_access.h"

#include <span>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/map/construction/linear_structure.h"
#include "game/map/construction/tool.h"
#include "game/map/rings.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/area_queries.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

namespace {

constexpr int kUnrankedNetwork = 11;
constexpr int kRanksForRadiusSearch = 5;

constexpr TilePos kDockHouseOffsets[] = {{-1, 2}, {-4, -1}, {-1, -4}, {2, -1}};

// clang-format off
constexpr TilePos kRanchRing[] = {
    {0, -1}, {1, -1}, {2, -1}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {7, -2}, {7, -1}, {7, 0}, {7, 1}, {7, 2},
    {7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {-1, 3}, {-1, 2}, {-1, 1}, {-1, 0}, {-1, -1}};
// clang-format on

// Of the roads offered, keeps the first one in the largest network.
class BestRoad {
public:
    explicit BestRoad(int ranks) : ranks_(ranks) {}

    void offer(int tile) {
        const int rank = network_rank(tile);
        if (found_ && rank >= rank_) return;
        found_ = tile_pos(tile);
        rank_ = rank;
    }

    std::optional<TilePos> found() const { return found_; }

private:
    int network_rank(int tile) const {
        for (int rank = 0; rank < ranks_; ++rank) {
            if (city.road_networks[rank].id == grids.road_network[tile]) return rank;
        }
        return kUnrankedNetwork;
    }

    int ranks_;
    int rank_ = 0;
    std::optional<TilePos> found_;
};

// The verge of an avenue stands for its road.
int road_tile_for(int tile) { return is_linear_structure_tile(tile) ? linear_road_tile(tile) : tile; }

bool is_dry_road(int tile) { return (grids.terrain[tile] & (TERRAIN_ROAD | TERRAIN_WATER)) == TERRAIN_ROAD; }

bool is_access_road(int tile) {
    return is_dry_road(tile) && buildings[grids.building_id[tile]].type != BUILD_NO_ACCESS;
}

template <class Accepts>
std::optional<TilePos> best_road_in_ring(int x, int y, std::span<const TilePos> ring, Accepts accepts) {
    BestRoad best(kRankedRoadNetworks);
    for (const TilePos step : ring) {
        const int tile = road_tile_for(tile_index(x + step.x, y + step.y));
        if (accepts(tile)) best.offer(tile);
    }
    return best.found();
}

std::optional<TilePos> nearest_reached_in_ring(int x, int y, std::span<const TilePos> ring) {
    std::optional<TilePos> nearest;
    int least = kNoSearchLimit;
    for (const TilePos step : ring) {
        const TilePos pos = TilePos{x, y} + step;
        const int distance = grids.route_distance[tile_index(pos)];
        if (distance <= 0 || distance >= least) continue;
        least = distance;
        nearest = pos;
    }
    return nearest;
}

std::optional<TilePos> reached_road_in_ring(int x, int y, std::span<const TilePos> ring, bool (*is_road)(int tile)) {
    const auto road =
        best_road_in_ring(x, y, ring, [is_road](int tile) { return is_road(tile) && grids.route_distance[tile] > 0; });
    return road ? road : nearest_reached_in_ring(x, y, ring);
}

}  // namespace

std::optional<TilePos> find_road_next_to_footprint(int x, int y, int side) {
    return best_road_in_ring(x, y, footprint_ring(side), is_access_road);
}

std::optional<TilePos> find_road_next_to_size4(int x, int y) { return find_road_next_to_footprint(x, y, 4); }

std::optional<TilePos> find_road_next_to_size6_either(int x, int y) {
    constexpr int kSide = 6;
    constexpr int kShift = 3;
    const std::optional<TilePos> road = find_road_next_to_footprint(x, y, kSide);
    if (road || construction.orientation > 1) return road;
    return construction.orientation == 0 ? find_road_next_to_footprint(x, y + kShift, kSide)
                                         : find_road_next_to_footprint(x + kShift, y, kSide);
}

TilePos dock_house_offset(int shore_side) { return kDockHouseOffsets[shore_side & 3]; }

TilePos dock_house_view_offset(int shore_side) {
    const TilePos offset = dock_house_offset(shore_side < 4 ? shore_side : view_orientation() / 2);
    return view_step(offset.x, offset.y);
}

std::optional<TilePos> find_road_next_to_two_part_building(int x, int y, int shore_side) {
    if (const std::optional<TilePos> road = find_road_next_to_footprint(x, y, 2)) return road;
    const TilePos offset = dock_house_view_offset(shore_side);
    return find_road_next_to_size4(x + offset.x, y + offset.y);
}

std::optional<TilePos> find_reached_road_next_to_footprint(int x, int y, int side) {
    return reached_road_in_ring(x, y, footprint_ring(side), is_access_road);
}

std::optional<TilePos> find_reached_road_next_to_agora(int x, int y) {
    return reached_road_in_ring(x, y, kRanchRing, [](int tile) { return terrain_has(tile, TERRAIN_ROAD); });
}

std::optional<TilePos> find_road_in_radius(int x, int y, int side, int radius) {
    BestRoad best(kRanksForRadiusSearch);
    for (int r = 0; r <= radius && !best.found(); ++r) {
        for_each_tile(TileRect::square(x, y, side).grown(r), [&](int, int, int tile) {
            if (const int road = road_tile_for(tile); is_dry_road(road)) best.offer(road);
        });
    }
    return best.found();
}

std::optional<TilePos> find_wall_walk_tile_in_radius(int x, int y, int side, int radius) {
    for (int r = 1; r <= radius; ++r) {
        const auto found = find_tile(TileRect::square(x, y, side).grown(r),
                                     [](int, int, int tile) { return grids.wall_walk[tile] == WALL_WALKABLE; });
        if (found) return found;
    }
    return std::nullopt;
}

std::optional<TilePos> find_palace_tile() {
    if (city.palace_id <= 0) return std::nullopt;
    const int root = monument_root(city.palace_id);
    for (int part = 0; part < monument_layout_part_count(BUILD_PALACE); ++part) {
        if (const std::optional<TilePos> tile = monument_part_work_tile(root + part)) return tile;
    }
    return std::nullopt;
}

bool footprint_ring_has_wall(int x, int y, int side) {
    return find_in_footprint_ring(x, y, side, [](int tile) { return terrain_has(tile, TERRAIN_WALL); }).has_value();
}

}  // namespace orvo
