#pragma once

#include "game/shell/base/geometry.h"

namespace orvo {

// A kind of herd is named by its animal's figure type, FIG_SHEEP or FIG_GOAT.

// Sends a farm's herders out; `staffing` in percent. True when the farm may go on to send its cart.
bool farm_manage_herders(int farm, int staffing);
bool farm_can_send_cart(int farm);
void farm_send_cart(int farm);

// Breeds the herds up to what the farms can keep, and thins them out above that.
void keep_herd_sizes();

struct HerdCount {
    int full = 0;  // ready to be shorn or milked
    int total = 0;
};

HerdCount count_herd_animals(int animal_type);

// Whether the player may place one more; if not, an advice says why.
bool herd_placement_allowed(int animal_type);

// The ground under the building that the player is about to place, which animals keep off while it is active.
struct HerdArea {
    bool active = false;
    TilePos first;
    TilePos end;  // its column and row lie outside
};

extern HerdArea herd_area;

// Stores the area and shoos away the animals of one tile's chain of figures.
void herd_area_set(int first_figure, TilePos first, TilePos end);

// The animals of a herder who is being removed are free again.
void herder_forget(int herder);

}  // namespace orvo
