#include "platform/back_end.h"
#include "platform/sdl/sdl_state.h"

namespace platform {
namespace {

SDL_AudioDeviceID device = 0;

// Runs on SDL's sound thread.
void fill_buffer(void*, Uint8* buffer, int size) {
    mix_sound({reinterpret_cast<SoundFrame*>(buffer), size / sizeof(SoundFrame)});
}

}  // namespace

bool open_sound_output(int buffer_frames) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec format{};
    format.freq = kSoundRate;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = static_cast<Uint16>(buffer_frames);
    format.callback = fill_buffer;
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device) SDL_PauseAudioDevice(device, SDL_FALSE);
    return device != 0;
}

void close_sound_output() {
    if (device) SDL_CloseAudioDevice(device);
    device = 0;
}

}  // namespace platform
