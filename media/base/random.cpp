#include "media/base/random.h"

namespace qv {
namespace {

constexpr std::uint32_t kMultiplier = 1103515245;
constexpr std::uint32_t kIncrement = 12345;
constexpr int kFeedbackBit = 7;

thread_local std::uint32_t shared_state = 1;

}  // namespace

void StdRandomSource::seed(std::uint32_t value) { state = shared_state = value; }

std::int32_t StdRandomSource::next() {
    shared_state = shared_state * kMultiplier + kIncrement;
    return static_cast<std::int32_t>(shared_state >> 16 & kLargest);
}

std::int32_t ShiftRandomSource::next() {
    const std::uint32_t feedback = (state >> kFeedbackBit ^ state) & 1;
    state = state >> 1 | feedback << 31;
    return static_cast<std::int32_t>(state % INT32_MAX);
}

}  // namespace qv
