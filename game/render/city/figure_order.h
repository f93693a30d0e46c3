#pragma once

// The view is drawn from the back to the front, which would let the ground in front of a figure cut its feet off. So
// a tile's figures are drawn late wherever nothing tall stands in front of them.

#include <cstdint>

#include "game/figures/figure.h"
#include "game/map/grids.h"

namespace orvo {

// With which row of tiles in front the figures of a tile are drawn.
enum class FigureDelay : std::uint8_t { None, OneTile, TwoTiles };

// For the current rotation; compute_view_occlusion fills it.
extern Grid<FigureDelay> occlusion_grid;

// How far, in pixels, a figure has moved from the middle of its tile as the view shows it.
Point figure_sub_tile_offset(const Figure& figure);

// Orders the tile's chain of figures from the back to the front.
void sort_tile_figures(int tile);

}  // namespace orvo
