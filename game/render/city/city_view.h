#pragma once

#include "game/render/city/geometry.h"
#include "game/shell/base/geometry.h"

namespace orvo {

// A figure selection is one of these, or the id of the only figure to draw.
constexpr int kAllFigures = 0;
constexpr int kOverlayFigures = 9999;

// Draws the city at the view's stored origin.
void scroll_view_to_current();

// The whole view, with the construction preview and the debug labels.
void draw_city_view(Cell origin);

// The city alone, for the info window's thumbnails.
void draw_city_view_at(Cell origin, int figure_selection);

// Where the only figure of a selection was last drawn.
extern Point selected_figure_position;

// Set while a debug panel is open: every tile shows its value in the grid that the settings select.
extern bool tile_labels_shown;

// How many times the whole view has been drawn.
extern unsigned view_draw_count;

}  // namespace orvo
