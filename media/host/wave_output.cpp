#include "media/host/wave_output.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "media/base/heap.h"
#include "sonter/device.h"

// The built-in output. SDL's own thread takes the queued buffers piece by piece, under the lock of its device.
struct QV_WaveOut {
    SDL_AudioDeviceID device;
    Uint8 silence;
    QV_WaveDone done;
    void* context;
    QV_WaveHeader* queue[QV_OUTPUT_BUFFER_COUNT];
    int queued;
    std::uint32_t played;  // bytes of the first buffer
};

namespace qv {
namespace {

constexpr Uint16 kFramesPerPiece = 1024;
constexpr int kPlayback = 0;

std::atomic<const QV_WaveOutput*> callers_output = nullptr;

bool audio_ready() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) return true;
    // SDL would turn Ctrl-C into an event, which a program that only plays sound never fetches.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

int count_devices() { return audio_ready() ? std::max(SDL_GetNumAudioDevices(kPlayback), 0) : 0; }

// SDL converts to whatever the hardware takes.
bool accepts(int device, const QV_WaveFormat*) {
    const int number = device == QV_DEFAULT_WAVE_DEVICE ? 0 : device;
    return number >= 0 && number < count_devices();
}

void play_piece(void* opened, Uint8* piece, int length) {
    QV_WaveOut& out = *static_cast<QV_WaveOut*>(opened);
    Uint8* const end = piece + length;
    while (piece < end && out.queued > 0) {
        QV_WaveHeader* first = out.queue[0];
        const auto taken = std::min<std::uint32_t>(end - piece, first->length - out.played);
        piece = std::copy_n(first->data + out.played, taken, piece);
        out.played += taken;
        if (out.played < first->length) break;
        std::shift_left(out.queue, out.queue + out.queued--, 1);
        out.played = 0;
        out.done(out.context, first);
    }
    std::fill(piece, end, out.silence);
}

QV_WaveOut* open(int device, const QV_WaveFormat* format, QV_WaveDone done, void* context) {
    auto out = allocate_record<QV_WaveOut>();
    if (!out || !audio_ready()) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(format->samplesPerSecond);
    wanted.format = format->bitsPerSample == 16 ? AUDIO_S16SYS : AUDIO_U8;
    wanted.channels = static_cast<Uint8>(format->channels);
    wanted.samples = kFramesPerPiece;
    wanted.callback = play_piece;
    wanted.userdata = out.get();
    const char* name = device == QV_DEFAULT_WAVE_DEVICE ? nullptr : SDL_GetAudioDeviceName(device, kPlayback);
    SDL_AudioSpec obtained;
    out->device = SDL_OpenAudioDevice(name, kPlayback, &wanted, &obtained, 0);
    if (out->device == 0) return nullptr;
    out->silence = obtained.silence;
    out->done = done;
    out->context = context;
    SDL_PauseAudioDevice(out->device, 0);
    return out.release();
}

void write(QV_WaveOut* out, QV_WaveHeader* header) {
    SDL_LockAudioDevice(out->device);
    if (out->queued < QV_OUTPUT_BUFFER_COUNT) out->queue[out->queued++] = header;
    SDL_UnlockAudioDevice(out->device);
}

void close(QV_WaveOut* out) {
    SDL_CloseAudioDevice(out->device);
    heap_delete(out);
}

constexpr QV_WaveOutput kSdlOutput{count_devices, accepts, open, write, close};

}  // namespace

const QV_WaveOutput& wave_output() {
    const QV_WaveOutput* supplied = callers_output;
    return supplied ? *supplied : kSdlOutput;
}

}  // namespace qv

void QV_setWaveOutput(const QV_WaveOutput* output) { qv::callers_output = output; }
