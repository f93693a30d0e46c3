#pragma once

// Which entries of the build menu the player is offered. Positions count from 1.

#include <vector>

#include "game/shell/base/hooks/view.h"
#include "game/ui/construction/build_groups.h"

namespace orvo {

// As of the last refresh_build_availability.
bool is_build_entry_allowed(BuildGroup group, int position);

// The positions of the entries that a group's sub-menu shows. Partners, gods, monuments and heroes are asked anew.
std::vector<int> offered_build_entries(BuildGroup group);

bool group_has_allowed_entry(BuildGroup group);

}  // namespace orvo
