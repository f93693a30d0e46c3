#include "content/sound/kit/wave.h"

#include <algorithm>
#include <array>

namespace sound {
namespace {

constexpr float kHighestPitch = 0.45f * kRate;
constexpr float kPlainSlope = 0.707f;
constexpr float kAudibleDecays = 7;
// Keeps a filter that rings out in silence away from the numbers too small to compute fast.
constexpr float kFloor = 1e-15f;

}  // namespace

float ease(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Dice::Dice(std::string_view seed) {
    for (const unsigned char letter : seed) state_ = (state_ ^ letter) * 16777619u;
    state_ |= 1;
    for (int i = 0; i < 8; ++i) noise();
}

float Dice::between(float low, float high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return low + (high - low) * (state_ >> 8) / (1 << 24);
}

void Filter::tune(float pitch) {
    slope_ = std::tan(kTurn / 2 * std::min(pitch, kHighestPitch) / kRate);
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

float Filter::low(float input) {
    band_ = scale_ * (first_state_ + slope_ * (input + kFloor - second_state_));
    const float low = second_state_ + slope_ * band_;
    first_state_ = 2 * band_ - first_state_;
    second_state_ = 2 * low - second_state_;
    return low;
}

float Wave::peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::loudness(float stretch) const {
    const int length = frames_in(stretch);
    double energy = 0, most = 0;
    for (int i = 0; i < size(); ++i) {
        energy += samples[i] * samples[i] - (i >= length ? samples[i - length] * samples[i - length] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / length));
}

Wave& Wave::add(double at, const Wave& other, float gain) {
    const int first = std::max(0, frames_in(at));
    samples.resize(std::max(size(), first + other.size()));
    for (int i = 0; i < other.size(); ++i) samples[first + i] += gain * other.samples[i];
    return *this;
}

Wave& Wave::ring(float pitch, float decay, float gain) {
    if (pitch > kHighestPitch) return *this;
    const int length = frames_in(kAudibleDecays * decay);
    samples.resize(std::max(size(), length));
    const double shrink = std::exp(-1.0 / (decay * kRate));
    const double step = static_cast<double>(kTurn) * pitch / kRate;
    const double feedback = 2 * shrink * std::cos(step);
    double present = 0, next = gain * shrink * std::sin(step);
    for (int i = 0; i < length; ++i) {
        samples[i] += static_cast<float>(present);
        const double after = feedback * next - shrink * shrink * present;
        present = next;
        next = after;
    }
    return *this;
}

Wave Wave::faded(float rise, float fall) const {
    const float end = seconds();
    return shaped([=](float time) { return ease(0, rise, time) * ease(end, end - fall, time); });
}

Wave Wave::below(float pitch) const {
    Wave wave = *this;
    Filter filter(pitch, kPlainSlope);
    for (float& sample : wave.samples) sample = filter.low(sample);
    return wave;
}

Wave Wave::above(float pitch) const {
    Wave wave = *this;
    Filter filter(pitch, kPlainSlope);
    for (float& sample : wave.samples) sample = filter.high(sample);
    return wave;
}

Wave Wave::normalised() const { return *this * (1 / std::max(peak(), kFloor)); }

Wave operator*(Wave wave, float gain) {
    for (float& sample : wave.samples) sample *= gain;
    return wave;
}

Wave operator+(Wave wave, const Wave& other) { return wave.add(0, other); }

Wave silence(float seconds) { return {std::vector<float>(frames_in(seconds))}; }

void Stereo::add(double at, const Wave& wave, float gain, float side) {
    const float angle = (side + 1) * kTurn / 8;
    left.add(at, wave, gain * std::cos(angle));
    right.add(at, wave, gain * std::sin(angle));
}

// Eight delay lines of unrelated lengths that feed each other, and lose their high tones first.
Stereo reverberation(const Wave& wave, float seconds) {
    constexpr int kLengths[] = {601, 773, 919, 1109, 1277, 1487, 1693, 1931};
    constexpr int kLines = std::size(kLengths);
    constexpr float kBrightness = 0.62f;
    struct Line {
        std::vector<float> delayed;
        float keep = 0;
        int place = 0;
        float output = 0;
    };
    std::array<Line, kLines> lines;
    for (int i = 0; i < kLines; ++i) {
        lines[i] = {std::vector<float>(kLengths[i]), std::pow(0.001f, kLengths[i] / (seconds * kRate))};
    }
    const Wave input = wave.above(140) + silence(wave.seconds() + seconds);
    Stereo echoes{input, input};
    for (int frame = 0; frame < input.size(); ++frame) {
        float sum = 0, sides[2] = {};
        for (int i = 0; i < kLines; ++i) {
            Line& line = lines[i];
            line.output += kBrightness * (line.keep * line.delayed[line.place] - line.output);
            sum += line.output;
            sides[i % 2] += i & 2 ? line.output : -line.output;
        }
        for (int i = 0; i < kLines; ++i) {
            Line& line = lines[i];
            const float fed = (i & 4 ? 1 : -1) * (input.samples[frame] + kFloor);
            line.delayed[line.place] = fed + lines[(i + 1) % kLines].output - sum * 2 / kLines;
            if (++line.place == kLengths[i]) line.place = 0;
        }
        echoes.left.samples[frame] = sides[0] / 4;
        echoes.right.samples[frame] = sides[1] / 4;
    }
    return echoes;
}

}  // namespace sound
