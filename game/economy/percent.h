#pragma once

#include <cstdint>

namespace orvo {

// `part` in percent of `whole`, rounded toward zero; 0 when there is no whole.
constexpr int percent_share(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<int>(part * 100 / whole) : 0;
}

constexpr int apply_percent(std::int64_t value, int percent) { return static_cast<int>(value * percent / 100); }

// For a positive divisor and a value that is not negative.
constexpr int divide_up(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace orvo
