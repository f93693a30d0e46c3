#include "game/map/routes/route_search.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "game/map/routes/breadth_first.h"

namespace orvo {

RouteQueue route_queue;
int route_search_start;
std::int32_t routing_count;
std::int32_t weighted_routing_count;
int breached_wall_tile;

namespace {

constexpr int kNoTile = -1;
// Above this many tiles one sweep over the grid clears them faster.
constexpr int kClearOneByOneBelow = kGridCells / 8;

constexpr int kMaxShipSteps = 50000;
constexpr int kBorderWaterCost = 4;

// The counters are saved and never reset, so they may wrap.
void count(std::int32_t& counter) { counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1); }

int target_tile(int x, int y) { return is_on_map(x, y) ? tile_index(x, y) : kNoTile; }

// Marks a list's tiles with their positions for as long as a search looks for them.
class Targets {
public:
    explicit Targets(TileList tiles) : tiles_(tiles) {
        int position = 0;
        for (const int tile : tiles_) positions_[tile] = ++position;
    }
    ~Targets() {
        for (const int tile : tiles_) positions_[tile] = 0;
    }
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;

    int position_of(int tile) const { return positions_.cells[tile]; }

private:
    static inline Grid<int> positions_;
    TileList tiles_;
};

template <class Enters>
bool reach_tile_uncounted(int x1, int y1, int x2, int y2, Enters enters) {
    const int target = target_tile(x2, y2);
    return breadth_first(tile_index(x1, y1), kEdgeSteps, enters, [target](int tile) { return tile == target; });
}

template <class Enters>
bool reach_tile(int x1, int y1, int x2, int y2, Enters enters) {
    count(routing_count);
    return reach_tile_uncounted(x1, y1, x2, y2, enters);
}

template <class Enters>
int reach_any(int x, int y, TileList tiles, Enters enters) {
    count(routing_count);
    const Targets targets(tiles);
    int found = 0;
    breadth_first(tile_index(x, y), kEdgeSteps, enters,
                  [&](int tile) { return (found = targets.position_of(tile)) != 0; });
    return found;
}

auto over(MovementClasses classes) {
    return [classes](int tile) { return (grids.movement_classes.cells[tile] & classes) != 0; };
}

constexpr auto is_land = [](int tile) { return grids.passability.cells[tile] <= PASS_BRIDGE; };
constexpr auto is_wall_walk = [](int tile) { return grids.wall_walk.cells[tile] == WALL_WALKABLE; };
constexpr auto is_navigable = [](int tile) { return grids.ship_water.cells[tile] != SHIP_NO_WATER; };

constexpr auto is_free_meadow = [](int tile) {
    constexpr TerrainFlags kIgnored = TERRAIN_LAVA_ZONE | TERRAIN_GARDEN | TERRAIN_ROAD | TERRAIN_SCRUB |
                                      TERRAIN_FLOOD_ZONE | TERRAIN_BLOCKED | TERRAIN_FLOOD_EDGE | TERRAIN_CLIFF_RAMP |
                                      TERRAIN_QUAKE_ZONE | TERRAIN_LOW_CLIFF | TERRAIN_DRAW_MARK_A |
                                      TERRAIN_DRAW_MARK_B;
    static_assert(~kIgnored == 0x1d7fdc0f);
    return (grids.terrain.cells[tile] & ~kIgnored) == TERRAIN_MEADOW;
};

int distance_of_entry(int entry) { return grids.route_distance.cells[route_queue.tiles[entry]]; }

// By passability: ground, building, ramp, wall, gate, bridge.
constexpr int kEntryCost[] = {0, 10, 0, 40, 60, 2};
constexpr int kDearestStep = 1 + *std::ranges::max_element(kEntryCost);

// The queue entries that a weighted search has yet to take, by distance and then by place in the queue. No step costs
// more than kDearestStep, so no waiting distance lies further than that beyond the nearest: a ring of buckets holds
// them, each the places of its entries in order. A new entry takes the last place in the queue, so it goes at the end.
class WaitingEntries {
public:
    void clear() {
        for (std::vector<int>& bucket : buckets_) bucket.clear();
        nearest_ = 0;
    }

