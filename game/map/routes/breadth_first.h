#pragma once

#include "game/map/routes/route_search.h"

namespace orvo {

// The one breadth-first search behind every route. Each tile that gets a distance also enters the queue, so the queue
// tells the next search which few cells it has to clear.
struct RouteQueue {
    // The ship fill takes some tiles more than once.
    int tiles[2 * kGridCells];
    int tail = 0;
    bool has_strays = false;  // some tile has a distance without being in the queue

    void push(int tile, int distance) {
        grids.route_distance.cells[tile] = distance;
        tiles[tail++] = tile;
    }
};

extern RouteQueue route_queue;

constexpr int kEdgeSteps[] = {-kGridSide, 1, kGridSide, -1};

// Forgets the last search and puts the start into the queue, unless it is off the grid.
void begin_search(int start);
void count_search();

inline bool is_unvisited(int tile) { return grids.route_distance.holds(tile) && grids.route_distance.cells[tile] == 0; }

// Spreads from the start over the tiles that `enters(tile)` accepts, which is only asked about tiles on the grid.
// True as soon as `is_goal(tile)` holds for a tile taken from the queue.
template <class Enters, class IsGoal, std::size_t N>
bool breadth_first(int start, const int (&steps)[N], Enters enters, IsGoal is_goal) {
    begin_search(start);
    for (int head = 0; head < route_queue.tail; ++head) {
        const int tile = route_queue.tiles[head];
        if (is_goal(tile)) return true;
        const int distance = grids.route_distance.cells[tile] + 1;
#pragma GCC unroll 8
        for (const int step : steps) {
            if (is_unvisited(tile + step) && enters(tile + step)) route_queue.push(tile + step, distance);
        }
    }
    return false;
}

template <class Enters>
void flood(int start, Enters enters) {
    breadth_first(start, kEdgeSteps, enters, [](int) { return false; });
}

}  // namespace orvo
