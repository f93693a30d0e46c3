#include "game/audio/engine.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/shell/base/files.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

using platform::voice_is_playing;
using platform::VoiceControls;

constexpr int kStereo = 2;

struct LoadedSampleSlot {
    int sample = kNoSample;
    std::shared_ptr<const platform::Sample> sound;
};

template <int kCount>
constexpr std::array<int, kCount> filled(int value) {
    std::array<int, kCount> values{};
    values.fill(value);
    return values;
}

// A run of the mixer's voices, with as many slots that keep the sounds last played.
template <int kCount>
struct VoiceBank {
    int first_voice;
    std::array<LoadedSampleSlot, kCount> slots{};
    std::array<int, kCount> slot_of_voice{};
    std::array<int, kCount> sample_of_voice = filled<kCount>(kNoSample);  // the one it played last

    bool is_playing(int voice) const { return voice_is_playing(first_voice + voice); }

    std::optional<int> free_voice() const {
        for (int voice = 0; voice < kCount; ++voice) {
            if (!is_playing(voice)) return voice;
        }
        return std::nullopt;
    }

    std::optional<int> voice_playing(int sample) const {
        for (int voice = 0; voice < kCount; ++voice) {
            if (is_playing(voice) && slots[slot_of_voice[voice]].sample == sample) return voice;
        }
        return std::nullopt;
    }

    // The slot that holds the sample, else the first that no voice is playing, empty or not. There is one as long as a
    // voice is free.
    int slot_for(int sample) const {
        auto slot = std::ranges::find(slots, sample, &LoadedSampleSlot::sample);
        if (slot == slots.end()) {
            slot = std::ranges::find_if(slots, [this](const auto& held) { return !voice_playing(held.sample); });
        }
        return static_cast<int>(slot - slots.begin());
    }

    // The first voice that played the sample last, whether it still plays or not.
    std::optional<int> voice_that_played(int sample) const {
        const auto voice = std::ranges::find(sample_of_voice, sample);
        if (voice == sample_of_voice.end()) return std::nullopt;
        return static_cast<int>(voice - sample_of_voice.begin());
    }

    void set_rate(int voice, int rate) const {
        if (!is_playing(voice)) return;
        const float file_rate = slots[slot_of_voice[voice]].sound->file_rate;
        set_voice_control(first_voice + voice, &VoiceControls::pitch, rate / file_rate);
    }
};

struct SampleNameTable {
    std::size_t capacity = 0;
    std::vector<std::string> paths;
};

struct AudioEngine {
    bool started = false;
    bool positional_open = false;
    VoiceBank<kSampleVoices> flat{0};
    VoiceBank<1> positional{kPositionalVoice};
    int positional_rate = 0;
    int mix_fragments = 0;
    int saved_mix_fragments = 0;  // 0 while they are not raised
    bool shut_down = false;       // since it last started
};

SampleNameTable names;
AudioEngine engine;

LoadedSampleSlot load_sample(int sample, bool mono_only) {
    auto file = read_file(names.paths[sample]);
    const auto sound = file ? platform::decode_sample(std::move(*file)) : nullptr;
    if (!sound || (mono_only && sound->file_channels == kStereo)) return {};
    return {sample, sound};
}

template <int kCount>
std::optional<int> play_on(VoiceBank<kCount>& bank, int sample, const VoiceControls& controls) {
    if (!engine.started || sample < 0 || sample >= std::ssize(names.paths)) return std::nullopt;
    const std::optional<int> voice = bank.free_voice();
    if (!voice || bank.voice_playing(sample)) return std::nullopt;
    const int index = bank.slot_for(sample);
    LoadedSampleSlot& slot = bank.slots[index];
    if (slot.sample != sample) slot = load_sample(sample, controls.position.has_value());
    if (!slot.sound) return std::nullopt;
    bank.slot_of_voice[*voice] = index;
    bank.sample_of_voice[*voice] = sample;
    platform::play_voice(bank.first_voice + *voice, platform::source_of(slot.sound), controls);
    return voice;
}

}  // namespace