    void add_last(int distance, int entry) { bucket_of(distance).push_back(entry); }

    // The nearest entry, and of those the first in the queue; there must be one.
    int take_nearest() {
        while (bucket_of(nearest_).empty()) ++nearest_;
        std::vector<int>& bucket = bucket_of(nearest_);
        const int entry = bucket.front();
        bucket.erase(bucket.begin());
        return entry;
    }

    // The first entry of this distance has been moved to another place in the queue.
    void move_first(int distance, int to) {
        std::vector<int>& bucket = bucket_of(distance);
        bucket.erase(bucket.begin());
        bucket.insert(std::ranges::lower_bound(bucket, to), to);
    }

private:
    static constexpr int kRingSize = kDearestStep + 1;

    std::vector<int>& bucket_of(int distance) { return buckets_[distance % kRingSize]; }

    std::array<std::vector<int>, kRingSize> buckets_;
    int nearest_ = 0;
};

WaitingEntries waiting_entries;

// Best first: the nearest waiting entry trades places with the one at the head. A distance once given is never
// lowered, so the routes are good but not always the cheapest.
template <class IsGoal>
void weighted_search(int start, int limit, IsGoal is_goal) {
    count(routing_count);
    count(weighted_routing_count);
    begin_search(start);
    waiting_entries.clear();
    if (route_queue.tail > 0) waiting_entries.add_last(distance_of_entry(0), 0);
    for (int head = 0; head < route_queue.tail; ++head) {
        const int nearest = waiting_entries.take_nearest();
        if (nearest != head) {
            waiting_entries.move_first(distance_of_entry(head), nearest);
            std::swap(route_queue.tiles[head], route_queue.tiles[nearest]);
        }
        const int tile = route_queue.tiles[head];
        const int lowest = distance_of_entry(head);
        if (is_goal(tile) || head >= limit) return;
        for (const int step : kEdgeSteps) {
            const int next = tile + step;
            if (!is_unvisited(next) || !is_land(next)) continue;
            const int distance = lowest + 1 + kEntryCost[grids.passability.cells[next]];
            route_queue.push(next, distance);
            waiting_entries.add_last(distance, route_queue.tail - 1);
        }
    }
}

struct QueuedTile {
    int tile;
    int distance;
};

// The floods made since the movement grid last changed, each as the queue that it left.
class FloodMemory {
public:
    // Null when that flood has not been made over the grid as it is now.
    const std::vector<QueuedTile>* find(MovementClasses classes, int start) {
        if (!std::ranges::equal(grid_seen_.cells, grids.movement_classes.cells)) {
            std::ranges::copy(grids.movement_classes.cells, grid_seen_.cells);
            floods_.clear();
        }
        const auto found = std::ranges::find_if(
            floods_, [&](const Flood& flood) { return flood.classes == classes && flood.start == start; });
        return found == floods_.end() ? nullptr : &found->entries;
    }

    void remember(MovementClasses classes, int start) {
        if (std::ssize(floods_) >= kMostFloods) floods_.clear();
        Flood& flood = floods_.emplace_back(Flood{classes, start, {}});
        flood.entries.reserve(route_queue.tail);
        for (int entry = 0; entry < route_queue.tail; ++entry) {
            const int tile = route_queue.tiles[entry];
            flood.entries.push_back({tile, grids.route_distance.cells[tile]});
        }
    }

private:
    // Enough for the orchards of a large city.
    static constexpr int kMostFloods = 64;

    struct Flood {
        MovementClasses classes;
        int start;
        std::vector<QueuedTile> entries;
    };

    Grid<MovementClasses> grid_seen_{};
    std::vector<Flood> floods_;
};

FloodMemory flood_memory;

void breach(int tile) {
    grids.terrain[tile] &= GROUND_KEEP;
    finish_tile(tile);
    breached_wall_tile = tile;
}

}  // namespace

