#include "game/shell/base/frame_clock.h"

#include <algorithm>

#include "game/shell/base/settings.h"

namespace orvo {

std::uint32_t frame_time = 0;
std::uint32_t frame_delta = 0;
std::uint32_t frame_counter = 0;
std::uint32_t tick_counter = 0;
bool repeat_tick = false;

namespace {

constexpr int kLongTimeMs = 10000;
constexpr int kScrollMsPerStep = 12;

std::uint32_t last_scroll_time = 0;

}  // namespace

int elapsed_since(std::uint32_t time) {
    const auto elapsed = static_cast<std::int32_t>(clock_ms() - time);
    return elapsed < 0 ? kLongTimeMs : elapsed;
}

// A speed is a percentage; each ten points short of the fastest wait one step more.
constexpr int kFastestSpeed = 100;
constexpr int kSpeedPerStep = 10;

int slowness_of_speed(int speed) { return (kFastestSpeed - std::clamp(speed, 0, kFastestSpeed)) / kSpeedPerStep; }

// A scroll speed above the fastest waits less than nothing, so it steps on every call.
bool scroll_step_due() {
    const int slowness = (kFastestSpeed - settings.scroll_speed) / kSpeedPerStep;
    if (slowness >= kStandstill || elapsed_since(last_scroll_time) < slowness * kScrollMsPerStep + kShortestStepMs) {
        return false;
    }
    last_scroll_time = clock_ms();
    return true;
}

}  // namespace orvo
