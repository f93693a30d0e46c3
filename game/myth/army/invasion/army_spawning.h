#pragma once

#include <optional>

#include "game/shell/base/geometry.h"

namespace orvo {

// Percentages of an army.
struct UnitMix {
    int infantry = 0;
    int archers = 0;
    int horsemen = 0;
};

struct SoldierNumbers {
    int infantry = 0;
    int archers = 0;
    int horsemen = 0;
};

constexpr int kInvaderKind = 3;              // the enemy kind of every army that a world city sends
constexpr int kRandomTargetPreference = 10;  // a new row of building types for each choice

UnitMix army_unit_mix(int kind);

// From an event's point, 1 to 8 on land and 9 to 16 at sea, to the index of a point that the map has.
int choose_invasion_point(int point, bool by_sea);

// One of the places where fleets land their troops; nothing when the map has none.
std::optional<TilePos> draw_disembark_point();

// Clears the way for soldiers who arrive on this tile. False when the ground refuses them.
bool prepare_landing_ground(TilePos tile);

// What the companies of one landing share.
struct Landing {
    TilePos tile;
    int facing;
    int kind;
    int target_preference;
    int event;
    int serial;
};

// A company whose soldiers come onto the map after `first_wait` ticks, `wait_step` apart. False without a free slot.
bool land_company(const Landing& landing, int soldier_type, int size, int first_wait, int wait_step);

// Both give the tile index of the arrival, or -1 when the ground there refuses the army.
int spawn_army(int soldiers, int point, int target_preference, int event);
int place_army_companies(int kind, SoldierNumbers numbers, TilePos tile, int target_preference, int event);

// The monthly step of every invasion.
void resolve_army_battles();

bool any_invasion_pending();

}  // namespace orvo
