#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace orvo {

using platform::clock_ms;

extern std::uint32_t frame_time;     // the clock at the start of this frame, in milliseconds
extern std::uint32_t frame_delta;    // milliseconds between the last two frames of the city view
extern std::uint32_t frame_counter;  // frames since the start
extern std::uint32_t tick_counter;   // simulation ticks since the start

// Set for one frame every 30 ms; held buttons and lists repeat on it.
extern bool repeat_tick;

// Milliseconds since an earlier reading of the clock; a long time when the clock has wrapped.
int elapsed_since(std::uint32_t time);

constexpr int kStandstill = 10;
constexpr int kShortestStepMs = 2;
// A speed of the settings as 0 (the fastest) to kStandstill.
int slowness_of_speed(int speed);

// Whether the view may scroll a step now, by the scroll speed. A yes uses the step up.
bool scroll_step_due();

}  // namespace orvo
