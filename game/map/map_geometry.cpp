#include "game/map/map_geometry.h"

namespace orvo {

int map_width;
int map_height;
int map_offset;
int map_row_gap;
int map_x0, map_y0, map_x1, map_y1;
int centre_x, centre_y;
Slots<int, kGridSide> row_start_index;
Slots<int, kGridSide> row_first_x;
Slots<int, kGridSide> row_end_x;

namespace {

// How many steps a cell lies inside the nearest side of the diamond; negative outside it.
int depth_in_diamond(int ax, int ay) {
    if (ax <= centre_x) return ay <= centre_y ? ax + ay - (map_x0 + centre_y) : ax - ay - (centre_x - map_y1);
    return ay <= centre_y ? map_x1 - centre_y - (ax - ay) : map_x1 + centre_y + 1 - (ax + ay);
}

// The longer of two non-zero distances in percent of the shorter; negative when the second is the longer.
int slope_ratio(int dx, int dy) { return dx >= dy ? 100 * dx / dy : -(100 * dy / dx); }

// Mirrors a direction of the north-east quadrant, in a circle of `count`, into the quadrant of (dx, dy).
int into_quadrant(int direction, int dx, int dy, int count) {
    if (dy > 0) direction = count / 2 - direction;
    return dx < 0 ? (count - direction) % count : direction;
}

}  // namespace

void set_map_size(int width, int height) {
    map_width = width;
    map_height = height;
    map_offset = tile_step((kGridSide - width) / 2, (kGridSide - height) / 2);
    map_row_gap = kGridSide - width;
    compute_map_centring();
}

void compute_map_centring() {
    map_x0 = (kGridSide - map_width) / 2;
    map_y0 = (kGridSide - map_height) / 2;
    map_x1 = map_x0 + map_width - 1;
    map_y1 = map_y0 + map_height - 1;
    centre_x = (map_x0 + map_x1) >> 1;
    centre_y = (map_y0 + map_y1) >> 1;
    for (int row = 0; row < map_height; ++row) {
        const int ay = map_y0 + row;
        const int first = ay <= centre_y ? centre_y + map_x0 - ay : map_x0 + (ay - centre_y) - 1;
        row_start_index[row] = tile_step(first, ay);
        row_first_x[row] = first - map_x0;
        row_end_x[row] = 2 * centre_x + 2 - first - map_x0;
    }
}

bool is_tile_in_playable_area(int ax, int ay) { return depth_in_diamond(ax, ay) >= 0; }

bool is_tile_near_playable_edge(int ax, int ay, int distance) {
    const int depth = depth_in_diamond(ax, ay);
    return depth >= 0 && depth < distance;
}

bool is_index_outside_playable_area(int tile) { return !is_tile_in_playable_area(tile % kGridSide, tile / kGridSide); }

int get_direction_to_tile(int x1, int y1, int x2, int y2) {
    static constexpr int kBySign[3][3] = {{DIR_NW, DIR_N, DIR_NE}, {DIR_W, DIR_NONE, DIR_E}, {DIR_SW, DIR_S, DIR_SE}};
    return kBySign[1 + (y2 > y1) - (y2 < y1)][1 + (x2 > x1) - (x2 < x1)];
}

int get_direction8_by_slope(int x1, int y1, int x2, int y2) {
    constexpr int kAlongAxis = 400;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (dx == 0 || dy == 0) return get_direction_to_tile(x1, y1, x2, y2) % kDirectionCount;
    const int ratio = slope_ratio(std::abs(dx), std::abs(dy));
    return into_quadrant((ratio > -kAlongAxis) + (ratio >= kAlongAxis), dx, dy, kDirectionCount);
}

int get_direction16_to_tile(int x1, int y1, int x2, int y2) {
    constexpr int kAlongAxis = 500;
    constexpr int kOffDiagonal = 200;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (dx == 0 || dy == 0) return 2 * (get_direction_to_tile(x1, y1, x2, y2) % kDirectionCount);
    const int ratio = slope_ratio(std::abs(dx), std::abs(dy));
    const int from_north =
        (ratio > -kAlongAxis) + (ratio > -kOffDiagonal) + (ratio >= kOffDiagonal) + (ratio >= kAlongAxis);
    return into_quadrant(from_north, dx, dy, 2 * kDirectionCount);
}

}  // namespace orvo
