#include "game/economy/kept_buildings.h"

namespace orvo {
namespace {

int keepers = 0;
int stretch = 0;
int stretches_begun = 0;

}  // namespace

KeptBuildings::KeptBuildings() {
    if (keepers++ == 0) stretch = ++stretches_begun;
}

KeptBuildings::~KeptBuildings() {
    if (--keepers == 0) stretch = 0;
}

int kept_buildings_stretch() { return stretch; }

}  // namespace orvo
