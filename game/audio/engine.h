#pragma once

#include <optional>
#include <string_view>

#include "game/shell/base/hooks/sound.h"
#include "platform/mixer.h"

// The audio engine: eight voices for samples, one positional voice and four streams, on the platform's mixer. Until it
// has started, and without a sound device, every operation does nothing.
namespace orvo {

using platform::kCentrePan;
using platform::kEndless;
using platform::SoundPosition;

constexpr int kNoSample = -1;
constexpr int kSampleVoices = 8;
constexpr int kStreamCount = 4;
constexpr int kDefaultVolume = 100;

// How the mixer's voices are shared out.
constexpr int kPositionalVoice = kSampleVoices;
constexpr int kFirstStreamVoice = kPositionalVoice + 1;
constexpr int kMovieVoice = kFirstStreamVoice + kStreamCount;
static_assert(kMovieVoice < platform::kMixerVoices);

bool audio_engine_start();
bool audio_started();

// Changes one control of a mixer's voice while it plays.
template <class Field, class Value>
void set_voice_control(int voice, Field platform::VoiceControls::*field, Value value) {
    platform::VoiceControls controls = platform::voice_controls(voice);
    controls.*field = value;
    platform::set_voice_controls(voice, controls);
}

// ---- Samples ----

// Forgets all names, and makes room for so many.
bool sample_names_reserve(int count);
// The path's sample index, which never changes; kNoSample when the table is full.
int sample_names_add(std::string_view path);

struct SoundRequest {
    int sample = kNoSample;
    int volume = kDefaultVolume;
    int pan = kCentrePan;
    int loops = 1;
    SoundPosition position{};  // for the positional voice
};

// The voice that plays it. Nothing when all are busy, or the sample is playing already or cannot be read.
std::optional<int> audio_play_sample(const SoundRequest& request);
void audio_stop_sample(int voice);
void audio_stop_all_samples();
void audio_stop_looping_samples();
// Frames a second, for the voice that plays the sample.
void audio_set_sample_rate(int sample, int rate);

// ---- The positional voice ----

bool audio_open_3d_provider();
// Fails while the voice is busy, and for a stereo file.
bool audio_play_3d_sample(const SoundRequest& request);
void audio_stop_3d_sample();
bool audio_3d_is_playing();
void audio_set_3d_position(SoundPosition position);
void audio_set_3d_volume(int volume);
int audio_3d_volume();
void audio_set_3d_rate(int rate);
std::optional<int> audio_3d_rate();

// ---- Streams ----

// Takes the place of what the stream was playing, even if the file cannot be played.
void audio_stream_open(std::string_view path, SoundStream stream, int loops);
bool audio_stream_is_endless(SoundStream stream);
int audio_stream_volume(SoundStream stream);
// In milliseconds; -1 while the stream does not play.
int audio_stream_position(SoundStream stream);
void audio_stream_set_position(SoundStream stream, int milliseconds);
void audio_music_fade_in();

// The fragments in which the output is buffered just now.
int audio_mix_fragments();

}  // namespace orvo
