#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/headless/sound_output.h"

namespace platform {
namespace {

constexpr int kLoudSample = 30000;
constexpr int kQuietSample = 4000;
constexpr int kOneSecond = 1000;
// Sums above this are bent, and no output goes beyond the second.
constexpr int kKnee = 24000;
constexpr int kCeiling = 32000;
// With a gain that glides, the output moves by no more than this from one frame to the next.
constexpr int kLargestGlideStep = 200;
// Not a divisor of a second's frames, so that a second's mixing does not end where the wave turns over.
constexpr int kHalfPeriod = 23;

// A square wave of this height. The mixer gives each frame out one frame later.
std::unique_ptr<SoundSource> square(int height, int frames = 10 * kSoundRate) {
    auto sample = std::make_shared<Sample>(Sample{kSoundRate, 2, std::vector<SoundFrame>(frames)});
    for (int i = 0; i < frames; ++i) {
        const auto value = static_cast<std::int16_t>(i / kHalfPeriod % 2 ? -height : height);
        sample->frames[i] = {value, value};
    }
    return source_of(sample);
}

std::vector<int> left_of(std::span<const SoundFrame> frames) {
    std::vector<int> left;
    for (const SoundFrame frame : frames) left.push_back(frame.left);
    return left;
}

class Mixer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(open_mixer(8)); }
    void TearDown() override { close_mixer(); }
};

TEST_F(Mixer, ManyLoudVoicesAreBentUnderTheCeilingWithoutWrapping) {
    for (int voice = 0; voice < kMixerVoices; ++voice) play_voice(voice, square(kLoudSample), {});
    headless::mix_elapsed_sound(kOneSecond);
    const std::vector<int> heard = left_of(headless::recent_sound(kOneSecond));
    ASSERT_FALSE(heard.empty());
    for (int i = 1; i < std::ssize(heard); ++i) {
        ASSERT_LE(std::abs(heard[i]), kCeiling) << "at frame " << i;
        // The sum keeps the sign of the wave, which would turn over where it wrapped.
        ASSERT_EQ(heard[i] > 0, (i - 1) / kHalfPeriod % 2 == 0) << "at frame " << i;
    }
    EXPECT_GT(*std::ranges::max_element(heard), kKnee);
}

TEST_F(Mixer, AQuietVoiceAloneComesOutAsItWent) {
    play_voice(0, square(kQuietSample), {});
    headless::mix_elapsed_sound(kOneSecond);
    const std::vector<int> heard = left_of(headless::recent_sound(kOneSecond));
    EXPECT_EQ(*std::ranges::max_element(heard), kQuietSample);
    EXPECT_EQ(*std::ranges::min_element(heard), -kQuietSample);
}

TEST_F(Mixer, AStoppedOrSilencedVoiceGlidesAwayWithoutAStep) {
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped ? "stopped" : "turned down");
        play_voice(0, square(kLoudSample), {});
        headless::mix_elapsed_sound(kOneSecond);
        if (stopped) {
            stop_voice(0);
        } else {
            set_voice_controls(0, {.volume = 0});
        }
        headless::mix_elapsed_sound(kOneSecond);
        const std::vector<int> heard = left_of(headless::recent_sound(2 * kOneSecond));
        const int half = std::ssize(heard) / 2;
        // Where the wave itself turns over, the step is its own; the mixer adds none elsewhere.
        for (int i = half - kHalfPeriod; i < std::ssize(heard); ++i) {
            const bool wave_turns = (i - 1) % kHalfPeriod == 0;
            if (wave_turns) continue;
            ASSERT_LE(std::abs(heard[i] - heard[i - 1]), kLargestGlideStep) << "at frame " << i;
        }
        EXPECT_EQ(heard.back(), 0);
        stop_voice(0);
    }
}

}  // namespace
}  // namespace platform
