/* Buffers of samples. */
#ifndef SONTER_BUFFER_H
#define SONTER_BUFFER_H

#include "../qv_status.h"

/* The bits of a format word. With none of them, samples are 8-bit, mono and unsigned. */
enum {
    QV_SOUND_16BIT = 0x0001,
    QV_SOUND_STEREO = 0x0002,         /* left, then right */
    QV_SOUND_THREE_CHANNELS = 0x0004, /* no buffer can have them */
    QV_SOUND_LAYOUT_MASK = 0x000E,
    QV_SOUND_PACKER_MASK = 0x0030, /* no packer is supported */
    QV_SOUND_SIGNED = 0x0400,      /* otherwise silence is 0x80 or 0x8000 */
};

/* The bytes of a frame, which is one sample of each channel. */
QV_API int QV_getBytesPerSample(uint32_t format);

typedef struct SoundBufferMethodTable SoundBufferMethodTable;

typedef struct SoundBuffer {
    const SoundBufferMethodTable* methods;
    uint32_t version;
    uint32_t lockCount;
    uint16_t format;
    uint8_t borrowedData; /* the samples are the caller's, and never freed */
    void* data;
    int32_t frameCount;
    int32_t sampleRate;   /* frames a second */
    uint32_t callerWord1; /* carried to clones and conversions */
    uint32_t callerWord2;
} SoundBuffer;

/* In Sonter's headers each row X(result, name, bytes, parameters) is both the export QV_name and the entry `name` of a
   method table; `bytes` ends the name under which the entry is looked up in a driver library. */
/* clang-format off */
#define QV_SOUND_ENTRY(result, name, bytes, parameters) result (*name) parameters;
#define QV_SOUND_EXPORT(result, name, bytes, parameters) QV_API result QV_##name parameters;

/* New samples are not cleared. Unless they are `borrowed`, those of a description must come from memba_alloc.
   Deleting a buffer stops its players, which then cannot be started again. A conversion does not interpolate. */
#define QV_SOUND_BUFFER_LIFECYCLE(X) \
    X(int, createSoundBuffer, 28, (SoundBuffer** out, int32_t frameCount, uint32_t format, int32_t sampleRate, \
        uint32_t callerWord1, uint32_t callerWord2, const SoundBufferMethodTable* methods)) \
    X(int, createSoundBufferFromData, 16, (SoundBuffer** out, const SoundBuffer* description, bool borrowed, \
        const SoundBufferMethodTable* methods)) \
    X(int, cloneSoundBuffer, 12, (SoundBuffer** out, SoundBuffer* source, const SoundBufferMethodTable* methods)) \
    X(int, deleteSoundBuffer, 4, (SoundBuffer* buffer)) \
    X(int, getSoundBufferSize, 8, (SoundBuffer* buffer, uint32_t* size)) \
    X(int, convertSoundBuffer, 20, (SoundBuffer** out, SoundBuffer* source, uint32_t format, int32_t sampleRate, \
        const SoundBufferMethodTable* methods))

/* The built-in lock only counts. */
#define QV_SOUND_BUFFER_LOCKS(X) \
    X(int, lock, 4, (SoundBuffer* buffer)) \
    X(int, unlock, 4, (SoundBuffer* buffer))

#define QV_SOUND_BUFFER_METHODS(X) QV_SOUND_BUFFER_LIFECYCLE(X) QV_SOUND_BUFFER_LOCKS(X)

struct SoundBufferMethodTable {
    uint32_t version;
    QV_SOUND_BUFFER_METHODS(QV_SOUND_ENTRY)
};

QV_SOUND_BUFFER_LIFECYCLE(QV_SOUND_EXPORT)

/* Rastel exports these two names as well. A program that uses both libraries locks through the method tables. */
#ifndef QV_LOCKS_DECLARED
#define QV_LOCKS_DECLARED
QV_SOUND_BUFFER_LOCKS(QV_SOUND_EXPORT)
#endif
/* clang-format on */

#endif
