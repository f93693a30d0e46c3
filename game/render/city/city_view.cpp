// The draw loop. It goes over the view's cells from the back to the front three times: for the flat ground, for all
// that stands on it, and for the overlay markers that belong on top.

#include "game/render/city/city_view.h"

#include "game/map/construction/bridges.h"
#include "game/render/animation/building_animation.h"
#include "game/render/city/ambient_survey.h"
#include "game/render/city/figure_drawing.h"
#include "game/render/city/figure_order.h"
#include "game/render/city/overlay.h"
#include "game/render/city/terrain_drawing.h"
#include "game/render/city/tile_labels.h"
#include "game/render/construction/ghost.h"
#include "game/render/construction/structures.h"
#include "game/render/sprites/sprite_set.h"
#include "game/shell/base/frame_clock.h"

namespace orvo {

OverlayId current_overlay_id = OverlayId::None;
bool tile_labels_shown = false;
unsigned view_draw_count = 0;

namespace {

// Tall images and raised tiles reach into the view from this far outside it.
constexpr int kRowsAbove = 8;
constexpr int kRowsBelow = 22;
constexpr int kColumnsLeft = 4;
constexpr int kColumnsRight = 3;

constexpr std::uint32_t kWaterStepMs = 60;
constexpr int kSurveyRadius = 2;

constexpr TerrainFlags kVegetation = TERRAIN_TREES | TERRAIN_SCRUB | TERRAIN_MEADOW;
constexpr TerrainFlags kStructures =
    TERRAIN_BUILDING | TERRAIN_BLOCKED | TERRAIN_WALL | TERRAIN_GATE | TERRAIN_MONUMENT_GROUND;

// Cells are counted from the view's top-left one.
template <class Visit>
void for_each_cell(CellBounds range, Visit visit) {
    ViewCell cell;
    for (int i = range.min.row; i <= range.max.row; ++i) {
        cell.row = city_view.draw_row + i;
        if (cell.row < 0 || cell.row >= kCellRows) continue;
        cell.odd_row = i % 2 != 0;
        cell.ground.y = city_view.view_y + kRowHeight * (i - 1);
        for (int j = range.min.column; j <= range.max.column; ++j) {
            cell.column = city_view.draw_column + j;
            if (cell.column < 0 || cell.column >= kCellColumns) continue;
            cell.tile = city_view.cells[cell.row][cell.column];
            cell.ground.x = city_view.view_x + kCellWidth * j - (cell.odd_row ? kHalfCellWidth : 0);
            cell.at = {cell.ground.x, cell.ground.y - kPixelsPerHeightLevel * grids.height[cell.tile]};
            visit(cell);
        }
    }
}

template <class Visit>
void for_each_tile_cell(CellBounds range, Visit visit) {
    for_each_cell(range, [&](const ViewCell& cell) {
        if (cell.tile != kNoTile) visit(cell);
    });
}

CellBounds drawn_cells() {
    return {{-kColumnsLeft, -kRowsAbove},
            {city_view.view_columns + kColumnsRight - 1, city_view.view_rows + kRowsBelow - 1}};
}

CellBounds surveyed_cells() {
    const Cell middle{city_view.view_columns / 2 - 1, city_view.view_rows / 2 - 1};
    return {{middle.column - kSurveyRadius, middle.row - kSurveyRadius},
            {middle.column + kSurveyRadius, middle.row + kSurveyRadius}};
}

void update_view_tick_flag() {
    static std::uint32_t last_tick = 0;
    view_tick_flag = frame_time - last_tick >= kWaterStepMs;
    if (view_tick_flag) last_tick = frame_time;
}

enum class GroundBehind { Lower, Level, Higher };

GroundBehind ground_behind(const ViewCell& cell) {
    const int behind = cell.tile_behind();
    if (behind == kNoTile) return GroundBehind::Level;
    const int rise = grids.height[behind] - grids.height[cell.tile];
    if (rise != 0) return rise > 0 ? GroundBehind::Higher : GroundBehind::Lower;
    const bool cliff_goes_on =
        terrain_has(cell.tile, TERRAIN_BLOCKED) && terrain_has(behind, TERRAIN_BLOCKED | TERRAIN_CLIFF_RAMP);
    return cliff_goes_on ? GroundBehind::Higher : GroundBehind::Level;
}

bool is_plain_tile(int tile) {
    if (footprint_code(tile) == 0 && terrain_has(tile, kVegetation) && !terrain_has(tile, kStructures)) return true;
    return !sprite_image_record(grids.terrain_image[tile]).has_top;
}

// Whether the cell's diamonds hide nothing behind them, and so can be drawn before everything that stands up.
bool belongs_to_first_pass(const ViewCell& cell) {
    if (current_overlay_id == OverlayId::Desirability) return false;
    const GroundBehind behind = ground_behind(cell);
    if (behind != GroundBehind::Level) return behind == GroundBehind::Higher;
    return is_plain_tile(cell.tile) || (is_draw_anchor(cell.tile) && is_flat_building(grids.building_id[cell.tile]));
}

void draw_ground_if_seen(const ViewCell& cell) {
    const bool faces_away =
        current_overlay_id != OverlayId::Desirability && is_skipped_terrain_image(grids.terrain_image[cell.tile]);
    if (!faces_away) draw_terrain_cell(cell);
}

// Even a cliff that is hidden gets its diamond, because the tips of that may show beside whatever hides it.
void draw_flat_ground(const ViewCell& cell) {
    if (cell.tile == kNoTile || terrain_has(cell.tile, TERRAIN_BLOCKED)) {
        draw_terrain_cell(cell);
    } else if (belongs_to_first_pass(cell)) {
        draw_ground_if_seen(cell);
    }
    const int behind = cell.tile_behind();
    if (terrain_has(behind, TERRAIN_ROAD) && is_bridge_tile(behind)) {
        draw_bridge_tile(behind, cell.ground.x, cell.ground.y - kTileHeight);
    }
}

// Whether the cell is raised far enough to cover a tile behind it, or the flank of a cliff beside those.
bool overlaps_lower_ground(const ViewCell& cell) {
    const int height = grids.height[cell.tile];
    for (int steps = 1; steps <= height; ++steps) {
        const int behind = cell.tile_behind(steps);
        if (behind == kNoTile) return false;
        if (grids.height[behind] <= height - steps) return true;
        for (const int beside : {cell.tile_up_left(steps - 1), cell.tile_up_right(steps - 1)}) {
            if (terrain_has(beside, TERRAIN_BLOCKED) && grids.height[beside] <= height - steps) return true;
        }
    }
    return false;
}

bool is_hidden_by_ground_in_front(const ViewCell& cell) {
    const int height = grids.height[cell.tile];
    return grids.height[cell.tile_behind(-1)] > height || grids.height[cell.tile_behind(-2)] > height + 1;
}

// A figure asks for this when it has been drawn over higher ground.
bool take_redraw_request(int tile) {
    if (!terrain_has(tile, TERRAIN_DRAW_MARK_A)) return false;
    grids.terrain[tile] &= ~TERRAIN_DRAW_MARK_A;
    return true;
}

void draw_remaining_ground(const ViewCell& cell) {
    const bool due = belongs_to_first_pass(cell)
                         ? take_redraw_request(cell.tile) || overlaps_lower_ground(cell)
                         : footprint_code(cell.tile) != 0 || !is_hidden_by_ground_in_front(cell);
    if (due) draw_ground_if_seen(cell);
}

// The military overlay's markers are drawn in place of the ground.
void draw_overlay_marker(const ViewCell& cell) {
    const int id = grids.building_id[cell.tile];
    if (id == 0 || !is_draw_anchor(cell.tile) || current_overlay_id == OverlayId::Military) return;
    if (current_overlay().has_marker(id, cell.tile)) current_overlay().draw_marker(cell.at, id, cell.tile);
}

void draw_standing_things(const ViewCell& cell) {
    draw_remaining_ground(cell);
    if (is_draw_anchor(cell.tile) && !is_bridge_tile(cell.tile)) draw_upper_part(cell);

    const int id = grids.building_id[cell.tile];
    if (id == 0) return;
    if (current_overlay().shows_building(id, cell.tile)) draw_building_animation(id, cell.tile, cell.at);
    if (!current_overlay().markers_on_top()) draw_overlay_marker(cell);
}

// Draws each tile's figures in its own row or in a later one, as its FigureDelay says.
class FigurePass {
public:
    explicit FigurePass(int selection) : selection_(selection) {}

