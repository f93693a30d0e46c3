#pragma once

#include "game/shell/base/screen.h"

// The three passes of a frame, each of which goes to the current screen's own routine.
namespace orvo {

void redraw_screen(bool force = false);  // only when a redraw is asked for
void draw_screen();
void handle_screen_input();

bool screen_runs_simulation(ScreenId screen);

}  // namespace orvo
