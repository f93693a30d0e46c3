#pragma once

#include <algorithm>
#include <cstdlib>

#include "game/shell/base/geometry.h"
#include "game/shell/base/slots.h"

namespace orvo {

// Every grid is 228 x 228 cells. The map is a square centred in it, and the playable area a diamond in that square.
// "Map coordinates" count from the map's corner, "absolute" ones from the grid's, and a "tile" is a grid index.
constexpr int kGridSide = 228;
constexpr int kGridCells = kGridSide * kGridSide;
constexpr int kMaxMapSide = 226;

// Nothing is built this close to the edge of the playable area.
constexpr int kBuildMargin = 3;

extern int map_width;
extern int map_height;
extern int map_offset;   // the tile of map coordinate (0, 0)
extern int map_row_gap;  // 228 - map_width

// The map rectangle and its centre in absolute coordinates.
extern int map_x0, map_y0, map_x1, map_y1;
extern int centre_x, centre_y;

// For each map row: its first playable tile, that tile's map x, and the map x just past its last playable tile.
extern Slots<int, kGridSide> row_start_index;
extern Slots<int, kGridSide> row_first_x;
extern Slots<int, kGridSide> row_end_x;

// Centres a map of this size in the grid and derives all of the above.
void set_map_size(int width, int height);
// Derives the rectangle, the centre and the row spans from `map_width` and `map_height`.
void compute_map_centring();

inline int tile_index(int x, int y) { return map_offset + y * kGridSide + x; }
inline int tile_index(TilePos pos) { return tile_index(pos.x, pos.y); }
inline int tile_x(int tile) { return tile % kGridSide - map_offset % kGridSide; }
inline int tile_y(int tile) { return tile / kGridSide - map_offset / kGridSide; }
inline TilePos tile_pos(int tile) { return {tile_x(tile), tile_y(tile)}; }
// The difference in tile index that a step makes.
constexpr int tile_step(int dx, int dy) { return dy * kGridSide + dx; }
constexpr int tile_step(TilePos step) { return tile_step(step.x, step.y); }

// Inside the map rectangle (map coordinates).
inline bool is_on_map(int x, int y) { return x >= 0 && y >= 0 && x < map_width && y < map_height; }

// Inside the grid, on the map or off it (map coordinates).
inline bool is_on_grid(TilePos pos) {
    return pos.x + map_x0 >= 0 && pos.y + map_y0 >= 0 && pos.x + map_x0 < kGridSide && pos.y + map_y0 < kGridSide;
}

// These two take ABSOLUTE coordinates.
bool is_tile_in_playable_area(int ax, int ay);
bool is_tile_near_playable_edge(int ax, int ay, int distance);  // false outside the playable area

bool is_index_outside_playable_area(int tile);

// The same tests in map coordinates.
inline bool is_playable(int x, int y) { return is_tile_in_playable_area(x + map_x0, y + map_y0); }
inline bool is_near_playable_edge(int x, int y, int distance) {
    return is_tile_near_playable_edge(x + map_x0, y + map_y0, distance);
}

// Directions 0..7 run clockwise from north (y - 1).
enum Direction : int { DIR_N, DIR_NE, DIR_E, DIR_SE, DIR_S, DIR_SW, DIR_W, DIR_NW, DIR_NONE };
constexpr int kDirectionCount = 8;
constexpr int kEdgeDirections[] = {DIR_N, DIR_E, DIR_S, DIR_W};

// The step of each direction, as a tile index and in coordinates; any other value stays in place.
inline constexpr Slots<int, kDirectionCount> direction_offsets{{-228, -227, 1, 229, 228, 227, -1, -229}};
inline constexpr Slots<TilePos, kDirectionCount> direction_steps{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr int opposite_direction(int direction) { return (direction + 4) & 7; }

// The direction from the first tile towards the second.
int get_direction_to_tile(int x1, int y1, int x2, int y2);    // 0..7 by the signs alone; DIR_NONE when equal
int get_direction8_by_slope(int x1, int y1, int x2, int y2);  // 0..7; 0 when equal
int get_direction16_to_tile(int x1, int y1, int x2, int y2);  // 0..15; 0 when equal

// The larger of the two differences.
inline int tile_distance(TilePos a, TilePos b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// A rectangle of map tiles, both corners included.
struct TileRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;

    static constexpr TileRect between(int xa, int ya, int xb, int yb) {
        return {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
    }
    static constexpr TileRect sized(int x, int y, int width, int height) {
        return {x, y, x + width - 1, y + height - 1};
    }
    static constexpr TileRect square(int x, int y, int side) { return sized(x, y, side, side); }
    static constexpr TileRect around(int x, int y, int radius) {
        return {x - radius, y - radius, x + radius, y + radius};
    }

    constexpr TileRect grown(int margin) const { return {x0 - margin, y0 - margin, x1 + margin, y1 + margin}; }
    constexpr bool contains(int x, int y) const { return x >= x0 && y >= y0 && x <= x1 && y <= y1; }
    constexpr int width() const { return x1 - x0 + 1; }
    constexpr int height() const { return y1 - y0 + 1; }
    friend constexpr bool operator==(const TileRect&, const TileRect&) = default;

    // The part that lies on the map.
    TileRect clamped() const {
        return {std::max(x0, 0), std::max(y0, 0), std::min(x1, map_width - 1), std::min(y1, map_height - 1)};
    }
    bool is_on_map() const { return x0 >= 0 && y0 >= 0 && x1 < map_width && y1 < map_height; }
};

inline TileRect whole_map() { return {0, 0, map_width - 1, map_height - 1}; }

// Calls `visit(x, y, tile)` row by row for the part of the rectangle that lies on the map.
template <class Visit>
void for_each_tile(TileRect area, Visit visit) {
    area = area.clamped();
    for (int y = area.y0; y <= area.y1; ++y) {
        for (int x = area.x0, tile = tile_index(x, y); x <= area.x1; ++x, ++tile) visit(x, y, tile);
    }
}

// The same walk, which ends with true at the first tile that passes `test(x, y, tile)`.
template <class Test>
bool any_tile(TileRect area, Test test) {
    area = area.clamped();
    for (int y = area.y0; y <= area.y1; ++y) {
        for (int x = area.x0, tile = tile_index(x, y); x <= area.x1; ++x, ++tile) {
            if (test(x, y, tile)) return true;
        }
    }
    return false;
}

// Calls `visit(x, y, tile)` row by row for every playable tile.
template <class Visit>
void for_each_playable_tile(Visit visit) {
    for (int y = 0; y < map_height; ++y) {
        const int end = row_end_x[y];
        for (int x = row_first_x[y], tile = row_start_index[y]; x < end; ++x, ++tile) visit(x, y, tile);
    }
}

}  // namespace orvo
