/* Sonter: mixes sounds in software and plays them. Functions return a status of qv_status.h unless they say
   otherwise. Calls on one object are made one at a time; the library looks after its own mixing thread. */
#ifndef SONTER_H
#define SONTER_H

#include "memba.h"
#include "sonter/buffer.h"
#include "sonter/device.h"
#include "sonter/player.h"
#include "sonter/wave_output.h"

/* These fill a table with the exports `prefix`_name of a driver library, and the rest with Sonter's own unless
   `noFallback` is set. Without a library all are Sonter's own. False when the library cannot be loaded.
   A table must outlive the objects made with it. */
QV_API bool QV_getSoundDeviceInterface(SoundDeviceMethodTable* table, const char* libraryName, const char* prefix,
                                       bool noFallback);
QV_API bool QV_getSoundBufferInterface(SoundBufferMethodTable* table, const char* libraryName, const char* prefix,
                                       bool noFallback);
QV_API bool QV_getSoundBufferPlayerInterface(SoundBufferPlayerMethodTable* table, const char* libraryName,
                                             const char* prefix, bool noFallback);

#endif
