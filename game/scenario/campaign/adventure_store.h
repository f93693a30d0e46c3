#pragma once

#include <array>
#include <string_view>

#include "game/scenario/campaign/adventure.h"
#include "game/shell/base/file_list.h"

// The adventures' folder as a whole.
namespace orvo {

// Which adventures the player is choosing among. The first three are those of that state.
enum ListMode {
    LIST_NONE = -1,
    LIST_BUILT_IN = ADVENTURE_BUILT_IN,
    LIST_PLAYERS = ADVENTURE_PLAYERS,
    LIST_TUTORIALS = ADVENTURE_TUTORIAL,
    LIST_INTRODUCTION = 3,
};
extern ListMode list_mode;

// How many of the adventures looked at had each of the three states.
using AdventureStateCounts = std::array<int, 3>;

// The sorted names of the packages of one state; for the editor, also of the adventures that have no package yet.
// An adventure that can be read neither from its settings nor from its package is left out.
FileList list_adventures(int state, bool for_editor, AdventureStateCounts* counts = nullptr);

// Copies the settings and the maps. A file that the new adventure has already stays as it is.
void copy_adventure_files(std::string_view from, std::string_view to);
// Empties and removes the adventure's folder; the package beside it stays.
void delete_adventure_files(std::string_view name);

}  // namespace orvo
