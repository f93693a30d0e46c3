#pragma once

// Choosing what to build, from the side panel's buttons and the sub-menu that they open.

#include <cstdint>
#include <vector>

#include "game/shell/base/geometry.h"
#include "game/ui/construction/build_availability.h"
#include "game/ui/construction/build_groups.h"

namespace orvo {

constexpr int kMaxSubmenuRows = 30;

struct BuildMenuState {
    BuildGroup open_group = BuildGroup::Overseer;
    int offered_count = 0;     // the rows, as many as the group offered when it was opened
    std::vector<int> rows;     // the position in the group of each row's entry, as the group offers them now
    int first_row_y = 0;       // from the sub-menu's usual top
    int background_tiles = 0;  // its height
    int hovered_row = 0;       // from 1; 0 for none
    std::uint32_t choice_time = 0;
};

extern BuildMenuState build_menu;

// Shows the group as a sub-menu. Clearing and roads have none: their first entry is chosen at once.
void open_build_submenu(BuildGroup group);

// Takes up the tool at a position of the group, counted from 1. A heading opens its sub-menu instead.
void choose_build_entry(BuildGroup group, int position);

// The corner of the sub-menu's first row.
Point build_submenu_origin();

// True when an entry was chosen.
bool build_submenu_input();

// Takes up the tool for a building type as its menu entry would; false when the menu does not offer it. `choice` is the
// entry's number for a trade building, a commemorative monument or a heroes' hall.
bool choose_build_type(int type, int choice = 0);

}  // namespace orvo
