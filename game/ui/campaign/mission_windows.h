#pragma once

#include "game/ui/kit/screen_window.h"

namespace orvo {

ScreenWindow& get_mission_start_window();
ScreenWindow& get_episode_window();
ScreenWindow& get_victory_window();
ScreenWindow& get_continue_window();
ScreenWindow& get_quest_details_window();

}  // namespace orvo