    void draw_due_figures(const ViewCell& cell) {
        if (is_waiting(cell, 2, FigureDelay::TwoTiles)) draw_behind(cell, 2, FigureLevel::Ground);
        const bool waited = is_waiting(cell, 1, FigureDelay::OneTile);
        draw_behind(cell, 1, waited ? FigureLevel::Both : FigureLevel::OnStructure);

        const FigureDelay delay = occlusion_grid[cell.tile];
        if (delay == FigureDelay::None) draw_behind(cell, 0, FigureLevel::Ground);
        waiting_[cell.row % kRowsKept][cell.column] = {cell.row, delay};
    }

private:
    static constexpr int kRowsKept = 5;

    struct Waiting {
        int row = 0;
        FigureDelay delay = FigureDelay::None;
    };

    bool is_waiting(const ViewCell& cell, int steps, FigureDelay delay) const {
        const int row = cell.row - 2 * steps;
        if (row < 0) return false;
        const Waiting& waiting = waiting_[row % kRowsKept][cell.column];
        return waiting.row == row && waiting.delay == delay;
    }

    void draw_behind(const ViewCell& cell, int steps, FigureLevel level) const {
        const int tile = cell.tile_behind(steps);
        if (grids.first_figure[tile] == 0) return;
        const Point at{cell.ground.x, cell.ground.y - kTileHeight * steps - kPixelsPerHeightLevel * grids.height[tile]};
        draw_tile_figures(cell, tile, at, level, selection_);
    }

