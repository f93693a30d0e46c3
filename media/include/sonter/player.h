/* A player plays one buffer on one device, at a quarter of its level so that four can sound together. In each output
   buffer the first four runs are heard, in the order of starting; a repeat or a hand-over begins a new run. */
#ifndef SONTER_PLAYER_H
#define SONTER_PLAYER_H

#include "device.h"

enum { QV_FULL_VOLUME = 1000 };

typedef struct SoundBufferPlayerMethodTable SoundBufferPlayerMethodTable;
typedef struct VoiceState VoiceState;
typedef struct SoundBufferPlayer SoundBufferPlayer;

struct SoundBufferPlayer {
    const SoundBufferPlayerMethodTable* methods;
    uint32_t version;
    SoundBuffer* buffer;
    SoundDevice* device;
    int32_t passesDone;
    int32_t repeatCount;
    VoiceState* voice;
    uint32_t callerWord1;
    uint32_t callerWord2;
    /* The caller may store a function here while the player is idle. The mixing thread calls it after each pass. It
       may use the library, but gets QV_IllegalState for changing its device's mode or deleting that. Another thread
       that deletes the player waits for the call to return. */
    void (*passEndFunction)(SoundBufferPlayer* player, bool moreToCome);
};

/* `repeatCount` is the number of passes in all, at least one. Positions are frames of the buffer. A positive pan is
   taken off the left channel's volume and a negative one off the right's. The frequency is an offset, in Hz, to the
   buffer's rate. A next player takes over without a gap and plays one pass; it counts as playing while it waits. */
/* clang-format off */
#define QV_SOUND_PLAYER_METHODS(X) \
    X(int, createSoundBufferPlayer, 24, (SoundBufferPlayer** out, SoundDevice* device, SoundBuffer* buffer, \
        uint32_t callerWord1, uint32_t callerWord2, const SoundBufferPlayerMethodTable* methods)) \
    X(int, deleteSoundBufferPlayer, 4, (SoundBufferPlayer* player)) \
    X(int, startPlaying, 8, (SoundBufferPlayer* player, int32_t repeatCount)) \
    X(int, stopPlaying, 4, (SoundBufferPlayer* player)) \
    X(int, getCurrentPosition, 8, (SoundBufferPlayer* player, uint32_t* position)) \
    X(int, setCurrentPosition, 8, (SoundBufferPlayer* player, uint32_t position)) \
    X(int, setVolume, 8, (SoundBufferPlayer* player, int32_t volume)) \
    X(int, setPan, 8, (SoundBufferPlayer* player, int32_t pan)) \
    X(int, getVolume, 8, (SoundBufferPlayer* player, int32_t* volume)) \
    X(int, getPan, 8, (SoundBufferPlayer* player, int32_t* pan)) \
    X(int, setFrequency, 8, (SoundBufferPlayer* player, int32_t offset)) \
    X(int, getFrequency, 8, (SoundBufferPlayer* player, int32_t* offset)) \
    X(int, setNextSoundBufferPlayer, 8, (SoundBufferPlayer* player, SoundBufferPlayer* next)) \
    X(int, getNextSoundBufferPlayer, 8, (SoundBufferPlayer* player, SoundBufferPlayer** next)) \
    X(bool, isPlaying, 4, (SoundBufferPlayer* player))

struct SoundBufferPlayerMethodTable {
    uint32_t version;
    QV_SOUND_PLAYER_METHODS(QV_SOUND_ENTRY)
};

QV_SOUND_PLAYER_METHODS(QV_SOUND_EXPORT)
/* clang-format on */

#endif
