#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "sonter.h"

template <class Table>
const Table* builtin_table(bool (*getter)(Table*, const char*, const char*, bool)) {
    static const Table table = [=] {
        Table filled;
        getter(&filled, nullptr, nullptr, false);
        return filled;
    }();
    return &table;
}

inline const auto* device_methods() { return builtin_table(QV_getSoundDeviceInterface); }
inline const auto* buffer_methods() { return builtin_table(QV_getSoundBufferInterface); }
inline const auto* player_methods() { return builtin_table(QV_getSoundBufferPlayerInterface); }

// Stands in for the sound output while it lives: keeps the buffers written, and hands them back on demand.
class CapturedOutput {
public:
    CapturedOutput() {
        current = this;
        QV_setWaveOutput(&kFunctions);
    }
    ~CapturedOutput() { QV_setWaveOutput(nullptr); }

    // Hands back the oldest buffer and waits until it has been refilled. The passEndFunctions may still be running,
    // but those of earlier buffers are done.
    const QV_WaveHeader& refill() {
        std::unique_lock lock(mutex_);
        QV_WaveHeader* oldest = queued.front();
        queued.pop_front();
        hand_back(oldest);
        written_.wait(lock, [&] { return !queued.empty() && queued.back() == oldest; });
        return *oldest;
    }

    void hand_back(QV_WaveHeader* header) const { done_(context_, header); }

    int device_count = 0;
    std::function<bool(int, const QV_WaveFormat&)> works = [](int, const QV_WaveFormat&) { return true; };

    std::vector<int> devices_tried;
    QV_WaveFormat format{};
    std::deque<QV_WaveHeader*> queued;
    bool is_open = false;

private:
    static int count_devices() { return current->device_count; }
    static bool accepts(int device, const QV_WaveFormat* format) { return current->works(device, *format); }

    static QV_WaveOut* open(int device, const QV_WaveFormat* format, QV_WaveDone done, void* context) {
        current->devices_tried.push_back(device);
        if (!accepts(device, format)) return nullptr;
        current->format = *format;
        current->done_ = done;
        current->context_ = context;
        current->is_open = true;
        return reinterpret_cast<QV_WaveOut*>(current);
    }

    static void write(QV_WaveOut*, QV_WaveHeader* header) {
        const std::lock_guard lock(current->mutex_);
        current->queued.push_back(header);
        current->written_.notify_one();
    }

    static void close(QV_WaveOut*) {
        current->queued.clear();
        current->is_open = false;
    }

    static constexpr QV_WaveOutput kFunctions{count_devices, accepts, open, write, close};
    static inline CapturedOutput* current = nullptr;

    std::mutex mutex_;
    std::condition_variable written_;
    QV_WaveDone done_ = nullptr;
    void* context_ = nullptr;
};

constexpr uint16_t kMono8 = 0, kStereo8 = QV_SOUND_STEREO;
constexpr uint16_t kMono16 = QV_SOUND_16BIT | QV_SOUND_SIGNED, kStereo16 = kMono16 | QV_SOUND_STEREO;

// Samples as their format means them: 0x80 in an unsigned 8-bit one is 128, 0x8000 in a signed 16-bit one -32768.
using Samples = std::vector<int>;

inline Samples samples_in(const void* data, uint32_t format, size_t count) {
    const auto as = [&]<class T>(T) {
        return Samples(static_cast<const T*>(data), static_cast<const T*>(data) + count);
    };
    if (format & QV_SOUND_16BIT) return format & QV_SOUND_SIGNED ? as(int16_t{}) : as(uint16_t{});
    return format & QV_SOUND_SIGNED ? as(int8_t{}) : as(uint8_t{});
}

inline int channels_of(uint32_t format) { return format & QV_SOUND_STEREO ? 2 : 1; }

inline SoundBuffer* make_sound(uint32_t format, int rate, const Samples& samples) {
    SoundBuffer* buffer = nullptr;
    QV_createSoundBuffer(&buffer, samples.size() / channels_of(format), format, rate, 0, 0, buffer_methods());
    if (format & QV_SOUND_16BIT) {
        std::ranges::copy(samples, static_cast<int16_t*>(buffer->data));
    } else {
        std::ranges::copy(samples, static_cast<int8_t*>(buffer->data));
    }
    return buffer;
}

inline SoundDevice* make_device(uint32_t selector = 0) {
    SoundDevice* device = nullptr;
    QV_createSoundDevice(&device, selector, 0, device_methods());
    return device;
}

inline int set_mode(SoundDevice* device, uint16_t format, int rate) {
    const SoundMode mode{format, rate};
    return QV_setSoundMode(device, true, &mode);
}

inline SoundBufferPlayer* make_player(SoundDevice* device, SoundBuffer* buffer) {
    SoundBufferPlayer* player = nullptr;
    QV_createSoundBufferPlayer(&player, device, buffer, 0, 0, player_methods());
    return player;
}
