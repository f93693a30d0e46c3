#include "bench/game/frame_unit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orvo {

// The median, which a busy machine disturbs less than the mean.
double frame_copy_seconds() {
    constexpr int kSamples = 201;
    const std::vector<std::uint16_t> from(1024 * 768, 1);
    std::vector<std::uint16_t> to(from.size());
    std::vector<double> times;
    while (times.size() < kSamples) {
        times.push_back(seconds_of([&] {
            std::memcpy(to.data(), from.data(), from.size() * sizeof from[0]);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }));
    }
    std::sort(times.begin(), times.end());
    return times[kSamples / 2];
}

}  // namespace orvo
