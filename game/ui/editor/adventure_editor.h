#pragma once

#include "game/ui/kit/screen_window.h"

namespace orvo {

// It is also the background of the pages in mission_settings.h.
ScreenWindow& get_adventure_editor_window();

}  // namespace orvo
