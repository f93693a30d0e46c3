#pragma once

#include "game/ui/kit/screen_window.h"

namespace orvo {

// Lists the adventures of `list_mode` or, in the editor, the player's own.
ScreenWindow& get_adventure_list_window();
// Plays the current adventure, or edits it.
void open_selected_adventure();

// Asks for the name of a new adventure, or of a copy of the current one.
ScreenWindow& get_adventure_name_window();
void new_adventure();
void copy_adventure();

}  // namespace orvo
