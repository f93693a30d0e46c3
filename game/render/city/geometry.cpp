#include "game/render/city/geometry.h"

#include <algorithm>

#include "game/map/grids.h"
#include "game/map/terrain/heights.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"

namespace orvo {

CityViewGeometry city_view;
bool side_panel_collapsed = false;
std::int32_t view_rotation = 0;
bool view_turned_forward = false;
Slots<std::uint8_t, 4> view_edge_heights;
Slots<ViewBookmark, 4> view_bookmarks;

namespace {

constexpr int kTopBarHeight = 30;
constexpr int kRowsPerScrollStep = 4;
constexpr int kBottomMarginRows = 2;

// The row and the column through the middle of every map.
constexpr int kMiddleRow = 228;
constexpr int kMiddleColumn = 115;

// Below this, a terrain image is only a placeholder.
constexpr int kFirstRealTerrainImage = 6;

constexpr ViewBookmark kEmptyBookmark{-1, -1};

struct ViewLayout {
    int screen_width;
    int collapsed_columns;
    int open_columns;
    int rows;
};

constexpr ViewLayout kLayouts[] = {{640, 10, 8, 31}, {800, 13, 10, 39}, {1024, 17, 14, 50}};
constexpr ViewLayout kFallbackLayout{0, 8, 8, 31};
constexpr int kSmallColumns = 5;
constexpr int kSmallRows = 15;

// value = origin + per_x * x + per_y * y, for a position in the grid.
struct Axis {
    int origin;
    int per_x;
    int per_y;

