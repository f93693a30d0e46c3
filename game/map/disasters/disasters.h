#pragma once

#include <cstdint>

#include "game/shell/base/slots.h"

// Floods, lava flows and earthquakes. Each of a scenario's eight disaster points that lies on a painted zone is the
// origin of one; an event starts it, and it then changes the zone's tiles layer by layer.

namespace orvo {

constexpr int kDisasterSlots = 8;

enum DisasterState : int32_t {
    DISASTER_IDLE = 0,
    DISASTER_SPREADING = 2,
    DISASTER_COOLING = 3,   // lava
    DISASTER_HOLDING = 4,   // flood
    DISASTER_RECEDING = 5,  // flood
    DISASTER_FINISHED = 7,
};

// How far a disaster has come. The zones are rebuilt after every load; these records are saved.
struct DisasterSlot {
    int32_t layer_step;  // the next layer to change
    int32_t tick_count;  // since the last layer
    int32_t hold_ticks;
    int32_t hold_periods;
    int32_t event_index;
    DisasterState state;
    uint8_t active;  // has been started; a zone strikes once in a game
    uint8_t reserved_25[3];
};
static_assert(sizeof(DisasterSlot) == 28);

extern Slots<DisasterSlot, kDisasterSlots> disaster_slots;
extern bool any_disaster_active;

// Finds the zones of the map: with `reset_slots` for a new game, without it after a saved game is loaded.
void build_disaster_zones(bool reset_slots);
void clear_disaster_zones();

// Once a tick.
void step_disaster_zones();

// Starts a zone of the event's kind at one of the points first..last (numbered from 1). The result is its slot, or -1.
int start_disaster_event(int event_index, int event_kind, int first_point, int last_point);

bool disaster_zone_exists(int slot);

// The slot of the zone that a tile belongs to, or -1.
int disaster_slot_of_tile(int tile);

// How far the lava of the tile's zone has cooled, 0..100; 0 without a lava zone.
int disaster_cooling_percent(int tile);

// The 16-bit tint of the lava on a tile; 0 without a lava zone.
int lava_tint_colour(int tile);

// Which image of the lava group is drawn over a zone tile at the lava's edge; 0 = none.
int lava_overlay(int tile);
void set_lava_overlay(int tile, int overlay);

// Moves a lava tile's terrain image on to its next frame.
void advance_lava_frame(int tile);

}  // namespace orvo
