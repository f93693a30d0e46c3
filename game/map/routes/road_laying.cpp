#include "game/map/routes/road_laying.h"

#include "game/economy/building.h"
#include "game/map/construction/tool.h"
#include "game/map/routes/breadth_first.h"
#include "game/map/terrain/road_images.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

namespace {

constexpr int kLongestRoad = 399;
constexpr int kRefused = -1;  // the distance of a bank that the flood must not try again

// The step along a line that runs this way in the view.
int step_along(Axis axis) { return (axis == Axis::NorthSouth) != is_view_mirrored() ? kGridSide : 1; }

bool ground_takes_road(int tile) {
    if (grids.movement_classes[tile] & (MOVE_REGROWING | MOVE_UNUSED)) return false;
    if (terrain_has(tile, TERRAIN_TREES | TERRAIN_REGROWING | TERRAIN_MARSH | TERRAIN_MONUMENT_GROUND)) return false;
    if (terrain_has(tile, TERRAIN_BUILDING)) return is_built_on_road(buildings[grids.building_id[tile]].type);
    return !(grids.movement_classes[tile] & MOVE_IMPASSABLE) ||
           (is_quake_rock(tile) && elevation_rock_takes_road(tile));
}

bool is_slope(int tile) { return grids.movement_classes[tile] & MOVE_SLOPE; }

bool flood_road_sites(int x, int y, bool keep_from_edge) {
    const auto inside = [keep_from_edge](int tile) {
        return !keep_from_edge || !is_near_playable_edge(tile_x(tile), tile_y(tile), kBuildMargin);
    };
    // A bank takes road by its slope alone, but in play one entered from the tile south of it must be clear ground too.
    const auto takes_road = [&](int tile, int step) {
        if (!is_slope(tile)) return ground_takes_road(tile) && inside(tile);
        if (!slope_takes_road(tile)) {
            grids.route_distance[tile] = kRefused;
            route_queue.has_strays = true;
            return false;
        }
        return inside(tile) && (!keep_from_edge || step != -kGridSide || ground_takes_road(tile));
    };
    const int start = tile_index(x, y);
    begin_search(start);
    if (!ground_takes_road(start) || !inside(start) || (is_slope(start) && !slope_takes_road(start))) return false;
    count_search();
    for (int head = 0; head < route_queue.tail; ++head) {
        const int tile = route_queue.tiles[head];
        const int distance = grids.route_distance.cells[tile] + 1;
        for (const int step : kEdgeSteps) {
            if (is_unvisited(tile + step) && takes_road(tile + step, step)) route_queue.push(tile + step, distance);
        }
    }
    return true;
}

bool crack_refuses_road(int tile) { return is_quake_rock(tile) && !elevation_rock_takes_road(tile); }

// A step back along the flood, as straight towards the start as can be.
std::optional<int> step_back(int tile, int towards_start) {
    static constexpr int kOrders[4][4] = {{DIR_N, DIR_E, DIR_W, DIR_S},
                                          {DIR_E, DIR_S, DIR_N, DIR_W},
                                          {DIR_S, DIR_W, DIR_E, DIR_N},
                                          {DIR_W, DIR_N, DIR_S, DIR_E}};
    for (const int direction : kOrders[towards_start / 2]) {
        const int next = tile + direction_offsets[direction];
        const int distance = grids.route_distance[next];
        if (distance > 0 && distance < grids.route_distance[tile] && !crack_refuses_road(next)) return direction;
    }
    return std::nullopt;
}

}  // namespace

bool is_built_on_road(int type) { return type == BUILD_NO_ACCESS || type == BUILD_AVENUE || type == BUILD_BOULEVARD; }

bool elevation_rock_takes_road(int tile) {
    const std::optional<Axis> axis = crack_axis(tile);
    return axis && !terrain_has(tile - step_along(*axis), TERRAIN_ROAD) &&
           !terrain_has(tile + step_along(*axis), TERRAIN_ROAD);
}

bool slope_takes_road(int tile) {
    if (!is_beach_bank(tile)) return true;
    const auto is_free = [](int beside) {
        return !terrain_has(beside, TERRAIN_ROAD) && grids.route_distance[beside] <= 0;
    };
    const std::optional<Axis> axis = bank_axis(tile);
    return axis && is_free(tile - step_along(*axis)) && is_free(tile + step_along(*axis));
}

bool search_road_route(int x, int y) { return flood_road_sites(x, y, true); }

bool search_route_from_site_a(int x, int y) { return flood_road_sites(x, y, false); }

bool lay_road_along_route(int x_start, int y_start, int x_end, int y_end) {
    construction.drag_count = 0;
    TilePos pos{x_end, y_end};
    for (int laid = 0; laid < kLongestRoad; ++laid) {
        const int tile = tile_index(pos);
        if (grids.route_distance[tile] <= 0 && buildings[grids.building_id[tile]].type != BUILD_NO_ACCESS) return false;
        if (crack_refuses_road(tile)) return false;
        construction.drag_count += set_road_tile(pos.x, pos.y, true);

        const int towards_start = get_direction_to_tile(pos.x, pos.y, x_start, y_start);
        if (towards_start == DIR_NONE) return true;
        const std::optional<int> direction = step_back(tile, towards_start);
        if (!direction) return false;
        pos = pos + direction_steps[*direction];
    }
    return false;
}

}  // namespace orvo
