#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/headless/sound_output.h"

namespace platform {
namespace {

constexpr int kLoudSample = 30000;
constexpr int kQuietSample = 4000;
constexpr int kHumHeight = 20000;  // below the knee
constexpr int kOneSecond = 1000;
// Sums above this are bent, and no output goes beyond the second.
constexpr int kKnee = 24000;
constexpr int kCeiling = 32000;
constexpr int kHalfPeriod = 25;
// Not a whole number of periods in the stretches mixed below, so that none of them ends where the hum crosses zero.
constexpr float kHumPitch = 43.7f;
// A loud hum moves by less than this from one frame to the next, and so does it while its gain glides.
constexpr int kLargestStep = 600;

// Ten seconds of the same value in both channels.
template <class Shape>
std::unique_ptr<SoundSource> wave_of(Shape&& shape) {
    auto sample = std::make_shared<Sample>(Sample{kSoundRate, 2, std::vector<SoundFrame>(10 * kSoundRate)});
    for (int i = 0; i < std::ssize(sample->frames); ++i) {
        const auto value = static_cast<std::int16_t>(shape(i));
        sample->frames[i] = {value, value};
    }
    return source_of(sample);
}

// The mixer gives each frame out one frame later.
std::unique_ptr<SoundSource> square(int height) {
    return wave_of([=](int i) { return i / kHalfPeriod % 2 ? -height : height; });
}

std::unique_ptr<SoundSource> hum(int height) {
    return wave_of([=](int i) { return height * std::sin(2 * std::numbers::pi * kHumPitch * i / kSoundRate); });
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

void expect_no_step(const std::vector<int>& heard) {
    for (int i = 1; i < std::ssize(heard); ++i) {
        ASSERT_LE(std::abs(heard[i] - heard[i - 1]), kLargestStep) << "at frame " << i;
    }
}

TEST_F(Mixer, AVoiceStoppedTurnedDownOrPausedGlidesAwayWithoutAStep) {
    enum class Ending { Stopped, TurnedDown, Paused };
    for (const Ending ending : {Ending::Stopped, Ending::TurnedDown, Ending::Paused}) {
        SCOPED_TRACE(static_cast<int>(ending));
        play_voice(0, hum(kHumHeight), {});
        headless::mix_elapsed_sound(kOneSecond);
        if (ending == Ending::Stopped) stop_voice(0);
        if (ending == Ending::TurnedDown) set_voice_controls(0, {.volume = 0});
        if (ending == Ending::Paused) set_voice_controls(0, {.paused = true});
        headless::mix_elapsed_sound(kOneSecond);
        const std::vector<int> heard = left_of(headless::recent_sound(2 * kOneSecond));
        expect_no_step(heard);
        EXPECT_EQ(heard.back(), 0);
        stop_voice(0);
    }
}

TEST_F(Mixer, APausedVoiceGoesOnFromItsPlaceWithoutAStep) {
    constexpr int kPlayed = 300;
    play_voice(0, hum(kHumHeight), {});
    headless::mix_elapsed_sound(kPlayed);
    const int place = voice_time(0);
    set_voice_controls(0, {.paused = true});
    headless::mix_elapsed_sound(kOneSecond);
    EXPECT_EQ(voice_time(0), place);
    set_voice_controls(0, {});
    headless::mix_elapsed_sound(kOneSecond);
    const std::vector<int> heard = left_of(headless::recent_sound(2 * kOneSecond));
    expect_no_step(heard);
    EXPECT_GT(*std::ranges::max_element(heard), kHumHeight - kLargestStep);
    EXPECT_GT(voice_time(0), place);
}

}  // namespace
}  // namespace platform
