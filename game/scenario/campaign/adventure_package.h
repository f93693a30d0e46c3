#pragma once

#include "game/scenario/campaign/adventure.h"
#include "game/shell/base/byte_io.h"

// A package is the one file that an adventure is played from: its settings, its goal sets and its maps.
namespace orvo {

enum class PackageFault { None, NoParentMap, WrongSiteCount, NoColonyMap, NoPlayerCity, TooManyFoods };

struct PackageCheck {
    PackageFault fault = PackageFault::None;
    int slot = 0;  // the mission whose map is missing, or which brings the fifth food
};

// The parent map's world must be loaded, as `save_adventure_settings` leaves it.
PackageCheck check_adventure_package();
// Appends the maps of the adventure's folder, and notes in `adventure` where each begins.
void append_adventure_maps(Bytes& package);
Bytes write_adventure_package();
// The editor's command: saves the settings, checks, writes, and tells the player how it went.
bool build_adventure_package();

bool reload_adventure_package_settings();
// Reloads the package's settings first.
EpisodeRecord& get_mission_record(int slot);
// Where the slot's map begins in the package; not above 0 when it has none.
int map_offset_of(int slot);
// Loads the current mission's map from the package.
bool load_adventure_city(bool skip_clamp);

}  // namespace orvo
