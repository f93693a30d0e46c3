#pragma once

#include <cstdint>
#include <optional>

#include "game/shell/base/geometry.h"

namespace orvo {

enum TriremeAction : std::uint8_t {
    TRIREME_SINKING = 4,
    TRIREME_LAUNCHED = 6,
    TRIREME_SAILING = 7,
    TRIREME_RETREATING = 9,
    TRIREME_LEAVING = 12,
    TRIREME_ABROAD = 13,
    TRIREME_COMING_HOME = 14,
    TRIREME_TAKING_STATION = 15,
    TRIREME_GUARDING = 18,
    TRIREME_GOING_TO_REPAIR = 19,
    TRIREME_HOLDING = 20,
    TRIREME_PATROLLING = 21,
    TRIREME_CHASING = 22,
    TRIREME_STANDING_DOWN = 23,
    TRIREME_STOOD_DOWN = 24,
    TRIREME_MOVING = 25,
    TRIREME_HUNTING = 26,
    TRIREME_ATTACKING = 27,
    TRIREME_GOING_TO_LAY_UP = 28,  // its wharf has lost all workers
    TRIREME_LAID_UP = 29,
};

// At this share of its hull or less a ship breaks off.
constexpr int kCrippledHullPercent = 15;

// 0 for a ship without a full hull value.
int ship_hull_percent(int ship);

void ship_return_to_dock(int ship);
void ship_start_hunting(int ship);
// A ship that holds its position stops where it is. False for any other.
bool ship_stop_if_moored(int ship);
void ship_set_mooring_point(int ship, TilePos tile);
bool trireme_is_moored(int ship);

// Afloat and not sent abroad.
bool trireme_takes_orders(int ship);

// Orders of the player.
void order_trireme_home(int ship);
void order_trireme_stand_down(int ship);
void order_trireme_stand_to(int ship);
void order_trireme_hold(int ship);
void order_trireme_patrol(int ship);
void order_trireme_move(int ship, TilePos tile);
void order_trireme_attack(int ship, int enemy);

// The open water beside a wharf.
std::optional<TilePos> wharf_berth(int wharf);

// The trireme that belongs to a wharf, or 0.
int wharf_trireme(int wharf);

}  // namespace orvo
