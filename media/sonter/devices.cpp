#include <optional>

#include "media/base/pointers.h"
#include "media/host/wave_output.h"
#include "media/sonter/output.h"

using namespace qv;

namespace {

constexpr std::uint16_t kListedFormats[] = {0, QV_SOUND_STEREO, QV_SOUND_16BIT, QV_SOUND_16BIT | QV_SOUND_STEREO};
constexpr int kLowestRate = 8000;
constexpr int kAssumedRate = 11025;  // taken for granted where the lowest works
constexpr int kHigherRates[] = {22050, 44100};

std::optional<OutputMode> probe(int device_number, std::uint16_t format) {
    const auto accepted = [&](int rate) {
        const QV_WaveFormat wave = wave_format(format, rate);
        return wave_output().accepts(device_number, &wave);
    };
    if (!accepted(kLowestRate)) return std::nullopt;
    OutputMode mode{format, kLowestRate, kAssumedRate};
    for (const int rate : kHigherRates) {
        if (!accepted(rate)) break;
        mode.highestRate = rate;
    }
    return mode;
}

}  // namespace

int QV_createSoundDevice(SoundDevice** out, uint32_t deviceSelector, uint32_t callerWord,
                         const SoundDeviceMethodTable* methods) {
    if (any_bad(out, methods)) return QV_IllegalParameter;
    if (methods->version != QV_VERSION) return QV_UnsupportedMethodsVersion;
    auto device = allocate_record<SoundDevice>();
    void* room = device ? heap_new(sizeof(OutputState)) : nullptr;
    if (!room) return QV_OutOfMemory;
    device->methods = methods;
    device->version = QV_VERSION;
    device->output = new (room) OutputState;
    device->deviceSelector = deviceSelector;
    device->callerWord = callerWord;
    *out = device.release();
    return QV_OK;
}

int QV_deleteSoundDevice(SoundDevice* device) {
    if (const int status = check_device(device)) return status;
    if (is_mixing_thread_of(*device)) return QV_IllegalState;
    const int status = leave_mode(*device);
    // Even if a driver's entry failed, no thread of ours may outlive the device.
    QV_restoreSoundMode(device);
    detach_players_from(device);
    std::destroy_at(device->output);
    heap_delete(device->output);
    heap_delete(device);
    return status;
}

int QV_getOutputModeList(SoundDevice* device, OutputMode** list, int32_t* count) {
    if (any_bad(device, list, count)) return QV_IllegalParameter;
    const int number = device->deviceSelector != 0 ? static_cast<int>(device->deviceSelector) : QV_DEFAULT_WAVE_DEVICE;
    OutputMode found[std::size(kListedFormats)];
    *count = 0;
    for (const std::uint16_t format : kListedFormats) {
        if (const auto mode = probe(number, format)) found[(*count)++] = *mode;
    }
    *list = allocate_copy(found, *count).release();
    return *list || *count == 0 ? QV_OK : QV_OutOfMemory;
}

int QV_startDevicePlaying(SoundDevice* device) { return check_device(device); }

int QV_stopDevicePlaying(SoundDevice* device) { return check_device(device); }

bool QV_isDevicePlaying(SoundDevice* device, uint32_t* word) {
    if (check_device(device) != QV_OK) return false;
    if (!is_bad_write_ptr(word)) *word = 0;
    return mode_state(*device) != QV_SOUND_NO_MODE;
}
