#pragma once

#include <pthread.h>

#include <atomic>

#include "media/sonter/message_queue.h"
#include "media/sonter/mixer.h"

// What a device has while it sounds.
struct OutputState {
    const QV_WaveOutput* wave = nullptr;
    pthread_t thread{};
    QV_WaveHeader headers[QV_OUTPUT_BUFFER_COUNT]{};  // in the order of the output buffers
    qv::MessageQueue messages;
    qv::Mixer mixer;
};

namespace qv {

// The mixing thread reads it too, when a passEndFunction starts a player.
inline std::atomic_ref<std::uint8_t> mode_state(SoundDevice& device) { return std::atomic_ref(device.modeState); }

int check_device(const SoundDevice* device);

// Whether the caller is the device's own mixing thread, which cannot wait for its own end.
bool is_mixing_thread_of(const SoundDevice& device);

// Restores a mode that is set, through the device's table.
int leave_mode(SoundDevice& device);

QV_WaveFormat wave_format(std::uint32_t format, std::int32_t rate);

}  // namespace qv
