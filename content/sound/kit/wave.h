#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/sound.h"

// Sound as numbers from -1 to 1. Times are in seconds and pitches in hertz.
namespace sound {

constexpr int kRate = platform::kSoundRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline int frames_in(double seconds) { return static_cast<int>(seconds * kRate); }

// 0 at `from`, 1 at `to`, and eased in between.
float ease(float from, float to, float value);

// Chance that is the same in every run.
class Dice {
public:
    explicit Dice(std::string_view seed);

    float between(float low, float high);
    float noise() { return between(-1, 1); }
    // The value, give or take this share of it.
    float about(float value, float share = 0.1f) { return value * (1 + share * noise()); }
    int below(int count) { return static_cast<int>(between(0, 1) * count) % count; }

private:
    std::uint32_t state_ = 2166136261u;
};

// A filter of two poles. `sharpness` is 0.7 for a plain slope and higher for a resonance.
class Filter {
public:
    Filter(float pitch, float sharpness) : damping_(1 / sharpness) { tune(pitch); }

    void tune(float pitch);
    float low(float input);
    float band(float input) { return low(input), band_ * damping_; }
    float high(float input) { return input - low(input) - band_ * damping_; }

private:
    float damping_;
    float slope_ = 0;
    float scale_ = 0;
    float band_ = 0;
    float first_state_ = 0;
    float second_state_ = 0;
};

struct Wave {
    std::vector<float> samples;

    // A wave whose sample at a time is `sample(time)`, asked for in order.
    template <class Sample>
    static Wave from(float seconds, Sample&& sample) {
        Wave wave{std::vector<float>(frames_in(seconds))};
        for (int i = 0; i < wave.size(); ++i) wave.samples[i] = sample(static_cast<float>(i) / kRate);
        return wave;
    }

    int size() const { return static_cast<int>(samples.size()); }
    float seconds() const { return static_cast<float>(size()) / kRate; }
    float peak() const;
    // The mean level of the loudest stretch of this length.
    float loudness(float stretch) const;

    // Mixes another wave in, and grows as need be.
    Wave& add(double at, const Wave& other, float gain = 1);
    // Adds a sine that dies away by a factor of e in `decay`.
    Wave& ring(float pitch, float decay, float gain);

    // Multiplies by `gain(time)`.
    template <class Gain>
    Wave shaped(Gain&& gain) const {
        Wave wave = *this;
        for (int i = 0; i < size(); ++i) wave.samples[i] *= gain(static_cast<float>(i) / kRate);
        return wave;
    }

    // Eased in and out.
    Wave faded(float rise, float fall) const;
    // Rises for this share of its length, and falls for the rest.
    Wave swelled(float share) const { return faded(share * seconds(), (1 - share) * seconds()); }
    Wave below(float pitch) const;
    Wave above(float pitch) const;
    // With a peak of 1.
    Wave normalised() const;
};

Wave operator*(Wave wave, float gain);
Wave operator+(Wave wave, const Wave& other);

Wave silence(float seconds);

struct Stereo {
    Wave left;
    Wave right;

    // `side` runs from -1, the left, to 1.
    void add(double at, const Wave& wave, float gain, float side);
};

// The echoes alone that a stone court gives back, ringing for so many seconds.
Stereo reverberation(const Wave& wave, float seconds);

}  // namespace sound
