#include "game/map/routes/route_trace.h"

#include <array>

#include "game/figures/routes.h"
#include "game/map/routes/route_search.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

// Where a trace stands on its way from the target back to the start.
struct Trace {
    TilePos pos;
    int came_from = DIR_NONE;
    int steps = 0;

    int tile() const { return tile_index(pos); }
    int distance() const { return grids.route_distance[tile()]; }
    int distance_towards(int direction) const { return grids.route_distance[tile() + direction_offsets[direction]]; }
};

// `choose(trace)` gives each step, or DIR_NONE when it is stuck.
template <class Choose>
int trace_back(int slot, TilePos target, Choose choose) {
    Trace trace{target};
    route_search_start = trace.tile();
    if (trace.distance() <= 1) return 0;
    std::array<std::uint8_t, kMaxRouteSteps> steps;
    while (trace.distance() > 1) {
        const int direction = choose(trace);
        if (direction == DIR_NONE) return 0;
        trace.pos = trace.pos + direction_steps[direction];
        trace.came_from = opposite_direction(direction);
        steps[trace.steps++] = static_cast<std::uint8_t>(trace.came_from);
        if (trace.steps == kMaxRouteSteps) return 0;
    }
    std::reverse_copy(steps.begin(), steps.begin() + trace.steps, route_store.route_steps[slot].begin());
    return trace.steps;
}

// The neighbour nearest to the start. `wins_tie(direction, chosen)` decides between equally near ones.
template <class WinsTie>
int nearest_neighbour(const Trace& trace, int stride, WinsTie wins_tie) {
    int chosen = DIR_NONE;
    int best = trace.distance();
    for (int direction = 0; direction < kDirectionCount; direction += stride) {
        const int distance = trace.distance_towards(direction);
        if (direction == trace.came_from || distance <= 0) continue;
        if (distance < best || (distance == best && wins_tie(direction, chosen))) {
            chosen = direction;
            best = distance;
        }
    }
    return chosen;
}

int step_towards(const Trace& trace, int stride, int x_start, int y_start) {
    const int straight_on = get_direction_to_tile(trace.pos.x, trace.pos.y, x_start, y_start);
    return nearest_neighbour(trace, stride, [straight_on](int direction, int chosen) {
        return direction == straight_on || chosen == DIR_NONE;
    });
}

}  // namespace

int trace_route_steps(int directions, int slot, int x_start, int y_start, int x_target, int y_target) {
    const int stride = directions == kDirectionCount ? 1 : 2;
    return trace_back(slot, {x_target, y_target},
                      [=](const Trace& trace) { return step_towards(trace, stride, x_start, y_start); });
}

int trace_route_steps_len(int slot, int x_start, int y_start, int x_target, int y_target, int straight) {
    const int line = get_direction_to_tile(x_target, y_target, x_start, y_start);
    return trace_back(slot, {x_target, y_target}, [=](const Trace& trace) -> int {
        if (trace.steps > straight) return step_towards(trace, 1, x_start, y_start);
        const int distance = trace.distance_towards(line);
        return distance > 0 && distance <= trace.distance() ? line : DIR_NONE;
    });
}

int trace_route_steps_random(int slot, int, int, int x_target, int y_target, bool tile_random) {
    const int chance = random_a7() & 3;
    return trace_back(slot, {x_target, y_target}, [=](const Trace& trace) {
        const auto on_beach = [&](int direction) {
            return terrain_has(trace.tile() + direction_offsets[direction], TERRAIN_BEACH);
        };
        const bool takes_last = !tile_random || (grids.random_byte[trace.tile()] & 3) == chance;
        return nearest_neighbour(trace, 1, [&](int direction, int chosen) {
            return takes_last || (on_beach(chosen) && !on_beach(direction));
        });
    });
}

}  // namespace orvo
