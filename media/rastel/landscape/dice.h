#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

#include "media/base/random.h"

namespace qv {

constexpr std::uint32_t kClockSeed = 0;

// The local time in milliseconds since 1970, wrapped to 32 bits, plus the seconds since 1970.
inline std::uint32_t clock_seed() {
    using namespace std::chrono;
    constexpr std::int64_t kMillisecondsPerSecond = 1000;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int64_t utc = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t local_milliseconds = utc + std::int64_t{local.tm_gmtoff} * kMillisecondsPerSecond;
    return static_cast<std::uint32_t>(local_milliseconds + now);
}

// A source of random numbers for one call, started from the caller's seed. The order of the draws makes the land that a
// seed stands for, so it must not change.
template <class Source>
class Dice {
public:
    explicit Dice(std::uint32_t seed) { setSeed(seed); }

    void setSeed(std::uint32_t seed) { source_.seed(seed == kClockSeed ? clock_seed() : seed); }
    RandomSource& source() { return source_; }

    int below(std::int64_t count) { return static_cast<int>(source_.next() % count); }
    int between(int lowest, int highest) { return lowest + below(std::int64_t{highest} - lowest + 1); }
    bool odd() { return below(2) == 1; }

private:
    Source source_;
};

using StandardRandom = Dice<StdRandomSource>;
using ShiftRegisterRandom = Dice<ShiftRandomSource>;

// A draw that is compared with a percentage runs from 0 to 100.
constexpr int kPercentOutcomes = 101;

}  // namespace qv
