#include "game/render/city/figure_order.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/economy/building.h"
#include "game/figures/tile_chains.h"
#include "game/myth/monuments/monument.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

Grid<FigureDelay> occlusion_grid;

namespace {

constexpr int kLongestTerrainWalk = 16;
constexpr int kMostFiguresSorted = 50;
constexpr int kFallenDepth = -100;  // the dead lie under everybody

// A step as it would be in rotation 0, where (1, 1) leads towards the viewer.
TilePos turned_with_view(TilePos step) {
    for (int rotation = 0; rotation < view_orientation(); rotation += 2) step = {-step.y, step.x};
    return step;
}

// The steps from a tile, for the current rotation.
struct ViewSteps {
    TilePos front = turned_with_view({1, 1});
    std::array<TilePos, 3> first_ring{turned_with_view({0, 1}), turned_with_view({1, 0}), front};
    std::array<TilePos, 3> second_ring{turned_with_view({1, 2}), turned_with_view({2, 2}), turned_with_view({2, 1})};
};

bool is_tall(int tile) {
    constexpr TerrainFlags kHighBridge = TERRAIN_DEEP_WATER | TERRAIN_ROAD;
    if (terrain_has(tile, TERRAIN_WALL) || (grids.terrain[tile] & kHighBridge) == kHighBridge) return true;
    const int id = grids.building_id[tile];
    const BuildingType type = buildings[id].type;
    if (id == 0 || type == BUILD_NO_ACCESS || type == BUILD_HORSE_CORRAL) return false;
    return !(is_monument_type(type) && monument_part_is_open_ground(id));
}

// Whether the ground between the tile and the viewer rises above the line of sight.
bool is_behind_terrain(TilePos from, TilePos front) {
    const int tile = tile_index(from);
    const int height = grids.height[tile];
    TilePos pos = from + front;
    for (int step = 0; step < kLongestTerrainWalk && is_playable(pos.x, pos.y); ++step, pos = pos + front) {
        const int ahead = tile_index(pos);
        if (grids.height[ahead] > height + step) return true;
        if (height + step > kMaxHeight) return false;
        const bool cliff_begins =
            step == 0 && !terrain_has(tile, TERRAIN_BLOCKED) && terrain_has(ahead, TERRAIN_BLOCKED);
        if (cliff_begins && grids.height[ahead] >= height) return true;
    }
    return false;
}

// Whether a figure drawn after this tile would wrongly cover it, or what hides it.
bool must_cover_figures(TilePos pos, TilePos front) {
    if (!is_on_grid(pos) || terrain_has(tile_index(pos), TERRAIN_MONUMENT_GROUND)) return false;
    return is_tall(tile_index(pos)) || is_behind_terrain(pos, front);
}

FigureDelay delay_of_tile(TilePos pos, const ViewSteps& steps) {
    const auto covers = [&](TilePos step) { return must_cover_figures(pos + step, steps.front); };
    if (covers({0, 0})) return FigureDelay::None;
    if (std::any_of(steps.first_ring.begin(), steps.first_ring.end(), covers)) {
        const int id = grids.building_id[tile_index(pos)];
        const bool corral_goes_on =
            buildings[id].type == BUILD_HORSE_CORRAL && grids.building_id[tile_index(pos + steps.front)] == id;
        return corral_goes_on ? FigureDelay::OneTile : FigureDelay::None;
    }
    const bool covered = std::any_of(steps.second_ring.begin(), steps.second_ring.end(), covers);
    return covered ? FigureDelay::OneTile : FigureDelay::TwoTiles;
}

// Late figures are drawn with a tile in front of theirs, and along the front edge of the map there is none.
FigureDelay longest_delay_at(TilePos pos, TilePos front) {
    if (!is_playable(pos.x + front.x, pos.y + front.y)) return FigureDelay::None;
    return is_playable(pos.x + 2 * front.x, pos.y + 2 * front.y) ? FigureDelay::TwoTiles : FigureDelay::OneTile;
}

// A walker changes tiles half way through a step: it is ahead of its tile's middle before that, and behind it after.
int signed_step_progress(int progress) {
    constexpr int kFirstOnNextTile = 8;
    constexpr int kBackInTheMiddle = 14;
    if (progress < kFirstOnNextTile) return progress + 1;
    return std::min(progress - kBackInTheMiddle, 0);
}

int depth_key(const Figure& figure) {
    return figure.is_alive() && !figure.is_dying() ? figure_sub_tile_offset(figure).y : kFallenDepth;
}

}  // namespace

void compute_view_occlusion() {
    const ViewSteps steps;
    occlusion_grid.fill(FigureDelay::None);
    for_each_playable_tile([&](int x, int y, int tile) {
        occlusion_grid[tile] = std::min(delay_of_tile({x, y}, steps), longest_delay_at({x, y}, steps.front));
    });
}

Point figure_sub_tile_offset(const Figure& figure) {
    TilePos offset;  // in fifteenths of a tile, as in rotation 0
    if (figure.draw_offset_on) {
        offset = {figure.x15 % kSubStepsPerTile, figure.y15 % kSubStepsPerTile};
        for (int rotation = 0; rotation < view_orientation(); rotation += 2) offset = {offset.y, -offset.x};
    } else {
        const int direction = figure.facing() < kDirectionCount ? figure.facing() : DIR_N;
        const TilePos step = direction_steps[(direction - view_orientation()) & 7];
        const int progress = signed_step_progress(figure.tile_progress);
        offset = {step.x * progress, step.y * progress};
    }
    return {2 * (offset.x - offset.y), offset.x + offset.y};
}

void sort_tile_figures(int tile) {
    if (figures[grids.first_figure[tile]].next_on_tile == 0) return;

    // The id decides between equal depths, so that the order does not flicker.
    std::array<std::pair<int, int>, kMostFiguresSorted> depths_and_ids;
    int count = 0;
    for (const Figure& figure : figures_on_tile(tile)) {
        if (count == kMostFiguresSorted) return;
        depths_and_ids[count++] = {depth_key(figure), figure.id()};
    }
    std::sort(depths_and_ids.begin(), depths_and_ids.begin() + count);

    std::int16_t* link = &grids.first_figure[tile];
    for (int i = 0; i < count; ++i) {
        *link = static_cast<std::int16_t>(depths_and_ids[i].second);
        link = &figures[*link].next_on_tile;
    }
    *link = 0;
}

}  // namespace orvo
