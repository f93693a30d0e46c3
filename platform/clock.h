#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a clock that only moves forward, and wraps.
std::uint32_t clock_ms();

void sleep_ms(int milliseconds);

}  // namespace platform
