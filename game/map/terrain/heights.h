#pragma once

#include <cstdint>

#include "game/map/grids.h"

namespace orvo {

// Neighbouring tiles differ by no more than this.
constexpr int kMaxCliffSteps = 2;

// The settings of the editor's height tools.
struct HeightTools {
    int brush_height = 0;  // what the elevation brush writes
    int level_height = 0;  // the level that the plateau tools work towards
    int height_step = 1;   // 1 or 2
    // Since the landslide sites were last sought.
    bool heights_edited = false;
    bool ramps_edited = false;
    bool lowering = false;  // the last edit went down
};
extern HeightTools height_tools;

void reset_heights();
void set_tile_height(int x, int y);
// The press of the two plateau tools: the level lies one step above or below this tile.
void begin_plateau(int x, int y);
void begin_anti_plateau(int x, int y);
// Each moves the tile to the level when it lies exactly that many steps from it.
void raise_to_level_1(int x, int y);
void raise_to_level_2(int x, int y);
void lower_to_level_1(int x, int y);
void lower_to_level_2(int x, int y);
// Wears down every tile that stands more than two steps above a neighbour, then refreshes the whole map.
void smooth_heights();
void smooth_heights_pass();

// The step to the tile straight below on the screen.
TilePos step_towards_viewer();
// Fills `grids.height_layer2` for the current view.
void project_heights();
// The tile that appears where `tile` would be on flat ground.
int shift_tile_by_height(int tile);

// Turns the differences in height into cliffs and ramps.
void recompute_terrain_rect(TileRect area);
void forget_cliffs();
// Gives a ramp or slope its image back.
void reapply_cliff_image(int tile);

bool can_place_ramp(int tile);
bool can_place_cliff_ramp(int tile);
void toggle_ramp(int x, int y);
void toggle_cliff_ramp(int x, int y);

}  // namespace orvo
