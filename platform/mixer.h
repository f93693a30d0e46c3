#pragma once

#include <memory>
#include <optional>

#include "platform/sound.h"

// Voices that sound together on the machine's sound output. The mixing goes on by itself, behind these calls.
namespace platform {

constexpr int kMixerVoices = 16;  // numbered from 0
constexpr int kFullVolume = 127;
constexpr int kCentrePan = 64;
constexpr int kRightmostPan = 127;
constexpr int kEndless = 0;  // as a count of loops

// From the listener: x to the right, y up and z ahead.
struct SoundPosition {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const SoundPosition&, const SoundPosition&) = default;
};

struct VoiceControls {
    int volume = kFullVolume;
    int pan = kCentrePan;
    std::optional<SoundPosition> position{};  // in place of the pan; the sound also grows faint with distance
    float pitch = 1;                          // 2 plays twice as fast
    int loops = 1;                            // plays still to come, the present one included
    bool paused = false;
};

// False when there is no sound device. The output is buffered in so many small fragments.
constexpr int kMostMixFragments = 64;
bool open_mixer(int fragments);
void set_mix_fragments(int fragments);
void close_mixer();

// Takes the place of whatever the voice was playing. A null source plays nothing.
void play_voice(int voice, std::unique_ptr<SoundSource> source, const VoiceControls& controls);
void stop_voice(int voice);
bool voice_is_playing(int voice);

VoiceControls voice_controls(int voice);
void set_voice_controls(int voice, const VoiceControls& controls);

// Milliseconds into the sound.
int voice_time(int voice);
void seek_voice(int voice, int milliseconds);

}  // namespace platform
