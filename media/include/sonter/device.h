/* A device sounds from when its mode is set until that is restored. One device at a time can have output. */
#ifndef SONTER_DEVICE_H
#define SONTER_DEVICE_H

#include "buffer.h"
#include "wave_output.h"

typedef struct SoundMode {
    uint16_t format;
    int32_t sampleRate;
} SoundMode;

typedef struct OutputMode {
    uint16_t format;
    int32_t lowestRate;
    int32_t highestRate;
} OutputMode;

/* The values of `modeState`. */
enum {
    QV_SOUND_NO_MODE = 0,
    QV_SOUND_RUNNING = 1,
    QV_SOUND_NO_OUTPUT = 3, /* players start without an error, and nothing is heard */
};

enum { QV_OUTPUT_BUFFER_COUNT = 3 };

typedef struct SoundDeviceMethodTable SoundDeviceMethodTable;
typedef struct OutputState OutputState;

typedef struct SoundDevice {
    const SoundDeviceMethodTable* methods;
    uint32_t version;
    uint8_t modeState;
    SoundBuffer* outputBuffers[QV_OUTPUT_BUFFER_COUNT];
    QV_WaveOut* waveOut;
    OutputState* output;
    uint32_t deviceSelector; /* whose modes are listed; 0 is the system's default */
    uint32_t callerWord;
} SoundDevice;

/* setSoundMode answers QV_SoundDeviceInitialisationFailed when it has set the mode without output. Players play on
   across a change of mode, and stop when their device is deleted. The list of modes is the caller's, to free with
   memba_free. Starting and stopping a device have no effect. */
/* clang-format off */
#define QV_SOUND_DEVICE_METHODS(X) \
    X(int, getDriverTechnology, 0, (void)) \
    X(int, createSoundDevice, 16, (SoundDevice** out, uint32_t deviceSelector, uint32_t callerWord, \
        const SoundDeviceMethodTable* methods)) \
    X(int, deleteSoundDevice, 4, (SoundDevice* device)) \
    X(int, setSoundMode, 12, (SoundDevice* device, bool enable, const SoundMode* mode)) \
    X(int, restoreSoundMode, 4, (SoundDevice* device)) \
    X(int, getOutputModeList, 12, (SoundDevice* device, OutputMode** list, int32_t* count)) \
    X(int, startDevicePlaying, 4, (SoundDevice* device)) \
    X(int, stopDevicePlaying, 4, (SoundDevice* device)) \
    X(bool, isDevicePlaying, 8, (SoundDevice* device, uint32_t* word))

struct SoundDeviceMethodTable {
    uint32_t version;
    QV_SOUND_DEVICE_METHODS(QV_SOUND_ENTRY)
};

QV_SOUND_DEVICE_METHODS(QV_SOUND_EXPORT)
/* clang-format on */

#endif