bool audio_engine_start() {
    engine = {};
    engine.mix_fragments = sound_frags;
    return engine.started = platform::open_mixer(sound_frags);
}

bool audio_started() { return engine.started; }

void audio_engine_shutdown() {
    if (engine.shut_down) return;
    platform::close_mixer();
    engine = {};
    engine.shut_down = true;
}

// The caches are keyed by sample index, and a new table gives the indices to other files. So they are emptied, and the
// voices that play from them stopped.
bool sample_names_reserve(int count) {
    if (count <= 0) return false;
    names = {static_cast<std::size_t>(count), {}};
    audio_stop_all_samples();
    engine.flat = {engine.flat.first_voice};
    engine.positional = {engine.positional.first_voice};
    return true;
}

int sample_names_add(std::string_view path) {
    const auto known = std::ranges::find(names.paths, path);
    const int sample = static_cast<int>(known - names.paths.begin());
    if (known != names.paths.end()) return sample;
    if (names.paths.size() == names.capacity) return kNoSample;
    names.paths.emplace_back(path);
    return sample;
}

std::optional<int> audio_play_sample(const SoundRequest& request) {
    return play_on(engine.flat, request.sample, {.volume = request.volume, .pan = request.pan, .loops = request.loops});
}

void audio_stop_sample(int voice) {
    if (voice >= 0 && voice < kSampleVoices) platform::stop_voice(voice);
}

void audio_stop_all_samples() {
    for (int voice = 0; voice < kSampleVoices; ++voice) audio_stop_sample(voice);
    audio_stop_3d_sample();
}

void audio_stop_looping_samples() {
    for (int voice = 0; voice < kSampleVoices; ++voice) {
        if (platform::voice_controls(voice).loops == kEndless) audio_stop_sample(voice);
    }
}

void audio_set_sample_rate(int sample, int rate) {
    if (const auto voice = engine.flat.voice_that_played(sample)) engine.flat.set_rate(*voice, rate);
}

// The mixer places sounds in software, so it is the one provider there is.
bool audio_open_3d_provider() { return engine.positional_open = engine.started; }

bool audio_play_3d_sample(const SoundRequest& request) {
    const VoiceControls controls{.volume = request.volume, .position = request.position, .loops = request.loops};
    if (!engine.positional_open || !play_on(engine.positional, request.sample, controls)) return false;
    engine.positional_rate = engine.positional.slots.front().sound->file_rate;
    return true;
}

void audio_stop_3d_sample() { platform::stop_voice(kPositionalVoice); }

bool audio_3d_is_playing() { return voice_is_playing(kPositionalVoice); }

void audio_set_3d_position(SoundPosition position) {
    set_voice_control(kPositionalVoice, &VoiceControls::position, position);
}

void audio_set_3d_volume(int volume) { set_voice_control(kPositionalVoice, &VoiceControls::volume, volume); }

int audio_3d_volume() { return platform::voice_controls(kPositionalVoice).volume; }

void audio_set_3d_rate(int rate) {
    engine.positional_rate = rate;
    engine.positional.set_rate(0, rate);
}

std::optional<int> audio_3d_rate() {
    return audio_3d_is_playing() ? std::optional(engine.positional_rate) : std::nullopt;
}

int audio_mix_fragments() { return engine.mix_fragments; }

void audio_set_mix_fragments(int count) {
    engine.mix_fragments = count;
    platform::set_mix_fragments(count);
}

void audio_raise_mix_fragments(int percent) {
    if (percent <= 0) return;
    if (engine.saved_mix_fragments == 0) engine.saved_mix_fragments = engine.mix_fragments;
    const int saved = std::clamp(engine.saved_mix_fragments, 0, platform::kMostMixFragments);
    const int raised = saved + (platform::kMostMixFragments - saved) * std::min(percent, 100) / 100;
    if (raised > saved) audio_set_mix_fragments(raised);
}

void audio_restore_mix_fragments() {
    if (engine.saved_mix_fragments != 0) audio_set_mix_fragments(engine.saved_mix_fragments);
    engine.saved_mix_fragments = 0;
}

}  // namespace orvo
