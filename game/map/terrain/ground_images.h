#pragma once

#include <cstdint>

#include "game/map/grids.h"

namespace orvo {

// The standing stones beside the map's entry and exit. Saved with the game.
struct EntryExitMarkers {
    std::int32_t entry_x, entry_y;
    std::int32_t exit_x, exit_y;
    std::int32_t entry_tile, exit_tile;
};
extern EntryExitMarkers entry_exit_markers;

// One of the eight single pictures of bare ground, by the tile's random byte.
int plain_ground_image(int tile);

// Gives the tiles of a block consecutive images, row by row. A block that leaves the map is not written.
void write_ground_composite(int building, int x, int y, int width, int height, int first_image, TerrainFlags flags);
// True when the block lies on the map and the only obstacle on each of its tiles is `kind`.
bool matches_ground_block(int x, int y, int width, int height, TerrainFlags kind, bool need_empty_image);

void rebuild_rock_images();
void rebuild_garden_images();
// Bare ground and scrub. Unless `exact`, the area is first grown by one tile.
void rebuild_ground_images(TileRect area, bool scrub_only, bool exact);
// The scrub around a footprint that has changed.
void refresh_images_around_footprint(int x, int y, int size);

void update_entry_exit_markers(bool remove);

// Chooses every terrain image anew, after a load or a change of heights.
void refresh_whole_map();
// The same, and everything else that depends on the view's rotation. `quarter_turns` is +1 when the rotation has just
// risen by 2, -1 when it has fallen by 2, and 0 when the view has not turned.
void rebuild_all_tile_images(int quarter_turns = 0);

}  // namespace orvo
