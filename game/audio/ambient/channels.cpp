// The scheduler of the ambient channels that saved games carry. Nothing reports sightings to it, and a channel's turn
// makes no sound.
#include <span>

#include "game/audio/ambient/ambient.h"
#include "game/shell/base/frame_clock.h"

namespace orvo {

Slots<CitySoundChannel, 70> city_sound_channels;

namespace {

constexpr int kThreshold = 200;
constexpr int kMinimumIntervalMs = 30'000;
constexpr int kFirstSampleId = 30;
constexpr int kPickIntervalMs = 2000;

std::uint32_t last_pick_time = 0;

std::span<CitySoundChannel> used_channels() { return {city_sound_channels.begin() + 1, city_sound_channels.end()}; }

void clear_counters(CitySoundChannel& channel) {
    channel.accumulated = 0;
    channel.short_counters.fill(0);
}

void take_sightings(CitySoundChannel& channel) {
    channel.due = channel.sightings != 0 && channel.accumulated >= channel.threshold &&
                  elapsed_since(channel.last_play_time) >= channel.minimum_interval;
    if (channel.sightings == 0) clear_counters(channel);
    channel.sightings = 0;
}

void give_turn(CitySoundChannel& channel) {
    channel.id_index = channel.id_index < channel.id_count - 1 ? channel.id_index + 1 : 0;
    clear_counters(channel);
    last_pick_time = channel.last_play_time = clock_ms();
    ++channel.play_count;
}

}  // namespace

void init_city_sounds() {
    city_sound_channels.fill({});
    last_pick_time = clock_ms();
    int sample_id = kFirstSampleId;
    for (CitySoundChannel& channel : used_channels()) {
        channel.last_play_time = last_pick_time;
        channel.threshold = kThreshold;
        channel.minimum_interval = kMinimumIntervalMs;
        channel.id_count = 1;
        channel.sample_ids[0] = sample_id++;
    }
}

void update_city_sound_channels() {
    CitySoundChannel* longest_waiting = nullptr;
    for (CitySoundChannel& channel : used_channels()) {
        take_sightings(channel);
        if (channel.due && (!longest_waiting || channel.last_play_time < longest_waiting->last_play_time)) {
            longest_waiting = &channel;
        }
    }
    if (longest_waiting && elapsed_since(last_pick_time) >= kPickIntervalMs) give_turn(*longest_waiting);
}

void decay_city_sound_channels() {
    for (CitySoundChannel& channel : used_channels()) {
        channel.accumulated /= 2;
        channel.short_counters.fill(0);
    }
}

}  // namespace orvo
