/* The sound output beneath the devices. */
#ifndef SONTER_WAVE_OUTPUT_H
#define SONTER_WAVE_OUTPUT_H

#include "../qv_status.h"

enum { QV_DEFAULT_WAVE_DEVICE = -1, QV_WAVE_PCM = 1 };

/* 8-bit samples are unsigned and 16-bit samples signed. */
typedef struct QV_WaveFormat {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSecond;
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign; /* the bytes of a frame */
    uint16_t bitsPerSample;
} QV_WaveFormat;

typedef struct QV_WaveHeader {
    uint8_t* data;
    uint32_t length; /* bytes */
} QV_WaveHeader;

/* An open output, as whoever opened it defines it. */
typedef struct QV_WaveOut QV_WaveOut;

/* Hands back a buffer that has been played. Any thread may call it. */
typedef void (*QV_WaveDone)(void* context, QV_WaveHeader* header);

/* What devices need of the output. A program that records the sound, or plays it by other means, can supply it. */
typedef struct QV_WaveOutput {
    int (*countDevices)(void);
    bool (*accepts)(int device, const QV_WaveFormat* format);
    QV_WaveOut* (*open)(int device, const QV_WaveFormat* format, QV_WaveDone done, void* context); /* null on failure */
    void (*write)(QV_WaveOut* out, QV_WaveHeader* header); /* queues a buffer; called from the mixing thread too */
    void (*close)(QV_WaveOut* out);                        /* drops what is queued; no `done` call may outlast it */
} QV_WaveOutput;

/* For the modes that are set from now on. Null brings back the built-in output, which uses SDL. */
QV_API void QV_setWaveOutput(const QV_WaveOutput* output);

#endif
