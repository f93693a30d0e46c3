#pragma once

#include "game/render/city/view_cell.h"

namespace orvo {

// Figures on a wall or a gate are drawn after the tile in front of theirs, the others when their tile's delay says.
enum class FigureLevel { Ground, OnStructure, Both };

// Draws the figures of a tile that lies at `at` on the screen, while the draw loop is at `cell`.
void draw_tile_figures(const ViewCell& cell, int tile, Point at, FigureLevel level, int selection);

}  // namespace orvo
