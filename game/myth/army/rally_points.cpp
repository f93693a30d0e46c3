#include "game/myth/army/rally_points.h"

#include <algorithm>
#include <vector>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/figures/figure.h"
#include "game/figures/routes.h"
#include "game/map/routes/route_search.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {

RallyPoints rally_points;
bool rally_points_stale = false;

namespace {

constexpr int kSecondSetPoints = 3;

// The direction of the neighbour that lies nearest to the search's start, or -1.
int step_towards_start(TilePos from, TilePos start, int stride, int came_from) {
    const int straight = get_direction_to_tile(from.x, from.y, start.x, start.y);
    const int tile = tile_index(from);
    int best = -1;
    int least = grids.route_distance[tile];
    for (int direction = 0; direction < kDirectionCount; direction += stride) {
        const int distance = grids.route_distance[tile + direction_offsets[direction]];
        if (direction == came_from || distance == 0) continue;
        if (distance < least || (distance == least && best >= 0 && direction == straight)) {
            best = direction;
            least = distance;
        }
    }
    return best;
}

}  // namespace

void update_rally_points() {
    if (!rally_points_stale || city.palace_id <= 0) return;
    rally_points_stale = false;
    const TilePos palace = buildings[city.palace_id].pos();
    for (int point = 0; point < kLandInvasionPoints; ++point) {
        compute_rally_point(scenario.invasion_points.at(point), palace, point, 0);
    }
    for (int point = 0; point < kSecondSetPoints; ++point) {
        compute_rally_point(scenario.invasion_points.at(point), palace, point, 1);
    }
}

void compute_rally_point(TilePos from, TilePos palace, int index, int set) {
    const bool reachable =
        is_on_map(from.x, from.y) && (can_walk_to_tile(from.x, from.y, palace.x, palace.y, kNoSearchLimit) ||
                                      can_reach_tile_over_land(from.x, from.y, palace.x, palace.y));
    const int midpoint = reachable ? route_midpoint(kDirectionCount, from, palace) : 0;
    const TilePos tile = midpoint ? tile_pos(midpoint) : buildings[city.palace_id].road_tile();
    rally_points[set][index] = {tile.x, tile.y};
}

int route_midpoint(int directions, TilePos start, TilePos target) {
    const int stride = directions == kDirectionCount ? 1 : 2;
    std::vector<int> way;
    int came_from = -1;
    for (TilePos here = target; grids.route_distance[tile_index(here)] > 1;) {
        const int direction = step_towards_start(here, start, stride, came_from);
        if (direction < 0 || std::ssize(way) >= kMaxRouteSteps - 1) return 0;
        here = here + direction_steps[direction];
        came_from = opposite_direction(direction);
        way.push_back(tile_index(here));
    }
    return way.empty() ? 0 : way[way.size() / 2];
}

int tile_ahead_on_route(int id, int steps) {
    const Figure& figure = figures[id];
    const int last_step = figure.route_length - 1;
    if (figure.route_slot <= 0 || figure.route_step >= last_step) return 0;
    int tile = figure.grid_index;
    for (int step = figure.route_step; step < std::min(figure.route_step + steps, last_step); ++step) {
        tile += direction_offsets[route_store.route_steps[figure.route_slot][step]];
    }
    return tile;
}

}  // namespace orvo
