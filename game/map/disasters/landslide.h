#pragma once

#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kMaxLandslideSites = 10;

// The tiles x0..x1, y0..y1.
struct LandslideBox {
    int32_t x0;
    int32_t y0;
    int32_t x1;
    int32_t y1;
};

// A place where a hillside can slide down onto the flat ground at its foot.
struct LandslideSite {
    int32_t tile;       // at the foot of the slope
    int32_t direction;  // 0, 2, 4 or 6: the way the ground rises
    int32_t length;     // the radius of the slide, 2..5
    int32_t score;
    LandslideBox box;
    int32_t reserved_32;
};
static_assert(sizeof(LandslideSite) == 36);

// Stored in maps and saved games, as two blocks.
struct LandslideSites {
    int32_t site_count;
    Slots<LandslideSite, kMaxLandslideSites> sites;
};

extern LandslideSites landslide_sites;

// Finds the best ten sites of the map.
void scan_landslide_sites();

// After a file is read: its count is taken into range, and its records keep nothing in the bytes that another
// program's scan may have used, so that they are saved back as 0. A site itself is tested where it is used.
void settle_loaded_landslide_sites();

// Lets the best site that threatens a road or a building slide. The result is its tile, or 0 when there is none.
int apply_best_site();

}  // namespace orvo
