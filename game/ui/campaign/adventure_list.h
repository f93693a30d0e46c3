#pragma once

#include "game/ui/kit/screen_window.h"

namespace orvo {

ScreenWindow& get_adventure_list_window();
ScreenWindow& get_adventure_name_window();

}  // namespace orvo
