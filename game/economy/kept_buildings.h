#pragma once

namespace orvo {

// Buildings come into use only in the daily sweep of their states, by undo and by loading. Through a stretch without
// those, such as the figures' pass, a search may gather buildings once and keep them, as long as it passes over those
// that have left use since.
class KeptBuildings {
public:
    KeptBuildings();
    ~KeptBuildings();
    KeptBuildings(const KeptBuildings&) = delete;
    KeptBuildings& operator=(const KeptBuildings&) = delete;
};

// Names the stretch in which buildings gathered now may be kept; 0 outside one, when they must be gathered afresh.
int kept_buildings_stretch();

}  // namespace orvo
