#include "media/base/pointers.h"
#include "media/sonter/output.h"
#include "media/sonter/voices.h"

using namespace qv;

namespace {

template <class... Results>
int check_player(const SoundBufferPlayer* player, Results*... results) {
    if (any_bad(player, results...)) return QV_IllegalParameter;
    return is_bad_write_ptr(player->voice) ? QV_SoundBufferDestroyed : QV_OK;
}

// A destroyed voice is told before a bad out pointer, which would otherwise be written through.
template <class T>
int check_getter(const SoundBufferPlayer* player, T* result) {
    if (const int status = check_player(player)) return status;
    return is_bad_write_ptr(result) ? QV_IllegalParameter : QV_OK;
}

template <class T>
int get(const SoundBufferPlayer* player, std::atomic<T> VoiceState::*field, T* result) {
    if (const int status = check_getter(player, result)) return status;
    *result = player->voice->*field;
    return QV_OK;
}

int set_level(SoundBufferPlayer* player, std::atomic<std::int32_t> VoiceState::*field, std::int32_t value) {
    if (const int status = check_player(player)) return status;
    player->voice->*field = value;
    update_gains(*player->voice);
    return QV_OK;
}

void update_step_if_sounding(SoundBufferPlayer& player) {
    const SoundBuffer* output = player.device ? player.device->outputBuffers[0] : nullptr;
    if (output && player.buffer) update_step(player, output->sampleRate);
}

void rewind(SoundBufferPlayer& player, std::int32_t repeat_count) {
    player.passesDone = 0;
    player.repeatCount = repeat_count;
    player.voice->position = 0;
    player.voice->fraction = 0;
    update_step_if_sounding(player);
    update_gains(*player.voice);
}

}  // namespace

int QV_createSoundBufferPlayer(SoundBufferPlayer** out, SoundDevice* device, SoundBuffer* buffer, uint32_t callerWord1,
                               uint32_t callerWord2, const SoundBufferPlayerMethodTable* methods) {
    if (any_bad(out, buffer, methods, device)) return QV_IllegalParameter;
    if (methods->version != QV_VERSION) return QV_UnsupportedMethodsVersion;
    auto player = allocate_record<SoundBufferPlayer>();
    Owned<void> room(heap_new(sizeof(VoiceState)));
    if (!player || !room) return QV_OutOfMemory;
    player->methods = methods;
    player->version = QV_VERSION;
    player->buffer = buffer;
    player->device = device;
    player->voice = new (room.get()) VoiceState;
    player->callerWord1 = callerWord1;
    player->callerWord2 = callerWord2;
    if (!enrol_player(*player)) return QV_OutOfMemory;
    room.release();
    *out = player.release();
    return QV_OK;
}

int QV_deleteSoundBufferPlayer(SoundBufferPlayer* player) {
    if (const int status = check_player(player)) return status;
    withdraw_player(*player);
    heap_delete(player->voice);
    heap_delete(player);
    return QV_OK;
}

int QV_startPlaying(SoundBufferPlayer* player, int32_t repeatCount) {
    if (const int status = check_player(player)) return status;
    const std::lock_guard lock(voiceListLock);
    const int state = player->device ? mode_state(*player->device).load() : int{QV_SOUND_NO_MODE};
    if (state == QV_SOUND_NO_MODE) return QV_SoundModeNotSet;
    if (state == QV_SOUND_NO_OUTPUT || player->voice->active) return QV_OK;
    if (!player->buffer) return QV_SoundBufferDestroyed;
    rewind(*player, repeatCount);
    return add_voice(*player) ? QV_OK : QV_OutOfMemory;
}

int QV_stopPlaying(SoundBufferPlayer* player) {
    if (const int status = check_player(player)) return status;
    const std::lock_guard lock(voiceListLock);
    remove_voice(*player);
    return QV_OK;
}

int QV_getCurrentPosition(SoundBufferPlayer* player, uint32_t* position) {
    if (const int status = check_getter(player, position)) return status;
    *position = player->voice->active ? player->voice->position.load() : 0;
    return QV_OK;
}

int QV_setCurrentPosition(SoundBufferPlayer* player, uint32_t position) {
    if (const int status = check_player(player)) return status;
    if (!player->buffer) return QV_SoundBufferDestroyed;
    if (position >= static_cast<std::uint32_t>(player->buffer->frameCount)) return QV_IllegalParameter;
    player->voice->position = position;
    return QV_OK;
}

int QV_setVolume(SoundBufferPlayer* player, int32_t volume) { return set_level(player, &VoiceState::volume, volume); }

int QV_setPan(SoundBufferPlayer* player, int32_t pan) { return set_level(player, &VoiceState::pan, pan); }

int QV_getVolume(SoundBufferPlayer* player, int32_t* volume) { return get(player, &VoiceState::volume, volume); }

int QV_getPan(SoundBufferPlayer* player, int32_t* pan) { return get(player, &VoiceState::pan, pan); }

int QV_setFrequency(SoundBufferPlayer* player, int32_t offset) {
    if (const int status = check_player(player)) return status;
    player->voice->frequencyOffset = offset;
    update_step_if_sounding(*player);
    return QV_OK;
}

int QV_getFrequency(SoundBufferPlayer* player, int32_t* offset) {
    return get(player, &VoiceState::frequencyOffset, offset);
}

int QV_setNextSoundBufferPlayer(SoundBufferPlayer* player, SoundBufferPlayer* next) {
    if (any_given_but_bad(next)) return QV_IllegalParameter;
    if (const int status = check_player(player)) return status;
    const std::lock_guard lock(voiceListLock);
    if (next) {
        if (is_bad_write_ptr(next->voice) || !next->buffer) return QV_SoundBufferDestroyed;
        if (next->voice->active) return QV_PlayerIsAlreadyPlaying;
        next->device = player->device;
        rewind(*next, 0);
        next->voice->pending = true;
    }
    SoundBufferPlayer* replaced = player->voice->nextPlayer.exchange(next);
    if (replaced && replaced != next) replaced->voice->pending = false;
    return QV_OK;
}

// Its out pointer is tested together with the player.
int QV_getNextSoundBufferPlayer(SoundBufferPlayer* player, SoundBufferPlayer** next) {
    if (const int status = check_player(player, next)) return status;
    *next = player->voice->nextPlayer;
    return QV_OK;
}

// `pending` is read first, so that a hand-over in between cannot be missed.
bool QV_isPlaying(SoundBufferPlayer* player) {
    return check_player(player) == QV_OK && (player->voice->pending || player->voice->active);
}
