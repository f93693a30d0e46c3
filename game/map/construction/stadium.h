#pragma once

#include <optional>

#include "game/map/grids.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// A stadium is two buildings of 5 x 5 tiles side by side: along y in orientation 0, along x in orientation 1.
constexpr int kStadiumSide = 5;

struct StadiumLayout {
    TilePos first_part;  // the top-left tiles of the two halves, from the cursor
    TilePos second_part;
    TilePos root;          // of the root building, from the first half
    TilePos view_size;     // tiles to the lower right and to the lower left of the cursor
    ImageGroup images[2];  // of the root building and the other
    ImageGroup ghost_images[2];
};

const StadiumLayout& stadium_layout(int orientation);  // in the current view

// In the tool's orientation. (x, y) is the cursor's tile, or with `anchored` the first half's top-left tile.
bool stadium_fits(int x, int y, TerrainFlags mask, bool anchored);
void preview_stadium(int x, int y);
int create_stadium(int x, int y);
void place_stadium(int id, int x, int y, bool is_new);

// Looks through the buildings; the city's flag is not consulted.
bool stadium_exists();
TileRect stadium_rectangle(int id);
std::optional<TilePos> stadium_has_road_access(int x, int y, int orientation);
void update_stadium_road_access(int id);
void update_stadium_access_value(int id);

}  // namespace orvo
