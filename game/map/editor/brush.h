#pragma once

#include <span>

#include "game/map/grids.h"

namespace orvo {

extern bool map_edited;
extern int last_brush_tile;  // -1 between strokes; the release of the button sets that

struct BrushKeys {
    bool erase = false;  // Ctrl
    bool alt = false;
};

// Paints around (x, y) with the construction tool's build type and brush size.
void apply_editor_brush(int x, int y, BrushKeys keys);
// The steps from the cursor to the tiles that the current tool covers.
std::span<const TilePos> current_brush_offsets();

// Each chooses anew the images that an edit of its kind can have changed.
void refresh_ground_area(TileRect area);
void refresh_tree_area(TileRect area);
void refresh_water_area(TileRect area);
void refresh_quake_area(TileRect area);
void refresh_scrub_area(TileRect area);
void refresh_rock_area(TileRect area);
void refresh_regrowing_area(TileRect area);
void refresh_meadow_area(TileRect area);
void refresh_marsh_area(TileRect area);
void refresh_beach_area(TileRect area);
void refresh_road_area(TileRect area);
void refresh_after_terrain_edit(int x, int y, int radius);

}  // namespace orvo
