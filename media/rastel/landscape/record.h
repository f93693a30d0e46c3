#pragma once

#include <memory>

#include "rastel.h"

namespace qv {

struct LandscapeDelete {
    void operator()(Landscape* landscape) const { LS_deleteLandscape(landscape); }
};
using OwnedLandscape = std::unique_ptr<Landscape, LandscapeDelete>;

// Flat, untextured and neutrally lit, with an empty table. The device is taken as it is: a copy keeps its original's.
int create_landscape(OwnedLandscape& out, Device3D* device, int width, int height, int colour_mode);

}  // namespace qv