    int selection_;
    Waiting waiting_[kRowsKept][kCellColumns];
};

void draw_city_view_cells(int figure_selection) {
    refresh_skipped_terrain_images();
    reset_ambient_survey();
    for_each_tile_cell(surveyed_cells(), [](const ViewCell& cell) { survey_tile(cell.tile); });

    for_each_cell(drawn_cells(), draw_flat_ground);

    FigurePass figure_pass(figure_selection);
    for_each_tile_cell(drawn_cells(), [&](const ViewCell& cell) {
        draw_standing_things(cell);
        figure_pass.draw_due_figures(cell);
    });

    if (current_overlay().markers_on_top()) for_each_tile_cell(drawn_cells(), draw_overlay_marker);
}

void draw_tile_labels() {
    for_each_tile_cell({{0, 0}, {city_view.view_columns, city_view.view_rows - 1}}, draw_tile_label);
}

void begin_view(Cell origin) {
    city_view.draw_column = origin.column;
    city_view.draw_row = origin.row;
    set_clip_rect(city_view.clip());
}

}  // namespace

void scroll_view_to_current() { draw_city_view(view_origin()); }

void draw_city_view(Cell origin) {
    ++view_draw_count;
    begin_view(origin);
    update_view_tick_flag();
    draw_city_view_cells(current_overlay_id == OverlayId::None ? kAllFigures : kOverlayFigures);
    draw_construction_preview();
    if (tile_labels_shown) draw_tile_labels();
    reset_clip_rect();
}

void draw_city_view_at(Cell origin, int figure_selection) {
    begin_view(origin);
    draw_city_view_cells(figure_selection);
    reset_clip_rect();
}

}  // namespace orvo
