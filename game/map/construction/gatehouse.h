#pragma once

#include <array>

#include "game/map/grids.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// The side of the square in which the walls around a new gate or tower are joined anew.
constexpr int kWallReachOfGate = 10;

// A gatehouse is one building on 2 x 5 tiles: two towers, and between them two tiles of passage.
struct GatehousePart {
    TilePos pos;  // its top-left tile
    int side;
    bool passage;
    ImageGroup group;
};

// The parts from back to front in the current view.
std::array<GatehousePart, 4> gatehouse_parts(int x, int y, int orientation);
// Whether the gatehouse runs from the upper right to the lower left of the screen.
bool gatehouse_runs_down_left(int orientation);
// Which of the two images of each part's group is shown.
int gatehouse_image_variant(int orientation);

void preview_gatehouse(int x, int y, int orientation);
bool gatehouse_tile_fits(int x, int y, bool passage);
bool gatehouse_fits(int x, int y, int orientation);

void draw_multipart_building(int id);        // writes the parts into the grids
void remove_gatehouse_parts(int id);         // back to ground
void set_multipart_building_images(int id);  // to rubble
void turn_multipart_building_to_ruin(int id);

}  // namespace orvo