void begin_search(int start) {
    if (route_queue.has_strays || route_queue.tail >= kClearOneByOneBelow) {
        grids.route_distance.fill(0);
    } else {
        for (int entry = 0; entry < route_queue.tail; ++entry) grids.route_distance.cells[route_queue.tiles[entry]] = 0;
    }
    route_queue.tail = 0;
    route_queue.has_strays = false;
    route_search_start = start;
    if (grids.route_distance.holds(start)) route_queue.push(start, 1);
}

void count_search() { count(routing_count); }

bool can_walk_to_tile(int x1, int y1, int x2, int y2, int limit) {
    const int target = target_tile(x2, y2);
    weighted_search(tile_index(x1, y1), limit, [target](int tile) { return tile == target; });
    return grids.route_distance[target] != 0;
}

int can_walk_to_any(int x, int y, TileList tiles, int limit) {
    const Targets targets(tiles);
    int found = 0;
    weighted_search(tile_index(x, y), limit, [&](int tile) { return (found = targets.position_of(tile)) != 0; });
    return found;
}

bool can_reach_tile_over_land(int x1, int y1, int x2, int y2) { return reach_tile(x1, y1, x2, y2, is_land); }

int can_reach_any_over_land(int x, int y, TileList tiles) { return reach_any(x, y, tiles, is_land); }

bool can_walk_to_tile_opts(int x1, int y1, int x2, int y2, bool over_water, bool through_buildings) {
    return reach_tile(x1, y1, x2, y2, [=](int tile) {
        const std::uint8_t code = grids.passability.cells[tile];
        return code != PASS_BLOCKED && (over_water || code != PASS_WATER) &&
               (through_buildings || code != PASS_BUILDING);
    });
}

int can_reach_any_walk(int x, int y, TileList tiles) {
    return reach_any(x, y, tiles, [](int tile) {
        return grids.passability.cells[tile] <= PASS_RAMP || grids.passability.cells[tile] == PASS_BRIDGE;
    });
}

bool can_reach_tile(MovementClasses classes, int x1, int y1, int x2, int y2) {
    return reach_tile(x1, y1, x2, y2, over(classes));
}

int can_reach_any(MovementClasses classes, int x, int y, TileList tiles) {
    return reach_any(x, y, tiles, over(classes));
}

void flood_remembered(MovementClasses classes, int x, int y) {
    const int start = tile_index(x, y);
    const std::vector<QueuedTile>* remembered = flood_memory.find(classes, start);
    if (!remembered) {
        can_reach_tile(classes, x, y, kNoTarget, kNoTarget);
        return flood_memory.remember(classes, start);
    }
    count_search();
    begin_search(start);
    route_queue.tail = 0;
    for (const auto [tile, distance] : *remembered) route_queue.push(tile, distance);
}

bool can_reach_tile_17c_walls(int x1, int y1, int x2, int y2) {
    const auto is_open = over(OVER_LAND | MOVE_MONUMENT | MOVE_CORRAL);
    const int target = target_tile(x2, y2);
    int obstacle = kNoTile;
    const auto enters = [&](int tile) {
        if (obstacle != kNoTile) return false;
        if (!is_open(tile) && terrain_has(tile, TERRAIN_WALL | TERRAIN_GARDEN)) obstacle = tile;
        return is_open(tile);
    };
    count_search();
    const bool stopped = breadth_first(tile_index(x1, y1), kEdgeSteps, enters,
                                       [&](int tile) { return tile == target || obstacle != kNoTile; });
    if (obstacle == kNoTile) return stopped;
    breach(obstacle);
    return false;
}

bool can_reach_tile_3c_or_shore(int x1, int y1, int x2, int y2) {
    return reach_tile(x1, y1, x2, y2, [](int tile) {
        if (over(OVER_LEVEL_ROADS | MOVE_OPEN | MOVE_MONUMENT)(tile)) return true;
        return over(MOVE_IMPASSABLE)(tile) && terrain_has(tile, TERRAIN_WATER | TERRAIN_BEACH) &&
               !terrain_has(tile, TERRAIN_OUTSIDE_MAP) && grids.building_id[tile] == 0;
    });
}

bool can_reach_tile_meadow(int x1, int y1, int x2, int y2) { return reach_tile(x1, y1, x2, y2, is_free_meadow); }

