// Setting and restoring a mode. Three buffers circulate: two are queued while the mixing thread refills the third.

#include "media/sonter/output.h"

#include <utility>

#include "media/host/wave_output.h"
#include "media/sonter/method_tables.h"

namespace qv {
namespace {

// About 93 ms at 22050 Hz and at 44100 Hz.
constexpr int kShortBufferFrames = 2048;
constexpr int kLongBufferFrames = 4096;
constexpr int kHighestRateOfShortBuffers = 22050;
constexpr int kSilence8Bit = 0x80;

// There is one list of voices, so only one device can mix it.
std::atomic<SoundDevice*> sounding_device = nullptr;
thread_local const SoundDevice* device_of_this_thread = nullptr;

void* mixing_thread(void* argument) {
    SoundDevice& device = *static_cast<SoundDevice*>(argument);
    device_of_this_thread = &device;
    disown_ended_players();
    OutputState& output = *device.output;
    while (QV_WaveHeader* header = output.messages.take()) {
        output.mixer.fill(header->data);
        output.wave->write(device.waveOut, header);
        report_ended_passes();
    }
    return nullptr;
}

void on_buffer_played(void* context, QV_WaveHeader* header) {
    OutputState& output = *static_cast<OutputState*>(context);
    for (QV_WaveHeader& own : output.headers) {
        if (&own == header) output.messages.post(header);
    }
}

bool start_thread(SoundDevice& device) {
    OutputState& output = *device.output;
    output.messages.open();
    return output.mixer.prepare(*device.outputBuffers[0]) &&
           pthread_create(&output.thread, nullptr, mixing_thread, &device) == 0;
}

void stop_thread(OutputState& output) {
    output.messages.close();
    pthread_join(output.thread, nullptr);
}

int make_buffers(SoundDevice& device, const SoundMode& mode) {
    const std::uint32_t format = mode.format & QV_SOUND_16BIT ? mode.format | QV_SOUND_SIGNED : mode.format;
    const int frames = mode.sampleRate > kHighestRateOfShortBuffers ? kLongBufferFrames : kShortBufferFrames;
    for (SoundBuffer*& buffer : device.outputBuffers) {
        if (const int status =
                QV_createSoundBuffer(&buffer, frames, format, mode.sampleRate, 0, 0, &builtinSoundBufferMethods))
            return status;
        if (const int status = buffer->methods->lock(buffer)) return status;
    }
    return QV_OK;
}

// Frees all that a mode has taken. The thread has ended and the output is closed.
void clear_output(SoundDevice& device) {
    for (SoundBuffer*& buffer : device.outputBuffers) {
        if (buffer) QV_deleteSoundBuffer(std::exchange(buffer, nullptr));
    }
    device.output->mixer.release();
    device.waveOut = nullptr;
    if (sounding_device == &device) sounding_device = nullptr;
}

// The system's default, or else the first device that opens.
QV_WaveOut* open_wave_out(OutputState& output, const QV_WaveFormat& format) {
    output.wave = &wave_output();
    QV_WaveOut* opened = output.wave->open(QV_DEFAULT_WAVE_DEVICE, &format, on_buffer_played, &output);
    const int count = opened ? 0 : output.wave->countDevices();
    for (int number = 0; number < count && !opened; ++number)
        opened = output.wave->open(number, &format, on_buffer_played, &output);
    return opened;
}

void queue_silence(SoundDevice& device) {
    OutputState& output = *device.output;
    for (int i = 0; i < QV_OUTPUT_BUFFER_COUNT; ++i) {
        SoundBuffer* buffer = device.outputBuffers[i];
        QV_WaveHeader& header = output.headers[i];
        header.data = static_cast<std::uint8_t*>(buffer->data);
        buffer->methods->getSoundBufferSize(buffer, &header.length);
        std::fill_n(header.data, header.length, buffer->format & QV_SOUND_16BIT ? 0 : kSilence8Bit);
    }
    for (QV_WaveHeader& header : output.headers) output.wave->write(device.waveOut, &header);
}

// A program may end with its mode set. Made after the lists of voices, this is destroyed before them.
void stop_mixing_at_exit() {
    static const struct Stopper {
        ~Stopper() {
            if (SoundDevice* device = sounding_device) QV_restoreSoundMode(device);
        }
    } stopper;
}

int start_output(SoundDevice& device, const SoundMode& mode) {
    if (const int status = make_buffers(device, mode)) return status;
    SoundDevice* none = nullptr;
    if (!sounding_device.compare_exchange_strong(none, &device)) return QV_SoundDeviceInitialisationFailed;
    if (!start_thread(device)) return QV_OutOfMemory;
    device.waveOut = open_wave_out(*device.output, wave_format(mode.format, mode.sampleRate));
    if (!device.waveOut) {
        stop_thread(*device.output);
        return QV_SoundDeviceInitialisationFailed;
    }
    stop_mixing_at_exit();
    // Before the first buffer can come back, for a passEndFunction that starts a player.
    mode_state(device) = QV_SOUND_RUNNING;
    queue_silence(device);
    return QV_OK;
}

}  // namespace

int check_device(const SoundDevice* device) {
    if (is_bad_write_ptr(device)) return QV_IllegalParameter;
    return is_bad_write_ptr(device->output) ? QV_SoundBufferDestroyed : QV_OK;
}

bool is_mixing_thread_of(const SoundDevice& device) { return device_of_this_thread == &device; }

int leave_mode(SoundDevice& device) {
    if (mode_state(device) == QV_SOUND_NO_MODE) return QV_OK;
    return device.methods->restoreSoundMode ? device.methods->restoreSoundMode(&device) : QV_restoreSoundMode(&device);
}

QV_WaveFormat wave_format(std::uint32_t format, std::int32_t rate) {
    const SampleFormat samples(format);
    QV_WaveFormat wave{};
    wave.formatTag = QV_WAVE_PCM;
    wave.channels = samples.isMono ? 1 : 2;
    wave.samplesPerSecond = rate;
    wave.blockAlign = static_cast<std::uint16_t>(QV_getBytesPerSample(format));
    wave.averageBytesPerSecond = wave.blockAlign * wave.samplesPerSecond;
    wave.bitsPerSample = samples.is16Bit ? 16 : 8;
    return wave;
}

}  // namespace qv

using namespace qv;

int QV_setSoundMode(SoundDevice* device, bool enable, const SoundMode* mode) {
    if (enable && is_bad_read_ptr(mode)) return QV_IllegalParameter;
    if (const int status = check_device(device)) return status;
    if (is_mixing_thread_of(*device)) return QV_IllegalState;
    if (const int status = leave_mode(*device)) return status;
    mode_state(*device) = QV_SOUND_NO_MODE;
    if (!enable) return QV_OK;

    const int status = start_output(*device, *mode);
    if (status != QV_OK) clear_output(*device);
    if (status == QV_SoundDeviceInitialisationFailed) mode_state(*device) = QV_SOUND_NO_OUTPUT;
    return status;
}

int QV_restoreSoundMode(SoundDevice* device) {
    if (const int status = check_device(device)) return status;
    if (is_mixing_thread_of(*device)) return QV_IllegalState;
    if (mode_state(*device).exchange(QV_SOUND_NO_MODE) != QV_SOUND_RUNNING) return QV_OK;
    stop_thread(*device->output);
    device->output->wave->close(device->waveOut);
    clear_output(*device);
    return QV_OK;
}
