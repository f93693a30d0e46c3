#pragma once

#include <atomic>
#include <mutex>

#include "media/base/array.h"
#include "media/sonter/samples.h"

// The setters write these without the lock, and the mixer takes them at the start of each run.
struct VoiceState {
    std::atomic<std::int32_t> volume = QV_FULL_VOLUME;
    std::atomic<std::int32_t> pan = 0;
    std::atomic<std::int32_t> frequencyOffset = 0;
    std::atomic<std::uint32_t> position = 0;  // a frame of the buffer
    std::atomic<std::uint32_t> step = 0;      // 16.16 frames of the buffer for each of the output
    std::atomic<std::uint32_t> fraction = 0;
    std::atomic<SoundBufferPlayer*> nextPlayer = nullptr;
    std::atomic<bool> active = false;         // it has an entry in activeVoices
    std::atomic<bool> pending = false;        // it waits for the player before it to end
    std::atomic<std::uint32_t> leftGain = 0;  // 16.16
    std::atomic<std::uint32_t> rightGain = 0;
};

// What the callers' threads and the mixing thread share.
namespace qv {

struct VoiceEntry {
    const void* data;
    std::int32_t frameCount;
    SampleFormat format;
    VoiceState* voice;
    SoundBufferPlayer* player;

    // What a list asks of its elements.
    friend bool operator==(const VoiceEntry& a, const VoiceEntry& b) { return a.voice == b.voice; }
    friend bool operator<(const VoiceEntry&, const VoiceEntry&) { return false; }
};

void update_gains(VoiceState& voice);
void update_step(SoundBufferPlayer& player, std::int32_t output_rate);

// Guards the lists, and of each player its buffer, device and counts of passes.
extern std::mutex voiceListLock;

// In the order of starting.
extern Array<VoiceEntry> activeVoices;

// These need voiceListLock held.

// Marks the player's voice as playing, and gives the entry for it.
VoiceEntry activate(SoundBufferPlayer& player);
// False when there is no memory.
bool add_voice(SoundBufferPlayer& player);
// The player is idle afterwards, even if it was only waiting.
void remove_voice(SoundBufferPlayer& player);
// Has its passEndFunction called by the next report_ended_passes.
void note_ended_pass(SoundBufferPlayer& player);

// These take it themselves.

void report_ended_passes();
// The list of ended passes only points at players, which belong to their callers.
void disown_ended_players();
// False when there is no memory.
bool enrol_player(SoundBufferPlayer& player);
// Afterwards nothing refers to the player, and it may be freed.
void withdraw_player(SoundBufferPlayer& player);
// Stops the players of an object that is about to be freed, and has them forget it.
void detach_players_from(const SoundBuffer* buffer);
void detach_players_from(const SoundDevice* device);

}  // namespace qv
