#include "game/map/terrain/heights.h"

#include "game/map/terrain/ground_images.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {

HeightTools height_tools;

namespace {

constexpr int kSmoothingPasses = kMaxHeight;

void set_height(int tile, int height) {
    grids.height[tile] = static_cast<std::uint8_t>(std::clamp(height, 0, kMaxHeight));
}

// Brings the tile to the level when it lies exactly `steps` above it.
void move_to_level(int x, int y, int steps) {
    const int tile = tile_index(x, y);
    if (grids.height[tile] == height_tools.level_height + steps) set_height(tile, height_tools.level_height);
}

void choose_level(int x, int y, int steps) {
    height_tools.level_height = std::clamp(grids.height[tile_index(x, y)] + steps, 0, kMaxHeight);
}

bool towers_over_neighbour(int tile) {
    return std::any_of(direction_offsets.begin(), direction_offsets.end(), [tile](int offset) {
        return grids.height[tile + offset] < grids.height[tile] - kMaxCliffSteps &&
               !is_index_outside_playable_area(tile + offset);
    });
}

}  // namespace

void reset_heights() {
    grids.height.fill(0);
    grids.height_layer2.fill(0);
    for_each_tile(whole_map(), [](int, int, int tile) {
        grids.terrain[tile] &= ~(TERRAIN_BLOCKED | TERRAIN_RAMP | TERRAIN_HEIGHT_MARKS);
    });
    forget_cliffs();
}

void set_tile_height(int x, int y) {
    const int tile = tile_index(x, y);
    height_tools.lowering = grids.height[tile] >= height_tools.brush_height;
    set_height(tile, height_tools.brush_height);
    refresh_whole_map();
}

void begin_plateau(int x, int y) { choose_level(x, y, height_tools.height_step); }
void begin_anti_plateau(int x, int y) { choose_level(x, y, -height_tools.height_step); }

void raise_to_level_1(int x, int y) {
    move_to_level(x, y, -1);
    grids.terrain_image[tile_index(x, y)] = 0;
}

void raise_to_level_2(int x, int y) { move_to_level(x, y, -2); }
void lower_to_level_1(int x, int y) { move_to_level(x, y, 1); }
void lower_to_level_2(int x, int y) { move_to_level(x, y, 2); }

void smooth_heights_pass() {
    for_each_playable_tile([](int, int, int tile) {
        if (towers_over_neighbour(tile)) set_height(tile, grids.height[tile] - kMaxCliffSteps);
    });
}

void smooth_heights() {
    for (int pass = 0; pass < kSmoothingPasses; ++pass) smooth_heights_pass();
    refresh_whole_map();
}

TilePos step_towards_viewer() { return direction_steps[(DIR_SE + view_orientation()) & 7]; }

int shift_tile_by_height(int tile) { return tile + grids.height_layer2[tile] * tile_step(step_towards_viewer()); }

void project_heights() {
    const TilePos towards = step_towards_viewer();
    const int away = -tile_step(towards);
    grids.height_layer2.fill(0);
    for_each_tile(whole_map(), [&](int x, int y, int tile) {
        const int height = grids.height[tile];
        if (!is_playable(x - height * towards.x, y - height * towards.y)) return;
        std::uint8_t& seen = grids.height_layer2[tile + height * away];
        seen = std::max(seen, grids.height[tile]);
        // The face of a cliff behind this tile covers the cells in between.
        for (int level = height + 1; level <= grids.height[tile + away]; ++level) {
            grids.height_layer2[tile + level * away] = static_cast<std::uint8_t>(level);
        }
    });
}

}  // namespace orvo
