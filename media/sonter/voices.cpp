#include "media/sonter/voices.h"

#include <condition_variable>
#include <thread>

#include "media/base/lists.h"
#include "media/base/pointers.h"

namespace qv {

std::mutex voiceListLock;
Array<VoiceEntry> activeVoices(kUsualListCapacity);

namespace {

// Idle players too can name a next player or a buffer that is being deleted.
Array<SoundBufferPlayer*> allPlayers(kUsualListCapacity);

// One element for each pass that ended in this mixing pass. A deleted player leaves null.
Array<SoundBufferPlayer*> endedPlayers(kUsualListCapacity);

// The call of a passEndFunction that is under way.
const SoundBufferPlayer* reported_player = nullptr;
std::thread::id reporting_thread;
std::condition_variable report_returned;

std::uint32_t gain_of(std::int64_t value) {
    return mul_div(std::clamp<std::int64_t>(value, 0, QV_FULL_VOLUME), kFixedOne, QV_FULL_VOLUME);
}

template <class Object>
void detach_players(Object* SoundBufferPlayer::*field, const Object* object) {
    const std::lock_guard lock(voiceListLock);
    for (SoundBufferPlayer* player : allPlayers) {
        if (player->*field != object || is_bad_write_ptr(player->voice)) continue;
        remove_voice(*player);
        player->*field = nullptr;
    }
}

void remove_references_to(SoundBufferPlayer& player) {
    remove_voice(player);
    std::replace(endedPlayers.begin(), endedPlayers.end(), &player, static_cast<SoundBufferPlayer*>(nullptr));
    for (SoundBufferPlayer* other : allPlayers) {
        if (!is_bad_write_ptr(other->voice) && other->voice->nextPlayer == &player) other->voice->nextPlayer = nullptr;
    }
}

}  // namespace

void update_gains(VoiceState& voice) {
    const std::int64_t volume = voice.volume;
    const std::int32_t pan = voice.pan;
    voice.leftGain = gain_of(volume - std::max(pan, 0));
    voice.rightGain = gain_of(volume + std::min(pan, 0));
}

void update_step(SoundBufferPlayer& player, std::int32_t output_rate) {
    const std::int64_t rate = std::int64_t{player.buffer->sampleRate} + player.voice->frequencyOffset;
    player.voice->step = mul_div(std::max<std::int64_t>(rate, 0), kFixedOne, output_rate);
}

VoiceEntry activate(SoundBufferPlayer& player) {
    // In this order, so that the player never seems idle in between.
    player.voice->active = true;
    player.voice->pending = false;
    const SoundBuffer& buffer = *player.buffer;
    return {buffer.data, buffer.frameCount, SampleFormat(buffer.format), player.voice, &player};
}

bool add_voice(SoundBufferPlayer& player) {
    if (activeVoices.append(activate(player))) return true;
    player.voice->active = false;
    return false;
}

void remove_voice(SoundBufferPlayer& player) {
    const auto found = std::ranges::find(activeVoices, player.voice, &VoiceEntry::voice);
    if (found != activeVoices.end()) activeVoices.remove(static_cast<int>(found - activeVoices.begin()));
    player.voice->pending = false;
    player.voice->active = false;
}

void note_ended_pass(SoundBufferPlayer& player) {
    if (player.passEndFunction) endedPlayers.append(&player);
}

// The functions run without the lock, since they may call the library.
void report_ended_passes() {
    std::unique_lock lock(voiceListLock);
    reporting_thread = std::this_thread::get_id();
    for (int i = 0; i < endedPlayers.count; ++i) {
        SoundBufferPlayer* player = endedPlayers.get(i);
        const auto function = player ? player->passEndFunction : nullptr;
        if (!function) continue;
        const bool moreToCome = player->passesDone < player->repeatCount;
        reported_player = player;
        lock.unlock();
        function(player, moreToCome);
        lock.lock();
        reported_player = nullptr;
        report_returned.notify_all();
    }
    endedPlayers.clear();
}

void disown_ended_players() {
    const std::lock_guard lock(voiceListLock);
    endedPlayers.notOwning = true;
}

bool enrol_player(SoundBufferPlayer& player) {
    const std::lock_guard lock(voiceListLock);
    return allPlayers.append(&player);
}

void withdraw_player(SoundBufferPlayer& player) {
    std::unique_lock lock(voiceListLock);
    remove_references_to(player);
    // Its function may be using it right now, and may even start or chain it again.
    while (reported_player == &player && reporting_thread != std::this_thread::get_id()) {
        report_returned.wait(lock);
        remove_references_to(player);
    }
    if (const int index = allPlayers.indexOf(0, &player); index >= 0) allPlayers.remove(index);
}

void detach_players_from(const SoundBuffer* buffer) { detach_players(&SoundBufferPlayer::buffer, buffer); }

void detach_players_from(const SoundDevice* device) { detach_players(&SoundBufferPlayer::device, device); }

}  // namespace qv
