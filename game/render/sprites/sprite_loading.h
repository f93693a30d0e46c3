#pragma once

// Loading the sprite sets in slot order at start-up. A list has a name for each slot, empty for a slot left empty.

#include <span>
#include <string_view>

#include "game/shell/base/sprite_groups.h"

namespace orvo {

// Empties every slot, and starts the sequence again at slot 0.
void reset_sprite_manager();

// Loads the set of the slot that the sequence has reached. False also when that slot has no name.
bool load_next_sprite_set(std::span<const std::string_view> names);

// Stops at the first set that fails.
bool load_remaining_sprite_sets(std::span<const std::string_view> names);

}  // namespace orvo
