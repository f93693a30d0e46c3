#pragma once

#include "game/map/grids.h"

namespace orvo {

// Each changes one tile's terrain, and no image.
void paint_dirt(int x, int y);
void paint_trees(int x, int y);
void paint_rock(int x, int y, TerrainFlags kind);
void add_scrub(int x, int y, int units);  // twelve units are full scrub
void paint_full_scrub(int x, int y);
void paint_meadow(int x, int y);
void paint_marsh(int x, int y);
void paint_beach(int x, int y);
void paint_water(int x, int y);
void paint_quake_zone(int x, int y);
void paint_road(int x, int y);
void paint_lava_zone(int x, int y, bool erase);
void paint_flood_zone(int x, int y, bool erase);
void paint_regrowing(int x, int y, bool erase);

// A marsh is ringed with scrub that thins out over six tiles.
void scrub_around_marsh(int x, int y);

}  // namespace orvo
