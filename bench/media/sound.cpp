// Sonter's work for one output buffer of four voices, beside SDL's mixing and conversion of the same samples.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

#include "tests/media/support/sound.h"

namespace {

constexpr int kRate = 44100, kFrames = 4096, kVoices = 4, kVolume = 700;

SoundBuffer* make_noise(int rate, int frames) {
    Samples samples(2 * frames);
    std::ranges::generate(samples, std::mt19937());
    return make_sound(kStereo16, rate, samples);
}

// The mixing thread's time is not the benchmark's own, so the whole process is measured.
void mix_with_sonter(benchmark::State& state, int source_rate) {
    CapturedOutput output;
    SoundDevice* device = make_device();
    set_mode(device, kStereo16, kRate);
    SoundBuffer* noise = make_noise(source_rate, 16 * kFrames);
    SoundBufferPlayer* players[kVoices];
    for (SoundBufferPlayer*& player : players) {
        player = make_player(device, noise);
        QV_setVolume(player, kVolume);
        QV_startPlaying(player, INT32_MAX);
    }
    for (auto _ : state) output.refill();
    for (SoundBufferPlayer* player : players) QV_deleteSoundBufferPlayer(player);
    QV_deleteSoundBuffer(noise);
    QV_deleteSoundDevice(device);
}

void mix_with_sdl(benchmark::State& state, int source_rate) {
    const int source_frames = kFrames * source_rate / kRate;
    SoundBuffer* noise = make_noise(source_rate, source_frames);
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 2, source_rate, AUDIO_S16SYS, 2, kRate);
    std::vector<Uint8> mixed(kFrames * QV_getBytesPerSample(kStereo16)), converted(mixed.size());
    for (auto _ : state) {
        std::ranges::fill(mixed, 0);
        for (int voice = 0; voice < kVoices; ++voice) {
            const auto* samples = static_cast<const Uint8*>(noise->data);
            if (source_rate != kRate) {
                SDL_AudioStreamPut(stream, samples, source_frames * QV_getBytesPerSample(kStereo16));
                SDL_AudioStreamGet(stream, converted.data(), converted.size());
                samples = converted.data();
            }
            SDL_MixAudioFormat(mixed.data(), samples, AUDIO_S16SYS, mixed.size(), SDL_MIX_MAXVOLUME / kVoices);
        }
    }
    SDL_FreeAudioStream(stream);
    QV_deleteSoundBuffer(noise);
}

void add(const char* name, void (*mix)(benchmark::State&, int), int source_rate) {
    benchmark::RegisterBenchmark(name, mix, source_rate)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
}

[[maybe_unused]] const bool added = [] {
    add("mixed/Sonter", mix_with_sonter, kRate);
    add("mixed/SDL", mix_with_sdl, kRate);
    add("resampled/Sonter", mix_with_sonter, kRate / 2);
    add("resampled/SDL (which filters)", mix_with_sdl, kRate / 2);
    return true;
}();

}  // namespace
