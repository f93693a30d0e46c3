#pragma once

#include <cstdint>

namespace orvo {

enum TransportAction : std::uint8_t {
    TRANSPORT_WAITING = 6,
    TRANSPORT_SAILING = 7,
    TRANSPORT_FLEEING = 8,
    TRANSPORT_ANCHORED = 10,
    TRANSPORT_LANDING = 11,
    TRANSPORT_LEAVING = 14,
};

enum WarshipAction : std::uint8_t {
    WARSHIP_WAITING = 6,
    WARSHIP_SAILING = 7,
    WARSHIP_ATTACKING = 8,
    WARSHIP_CHASING = 9,
    WARSHIP_BREAKING_OFF = 10,
    WARSHIP_CRUISING = 14,
    WARSHIP_LEAVING = 15,
};

// Give a new ship its hull.
void init_transport_combat(int ship);
void init_warship_combat(int ship);

}  // namespace orvo
