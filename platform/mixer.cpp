#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <mutex>
#include <numbers>
#include <utility>

#include "platform/back_end.h"

namespace platform {
namespace {

constexpr int kFramesPerFragment = 16;
constexpr int kFewestMixFragments = 8;

// A gain closes this share of the gap to its target in every frame, so that no change and no stop clicks.
constexpr float kGainSlew = 0.005f;
constexpr float kInaudibleGain = 0.0001f;
constexpr float kHalfGainDistance = 20;
constexpr float kHeadWidth = 2;  // a sound passing closer than this does not jump from ear to ear
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 16;

// Sums above the knee are bent towards the ceiling.
constexpr float kLimiterKnee = 24000;
constexpr float kLimiterCeiling = 32000;

struct Stereo {
    float left = 0;
    float right = 0;
};

// `side` runs from -1, the left, to 1.
Stereo balance(float side, float gain) {
    const float angle = (std::clamp(side, -1.f, 1.f) + 1) * std::numbers::pi_v<float> / 4;
    const auto share = [gain](float part) { return gain * std::clamp(part * std::numbers::sqrt2_v<float>, 0.f, 1.f); };
    return {share(std::cos(angle)), share(std::sin(angle))};
}

Stereo gains_of(const VoiceControls& controls) {
    const float gain = std::clamp(controls.volume, 0, kFullVolume) / float{kFullVolume};
    if (!controls.position) return balance((controls.pan - kCentrePan) / float{kRightmostPan - kCentrePan}, gain);
    const auto [x, y, z] = *controls.position;
    const float distance = std::hypot(x, y, z);
    if (!std::isfinite(distance)) return {};
    const float remoteness = distance / kHalfGainDistance;
    return balance(x / (distance + kHeadWidth), gain / (1 + remoteness * remoteness));
}

struct Voice {
    std::unique_ptr<SoundSource> source{};
    VoiceControls controls{};
    std::int64_t frames_read = 0;
    std::optional<Stereo> gain{};  // none before the first mix
    SoundFrame behind{};           // the output lies `phase` of the way from `behind` to `ahead`
    SoundFrame ahead{};
    float phase = 0;

    bool read_frame() {
        std::optional<SoundFrame> frame = source->next();
        if (!frame && controls.loops != 1) {
            if (controls.loops != kEndless) --controls.loops;
            source->seek(0);
            frames_read = 0;
            frame = source->next();
        }
        if (!frame) return false;
        behind = std::exchange(ahead, *frame);
        ++frames_read;
        return true;
    }

    // A paused voice holds its place and glides to silence on the frame where it stopped, and back when it goes on.
    void add_to(std::span<Stereo> sums) {
        if (!source) return;
        const Stereo target = controls.paused ? Stereo{} : gains_of(controls);
        const float pitch = controls.paused ? 0 : std::clamp(controls.pitch, kLowestPitch, kHighestPitch);
        if (!gain) gain = controls.position ? Stereo{} : target;
        for (Stereo& sum : sums) {
            for (phase += pitch; phase >= 1; --phase) {
                if (!read_frame()) return source.reset();
            }
            gain->left += (target.left - gain->left) * kGainSlew;
            gain->right += (target.right - gain->right) * kGainSlew;
            sum.left += gain->left * (behind.left + (ahead.left - behind.left) * phase);
            sum.right += gain->right * (behind.right + (ahead.right - behind.right) * phase);
        }
        if ((controls.volume <= 0 || controls.paused) && gain->left + gain->right < kInaudibleGain) gain = Stereo{};
    }

    bool is_audible() const { return source && gain && gain->left + gain->right > 0; }
};

std::mutex mutex;
std::array<Voice, kMixerVoices> voices;
std::vector<Voice> dying_away;  // stopped voices, for the moment that they need to fall silent
int buffer_frames = 0;          // 0 while the output is closed

void release(Voice& voice) {
    voice.controls.volume = 0;
    if (voice.is_audible()) dying_away.push_back(std::move(voice));
    voice = {};
}

std::int16_t limited(float sum) {
    constexpr float kRoom = kLimiterCeiling - kLimiterKnee;
    const float excess = std::abs(sum) - kLimiterKnee;
    if (excess > 0) sum = std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sum);
    // Rounded, since cutting towards zero would lose a step of every quiet sound and bend the wave where it crosses.
    return static_cast<std::int16_t>(std::lrint(sum));
}

int buffer_frames_for(int fragments) {
    const unsigned count = std::clamp(fragments, kFewestMixFragments, kMostMixFragments);
    return std::bit_ceil(count) * kFramesPerFragment;
}

class SampleSource final : public SoundSource {
public:
    explicit SampleSource(std::shared_ptr<const Sample> sample) : sample_(std::move(sample)) {}

    std::optional<SoundFrame> next() override {
        if (position_ >= sample_->frames.size()) return std::nullopt;
        return sample_->frames[position_++];
    }

    void seek(int milliseconds) override { position_ = std::int64_t{milliseconds} * kSoundRate / 1000; }

private:
    std::shared_ptr<const Sample> sample_;
    std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<SoundSource> source_of(std::shared_ptr<const Sample> sample) {
    return std::make_unique<SampleSource>(std::move(sample));
}

void mix_sound(std::span<SoundFrame> output) {
    const std::scoped_lock lock(mutex);
    static std::vector<Stereo> sums;
    sums.assign(output.size(), {});
    for (Voice& voice : voices) voice.add_to(sums);
    for (Voice& voice : dying_away) voice.add_to(sums);
    std::erase_if(dying_away, [](const Voice& voice) { return !voice.is_audible(); });
    std::ranges::transform(sums, output.begin(), [](Stereo sum) {
        return SoundFrame{limited(sum.left), limited(sum.right)};
    });
}

bool open_mixer(int fragments) {
    close_mixer();
    if (open_sound_output(buffer_frames_for(fragments))) buffer_frames = buffer_frames_for(fragments);
    return buffer_frames != 0;
}

void set_mix_fragments(int fragments) {
    if (buffer_frames == 0 || buffer_frames == buffer_frames_for(fragments)) return;
    close_sound_output();
    buffer_frames = buffer_frames_for(fragments);
    if (!open_sound_output(buffer_frames)) close_mixer();
}

void close_mixer() {
    close_sound_output();
    buffer_frames = 0;
    voices = {};
    dying_away.clear();
}

void play_voice(int voice, std::unique_ptr<SoundSource> source, const VoiceControls& controls) {
    const std::scoped_lock lock(mutex);
    release(voices.at(voice));
    if (source && buffer_frames != 0) voices.at(voice) = {std::move(source), controls};
}

void stop_voice(int voice) { play_voice(voice, nullptr, {}); }

bool voice_is_playing(int voice) {
    const std::scoped_lock lock(mutex);
    return voices.at(voice).source != nullptr;
}

VoiceControls voice_controls(int voice) {
    const std::scoped_lock lock(mutex);
    return voices.at(voice).controls;
}

void set_voice_controls(int voice, const VoiceControls& controls) {
    const std::scoped_lock lock(mutex);
    voices.at(voice).controls = controls;
}

int voice_time(int voice) {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(voices.at(voice).frames_read * 1000 / kSoundRate);
}

void seek_voice(int voice, int milliseconds) {
    const std::scoped_lock lock(mutex);
    Voice& moved = voices.at(voice);
    if (!moved.source || milliseconds < 0) return;
    moved.source->seek(milliseconds);
    moved.frames_read = std::int64_t{milliseconds} * kSoundRate / 1000;
}

}  // namespace platform
