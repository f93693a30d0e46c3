#pragma once

#include "game/ui/kit/screen_window.h"

namespace orvo {

ScreenWindow& get_dispatch_window();

}  // namespace orvo
