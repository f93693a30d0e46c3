#include "content/sound/kit/instruments.h"

#include <algorithm>

namespace sound {
namespace {

// The short rustle of a finger on a string or a skin.
Wave touch(Dice& dice, float pitch, float decay) {
    Filter filter(pitch, 0.9f);
    return Wave::from(8 * decay, [&](float time) { return filter.band(dice.noise()) * std::exp(-time / decay); });
}

}  // namespace

float pitch_of(float semitone) { return 440 * std::exp2((semitone - 69) / 12); }

Wave lyre(float pitch) {
    constexpr int kPartials = 16;
    constexpr float kPluckedAt = 0.19f;  // of the string's length
    constexpr float kStiffness = 0.00004f;
    const float sustain = 0.8f * std::pow(220 / pitch, 0.45f);
    Wave string;
    for (int n = 1; n <= kPartials; ++n) {
        const float partial = pitch * n * std::sqrt(1 + kStiffness * n * n);
        const float body = 1 / (1 + std::pow(partial / 2800, 2.f));
        const float gain = std::sin(n * kPluckedAt * kTurn / 2) / std::pow(n, 1.15f) * body;
        const float decay = sustain / (0.75f + 0.25f * n + std::pow(partial / 1700, 2.f));
        // A string swings in two planes: one speaks at once, the other lingers a shade out of tune.
        string.ring(partial, decay * 0.4f, gain * 0.55f).ring(partial * 1.0006f, decay, gain * 0.45f);
    }
    Dice dice("lyre");
    return string.ring(196, 0.025f, 0.07f).add(0, touch(dice, 1400, 0.006f), 0.2f).faded(0.003f, 0.1f).normalised();
}

Wave blown(Dice& dice, const Timbre& timbre, float pitch, float seconds) {
    const float vibrato_rate = dice.about(4.9f, 0.08f);
    const float scoop = dice.between(0.002f, 0.009f);
    Filter breath(pitch, 9), air(2 * pitch, 3), waver(3, 0.7f);
    float phase = 0;
    return Wave::from(seconds + timbre.fall, [&](float time) {
        const float vibrato = std::sin(kTurn * vibrato_rate * time) * ease(0.2f, 0.8f, time);
        const float swell =
            0.86f + 0.14f * ease(0, 0.4f * seconds, time) - 0.25f * ease(0.4f * seconds, seconds + 0.4f, time);
        const float level = ease(0, timbre.rise, time) * ease(seconds + timbre.fall, seconds, time) * swell *
                            (1 + 14 * timbre.vibrato * vibrato + 3 * waver.low(dice.noise()));
        phase += pitch * (1 + timbre.vibrato * vibrato - scoop * ease(0.09f, 0, time)) / kRate;
        phase -= std::floor(phase);

        // Each harmonic follows from the two below it. The upper ones need more breath to sound.
        const float twice_cosine = 2 * std::cos(kTurn * phase);
        float lower = 0, sine = std::sin(kTurn * phase), strength = 1, tone = 0;
        for (const float harmonic : timbre.harmonics) {
            tone += harmonic * strength * sine;
            const float upper = twice_cosine * sine - lower;
            lower = sine;
            sine = upper;
            strength *= 0.6f + 0.4f * level;
        }
        const float noise = dice.noise() * timbre.breath * (1 + 1.5f * ease(0.1f, 0, time));
        return level * (tone + 2 * breath.band(noise) + 0.35f * air.band(noise));
    });
}

Wave drum_low(Dice& dice, float pitch) {
    float phase = 0;
    Wave skin = Wave::from(1.1f, [&](float time) {
        phase += pitch * (1 + 0.35f * std::exp(-time / 0.03f)) / kRate;
        return std::sin(kTurn * phase) * std::exp(-time / 0.17f);
    });
    skin.ring(pitch * 1.59f, 0.12f, 0.5f).ring(pitch * 2.14f, 0.09f, 0.4f).ring(pitch * 2.92f, 0.06f, 0.3f);
    return skin.ring(pitch * 4.1f, 0.04f, 0.15f)
        .add(0, touch(dice, 500, 0.012f), 0.7f)
        .faded(0.003f, 0.2f)
        .normalised();
}

Wave drum_rim(Dice& dice) {
    Wave skin = touch(dice, dice.about(1500), 0.012f) * 0.9f;
    for (const float mode : {228.f, 317.f, 409.f, 548.f, 731.f}) {
        skin.ring(dice.about(mode, 0.015f), 14 / mode, dice.about(0.4f, 0.4f));
    }
    return skin.faded(0.0015f, 0.05f).normalised();
}

Wave chime(float pitch, float decay) {
    Wave bell;
    bell.ring(pitch, decay, 0.6f).ring(pitch * 1.003f, decay, 0.3f).ring(pitch * 2.76f, decay / 3, 0.14f);
    return bell.ring(pitch * 5.4f, decay / 8, 0.04f).faded(0.002f, 0.05f);
}

}  // namespace sound
