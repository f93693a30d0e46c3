#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr std::uint32_t kSeedA = 0x54657687;
constexpr std::uint32_t kSeedB = 0x72641663;
constexpr int kRegisterBits = 31;
constexpr int kFeedbackTap = 4;
constexpr int kWarmUpSteps = 100;
constexpr int kValueCount = 0x8000;

std::uint32_t sound_state = 1;

std::uint32_t stepped(std::uint32_t bits) {
    for (int i = 0; i < kRegisterBits; ++i) {
        const std::uint32_t feedback = (bits ^ bits >> kFeedbackTap) & 1;
        bits = bits >> 1 | feedback << (kRegisterBits - 1);
    }
    return bits;
}

}  // namespace

RandomState random_state = {kSeedA, kSeedB, 0, 0};

void random_seed() { random_state = {kSeedA, kSeedB, 0, 0}; }

int random_next() {
    random_state.register_a = stepped(random_state.register_a);
    random_state.register_b = stepped(random_state.register_b);
    random_state.random_a15 = random_state.register_a & 0x7FFF;
    random_state.random_a7 = random_state.register_a & 0x7F;
    return random_state.random_a15;
}

void random_warm_up() {
    for (int i = 0; i < kWarmUpSteps; ++i) random_next();
}

void seed_sound_random(std::uint32_t seed) { sound_state = seed; }

// A linear congruential generator, of which only the high bits are any good.
int sound_random() {
    sound_state = sound_state * 1664525u + 1013904223u;
    return sound_state >> 17;
}

int sound_random_below(int n) { return static_cast<std::int64_t>(sound_random()) * n / kValueCount; }

}  // namespace orvo
