#pragma once

#include "game/shell/base/hooks/windows.h"
#include "game/ui/kit/screen_window.h"

namespace orvo {

struct ScenarioEvent;

// The window in which the player picks the forces for a call for troops, an expedition or a god's quest.
ScreenWindow& get_dispatch_window();

// Whether the city has the soldiers, or the hero, that the event asks for.
bool event_military_ready(const ScenarioEvent& event);

// Lets the player choose the forces to send for an event.
void open_dispatch_window(int event);

}  // namespace orvo
