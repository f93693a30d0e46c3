// The audio engine's streams: music and speech, decoded as they play.
#include <algorithm>

#include "game/audio/engine.h"
#include "game/shell/base/files.h"
#include "platform/clock.h"

namespace orvo {
namespace {

constexpr int kFadeStep = 5;
constexpr int kFadeStepMs = 33;

int music_volume = kDefaultVolume;
int voice_volume = kDefaultVolume;
int ambient_volume = kDefaultVolume;

int voice_of(SoundStream stream) { return kFirstStreamVoice + static_cast<int>(stream); }

int& stored_volume(SoundStream stream) {
    if (stream == SoundStream::Voice) return voice_volume;
    return stream == SoundStream::Ambient ? ambient_volume : music_volume;
}

// The settings file may hold anything, and a fade takes as long as its volume is high.
int audible(int volume) { return std::clamp(volume, 0, platform::kFullVolume); }

void store_volume(SoundStream stream, int volume) {
    stored_volume(stream) = audible(volume);
    audio_stream_set_volume(stream, volume);
}

void hold_music_volume(int volume) {
    audio_stream_set_volume(SoundStream::Music, volume);
    platform::sleep_ms(kFadeStepMs);
}

}  // namespace

void audio_stream_open(std::string_view path, SoundStream stream, int loops) {
    if (!audio_started()) return;
    auto file = read_file(path);
    auto source = file ? platform::open_sound_stream(std::make_shared<platform::Bytes>(std::move(*file))) : nullptr;
    platform::play_voice(voice_of(stream), std::move(source), {.volume = stored_volume(stream), .loops = loops});
}

void audio_stream_close(SoundStream stream) { platform::stop_voice(voice_of(stream)); }

// Steps down at once: the mixer glides to each new volume by itself.
void audio_stream_fade_and_close(SoundStream stream) {
    if (!audio_started() || !audio_stream_is_playing(stream)) return;
    for (int volume = audio_stream_volume(stream); volume > 0;) audio_stream_set_volume(stream, volume -= kFadeStep);
    audio_stream_close(stream);
}

bool audio_stream_is_playing(SoundStream stream) { return platform::voice_is_playing(voice_of(stream)); }

bool audio_stream_is_endless(SoundStream stream) {
    return audio_stream_is_playing(stream) && platform::voice_controls(voice_of(stream)).loops == kEndless;
}

int audio_stream_volume(SoundStream stream) {
    return audio_stream_is_playing(stream) ? platform::voice_controls(voice_of(stream)).volume : 0;
}

void audio_stream_set_volume(SoundStream stream, int volume) {
    set_voice_control(voice_of(stream), &platform::VoiceControls::volume, audible(volume));
}

void audio_set_music_volume(int volume) { store_volume(SoundStream::Music, volume); }

void audio_set_voice_volume(int volume) { store_volume(SoundStream::Voice, volume); }

void audio_set_ambient_stream_volume(int volume) { store_volume(SoundStream::Ambient, volume); }

int audio_stream_position(SoundStream stream) {
    return audio_stream_is_playing(stream) ? platform::voice_time(voice_of(stream)) : -1;
}

void audio_stream_set_position(SoundStream stream, int milliseconds) {
    if (audio_stream_is_playing(stream)) platform::seek_voice(voice_of(stream), milliseconds);
}

// The last step may ask for a volume below 0, which is silence.
void audio_music_fade_out() {
    if (!audio_stream_is_playing(SoundStream::Music)) return;
    for (int volume = audio_stream_volume(SoundStream::Music); volume > 0;) hold_music_volume(volume -= kFadeStep);
    audio_stream_close(SoundStream::Music);
}

void audio_music_fade_in() {
    if (!audio_stream_is_playing(SoundStream::Music)) return;
    audio_stream_set_volume(SoundStream::Music, 0);
    for (int volume = 0; volume < music_volume;) hold_music_volume(volume += kFadeStep);
    audio_stream_set_volume(SoundStream::Music, music_volume);
}

void stop_all_sound() {
    using enum SoundStream;
    for (const SoundStream stream : {Music, Ambient, Spare, Voice}) audio_stream_close(stream);
    audio_stop_all_samples();
}

}  // namespace orvo