int can_reach_any_meadow(int x, int y, TileList tiles) { return reach_any(x, y, tiles, is_free_meadow); }

int find_nearest_reachable_10c(int x, int y, TileList tiles, std::span<const int> costs) {
    std::vector<int> by_cost(std::min(tiles.size(), costs.size()));
    std::iota(by_cost.begin(), by_cost.end(), 0);
    std::stable_sort(by_cost.begin(), by_cost.end(), [&](int a, int b) { return costs[a] < costs[b]; });
    const int least_cost = by_cost.empty() ? 0 : costs[by_cost.front()];

    const Targets targets(tiles);
    int best = kNoSearchLimit;
    int chosen = 0;
    int in_the_running = static_cast<int>(by_cost.size());  // only those cheaper than the chosen one can still win
    int radius = 0;
    count_search();
    breadth_first(tile_index(x, y), kEdgeSteps, over(OVER_ROADS), [&](int tile) {
        for (int rank = targets.position_of(tile) ? in_the_running - 1 : -1; rank >= 0; --rank) {
            const int candidate = by_cost[rank];
            if (tiles[candidate] != tile || costs[candidate] + radius >= best) continue;
            best = costs[candidate] + radius;
            chosen = candidate + 1;
            in_the_running = rank;
        }
        radius = grids.route_distance.cells[tile] + 1;
        return (chosen != 0 && in_the_running == 0) || best < least_cost + radius;
    });
    return chosen;
}

void flood_roads_from(int x, int y) { can_reach_tile_10c(x, y, kNoTarget, kNoTarget); }

// Has no goal, so it never fails.
bool flood_open_ground(int x, int y) {
    flood(tile_index(x, y), over(MOVE_OPEN));
    return true;
}

bool can_reach_tile_on_walls(int x1, int y1, int x2, int y2) { return reach_tile(x1, y1, x2, y2, is_wall_walk); }

int can_reach_any_on_walls(int x, int y, TileList tiles) { return reach_any(x, y, tiles, is_wall_walk); }

bool can_reach_tile_shore_water(int x1, int y1, int x2, int y2) {
    return reach_tile_uncounted(x1, y1, x2, y2,
                                [](int tile) { return grids.ship_water.cells[tile] == SHIP_SHORE_WATER; });
}

bool fill_ship_distances(int x, int y) {
    static Grid<std::uint8_t> delays;
    const int start = tile_index(x, y);
    if (grids.ship_water[start] == SHIP_NO_WATER) {
        begin_search(kNoTile);
        route_search_start = start;
        return false;
    }
    begin_search(start);
    delays.fill(0);
    for (int head = 0; head < std::min(route_queue.tail, kMaxShipSteps); ++head) {
        const int tile = route_queue.tiles[head];
        const int distance = grids.route_distance.cells[tile];
        // A tile on the border waits its cost out in the queue, so that the water beyond it is reached by other ways.
        if (grids.ship_water.cells[tile] == SHIP_BORDER_WATER && delays[tile]++ < kBorderWaterCost) {
            route_queue.push(tile, distance);
            continue;
        }
        for (const int step : kEdgeSteps) {
            const int next = tile + step;
            if (!is_unvisited(next) || !is_navigable(next)) continue;
            route_queue.push(next,
                             distance + 1 + (grids.ship_water.cells[next] == SHIP_BORDER_WATER ? kBorderWaterCost : 0));
        }
    }
    return true;
}

void fill_ship_distances_8way(int x, int y) {
    static constexpr int kSteps[] = {tile_step(0, -1), tile_step(1, 0), tile_step(0, 1),  tile_step(-1, 0),
                                     tile_step(1, -1), tile_step(1, 1), tile_step(-1, 1), tile_step(-1, -1)};
    const int start = tile_index(x, y);
    int steps = 0;
    breadth_first(grids.ship_water[start] == SHIP_NO_WATER ? kNoTile : start, kSteps, is_navigable,
                  [&](int) { return ++steps > kMaxShipSteps; });
    route_search_start = start;
}

}  // namespace orvo