    int at(TilePos pos) const { return origin + per_x * pos.x + per_y * pos.y; }
};

struct Projection {
    Axis row;
    Axis half_column;
};

const Projection& projection_of(int rotation) {
    static constexpr Projection kProjections[] = {
        {{1, 1, 1}, {230, 1, -1}},
        {{230, -1, 1}, {1, 1, 1}},
        {{455, -1, -1}, {230, -1, 1}},
        {{230, 1, -1}, {455, -1, -1}},
    };
    return kProjections[rotation / 2 & 3];
}

const ViewLayout& screen_layout() {
    for (const ViewLayout& layout : kLayouts) {
        if (layout.screen_width == screen_width) return layout;
    }
    return kFallbackLayout;
}

void set_view_origin(Cell origin) {
    map_settings.view_origin_column = origin.column;
    map_settings.view_origin_row = origin.row;
}

Cell origin_centred_on(int tile) {
    const Cell cell = find_screen_cell(tile);
    return {cell.column - city_view.view_columns / 2, cell.row - city_view.view_rows / 2};
}

bool is_playable_cell(int column, int row) {
    const int tile = city_view.tile_at(column, row);
    return tile != kNoTile && is_tile_in_playable_area(tile % kGridSide, tile / kGridSide);
}

// The first of start, start + step, ... short of `end` that passes the test; else `end`.
template <class Test>
int first_passing(int start, int end, int step, Test test) {
    while (start != end && !test(start)) start += step;
    return start;
}

// The view is tiled with boxes of half a cell by one row, and a diagonal splits each between two diamonds.
Cell cell_at_offset(Point offset) {
    const int half_column = offset.x / kHalfCellWidth;
    const int across = offset.x % kHalfCellWidth / 2;
    const int down = offset.y % kRowHeight;
    const int row = offset.y / kRowHeight;
    const bool falling_diagonal = (row + half_column) % 2 == 0;
    const bool lower_diamond = falling_diagonal ? down > across : across + down >= kRowHeight - 1;
    const int picked_row = row + (lower_diamond ? 1 : 0);
    return {(half_column + picked_row % 2) / 2, picked_row};
}

PickedEdge edge_of(int position, int count) {
    if (position == 0) return PickedEdge::Near;
    return position >= count ? PickedEdge::Far : PickedEdge::None;
}

int pick_tile(Point point, bool allow_for_height) {
    const Rect view{city_view.view_x, city_view.view_y, view_pixel_width(), kRowHeight * city_view.view_rows};
    if (!view.contains(point)) return 0;
    const Cell cell = cell_at_offset(point - Point{view.x, view.y});
    int tile = city_view.tile_at(view_origin().column + cell.column, view_origin().row + cell.row);
    if (tile == kNoTile) return 0;
    if (allow_for_height) tile = shift_tile_by_height(tile);
    if (!grids.terrain.holds(tile)) return 0;

    city_view.picked_tile = tile;
    city_view.picked_cell = cell;
    city_view.picked_row_edge = edge_of(cell.row, city_view.view_rows);
    city_view.picked_column_edge = cell.row % 2 ? edge_of(cell.column, city_view.view_columns) : PickedEdge::None;
    return tile;
}

// The even rounding of the origin would let the view creep as it turns; `nudge` makes up for that every half turn.
void turn_view(int eighths, Cell nudge) {
    const int centre = tile_at_view_centre();
    view_turned_forward = eighths > 0;
    build_screen_cell_map((view_rotation + eighths) & 6);
    map_settings.map_orientation = view_rotation;
    if (centre == kNoTile) return;
    const Cell origin = origin_centred_on(centre);
    set_view_origin(is_view_mirrored() ? origin : Cell{origin.column + nudge.column, origin.row + nudge.row});
}

// Even rows lie half a cell further right.
int origin_half_column() { return 2 * city_view.draw_column + (city_view.draw_row % 2 == 0 ? 1 : 0); }

// The city screen's view runs to the bottom of the screen. Under the top bar, 738 pixels are no whole number of rows,
// so at 1024 x 768 the last row of cells is cut three pixels into its lower half rather than left black.
void set_city_screen_view_geometry(int columns) {
    set_view_geometry(0, kTopBarHeight, columns, screen_layout().rows);
    city_view.view_bottom = screen_height;
}

}  // namespace

int view_orientation() { return map_settings.map_orientation & 6; }

bool is_view_mirrored() { return view_orientation() % 4 == 2; }

bool is_building_mirrored(int building_id) { return building_id != 0 && is_view_mirrored(); }

int mirror_direction_xor6_if_rotated(int direction) { return is_view_mirrored() ? direction ^ 6 : direction; }

int mirror_direction_xor2_if_rotated(int direction) { return is_view_mirrored() ? direction ^ 2 : direction; }

void set_view_geometry(int x, int y, int columns, int rows) {
    city_view.view_x = x;
    city_view.view_y = y;
    city_view.view_columns = columns;
    city_view.view_rows = rows;
    city_view.view_right = x + kCellWidth * columns - (kCellWidth - kTileWidth);
    city_view.view_bottom = y + kRowHeight * (rows - 1);
}

void setup_viewport_mode1() { set_city_screen_view_geometry(screen_layout().collapsed_columns); }

void setup_viewport_mode2() { set_city_screen_view_geometry(screen_layout().open_columns); }

void setup_viewport_small() { set_view_geometry(0, kTopBarHeight, kSmallColumns, kSmallRows); }

void setup_viewport() { side_panel_collapsed ? setup_viewport_mode1() : setup_viewport_mode2(); }

Cell view_origin() { return {map_settings.view_origin_column, map_settings.view_origin_row}; }

void clear_screen_cell_map() {
    for (auto& row : city_view.cells) std::fill(std::begin(row), std::end(row), kNoTile);
    city_view.map_bounds = {{0, 0}, {kCellColumns - 1, kCellRows - 1}};
}

void build_screen_cell_map(int rotation) {
    clear_screen_cell_map();
    view_rotation = rotation & 6;
    const Projection& projection = projection_of(view_rotation);
    CellBounds bounds{city_view.map_bounds.max, city_view.map_bounds.min};
    for (int tile = 0; tile < kGridCells; ++tile) {
        const TilePos pos{tile % kGridSide, tile / kGridSide};
        if (grids.terrain_image[tile] < kFirstRealTerrainImage && !is_tile_in_playable_area(pos.x, pos.y)) continue;
        const Cell cell{projection.half_column.at(pos) / 2, projection.row.at(pos)};
        bounds.min = {std::min(bounds.min.column, cell.column), std::min(bounds.min.row, cell.row)};
        bounds.max = {std::max(bounds.max.column, cell.column), std::max(bounds.max.row, cell.row)};
        if (cell.row < kCellRows) city_view.cells[cell.row][cell.column] = tile;
    }
    city_view.map_bounds = bounds;
}

Cell find_screen_cell(int tile) {
    if (!grids.terrain.holds(tile)) return {};
    const Projection& projection = projection_of(view_rotation);
    const TilePos pos{tile % kGridSide, tile / kGridSide};
    const Cell cell{projection.half_column.at(pos) / 2, projection.row.at(pos)};
    return city_view.tile_at(cell.column, cell.row) == tile ? cell : Cell{};
}

// The two axes are at right angles and each is twice as long as a tile's side, so the inverse is half the transpose.
TilePos screen_cell_to_tile(int row, int half_column) {
    const auto& [down, across] = projection_of(view_orientation());
    row -= down.origin;
    half_column -= across.origin;
    return {(down.per_x * row + across.per_x * half_column) / 2, (down.per_y * row + across.per_y * half_column) / 2};
}

Point tile_to_screen(int x, int y) {
    const Projection& projection = projection_of(view_orientation());
    const TilePos pos{x + map_x0, y + map_y0};
    return {city_view.view_x + kHalfCellWidth * (projection.half_column.at(pos) - origin_half_column()),
            city_view.view_y + kRowHeight * (projection.row.at(pos) - city_view.draw_row - 1)};
}

TilePos tile_at_view_origin() {
    return screen_cell_to_tile(city_view.draw_row, origin_half_column()) - TilePos{map_x0, map_y0};
}

int tile_under_mouse() { return pick_tile(mouse.position(), true); }

int tile_at_screen_point(int x, int y) { return pick_tile({x, y}, false); }

int tile_at_view_centre() {
    const Cell origin = view_origin();
    return city_view.tile_at(origin.column + city_view.view_columns / 2, origin.row + city_view.view_rows / 2);
}

void rotate_view_forward() { turn_view(2, {1, 0}); }

void rotate_view_back() { turn_view(-2, {0, 2}); }

void center_view_on_tile(int tile) {
    const Cell origin = origin_centred_on(tile);
    set_view_origin({origin.column, origin.row & ~1});
    request_redraw();
    layout_city_view();
}

void scroll_view_by_direction(int direction) {
    if (direction == kNoScroll || direction < 0) return;
    const TilePos step = direction_steps[direction];
    set_view_origin({view_origin().column + step.x, view_origin().row + kRowsPerScrollStep * step.y});
    decay_city_sound_channels();
    layout_city_view();
}

void compute_minimap_extent() {
    const auto in_middle_row = [](int column) { return is_playable_cell(column, kMiddleRow); };
    const auto in_middle_column = [](int row) { return is_playable_cell(kMiddleColumn, row); };
    CellBounds& limits = city_view.scroll_limits;
    limits.min.column = first_passing(0, kCellColumns - 1, 1, in_middle_row) + 1;
    limits.max.column = first_passing(kCellColumns - 1, 0, -1, in_middle_row);
    limits.min.row = first_passing(0, kCellRows - 1, 2, in_middle_column);
    limits.max.row = first_passing(kCellRows - 3, 0, -2, in_middle_column);
}

void layout_city_view() {
    const CellBounds& limits = city_view.scroll_limits;
    const int lowest_row = limits.max.row - view_edge_heights[view_orientation() / 2] - kBottomMarginRows;
    const Cell wanted = view_origin();
    const int column = std::min(std::max(wanted.column, limits.min.column), limits.max.column - city_view.view_columns);
    const int row = std::min(std::max(wanted.row, limits.min.row), lowest_row - city_view.view_rows);
    if (editor_active && (column != wanted.column || row != wanted.row)) request_redraw();

    set_view_origin({column, row & ~1});
    city_view.draw_column = view_origin().column;
    city_view.draw_row = view_origin().row;
    request_minimap_redraw();
}

void clear_view_bookmarks() { view_bookmarks.fill(kEmptyBookmark); }

void store_bookmark(int index) {
    if (current_screen == ScreenId::CityFigureSelected) open_screen(ScreenId::City);
    if (current_screen == ScreenId::City) view_bookmarks[index].tile = tile_at_view_centre();
}

void jump_to_bookmark(int index) {
    if (current_screen != ScreenId::City || !view_bookmarks.holds(index)) return;
    if (view_bookmarks[index].tile >= 0) center_view_on_tile(view_bookmarks[index].tile);
}

}  // namespace orvo
