#pragma once

#include <optional>

namespace orvo {

// At most one tick, then drawing, input, presentation and sound.
void run_frame();

// One step of the simulation.
void run_tick();

// Milliseconds until a tick is due, 0 when one is; none while the simulation stands still.
std::optional<int> time_to_next_tick();
// A yes uses the tick up.
bool ticks_due();

// The city screens' step of the free-standing animated objects.
void update_frame_clock();

}  // namespace orvo
