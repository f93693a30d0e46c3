#pragma once

#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

// The places of one category's newest alert, to which its button in the side panel leads. Saved whole.
struct AlertLocations {
    std::int32_t category;
    std::int32_t kind;  // -1 none
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    Slots<std::int32_t, 20> locations;  // tile indexes
    std::int32_t count;
    std::int32_t cursor;  // the next to show
    std::uint8_t done;    // all have been shown
    std::uint8_t reserved_109[3];
};
static_assert(sizeof(AlertLocations) == 112);

inline Slots<AlertLocations, 4> alert_locations;

void reset_alert_locations();
void add_alert_location(int kind, int tile);

constexpr int kAlertMonster = 10;
constexpr int kAlertHostileGod = 11;
constexpr int kAlertGodVisit = 12;
constexpr int kAlertHero = 13;

// Changes the alert that was raised last. For kAlertLocationField, `index` says which of its places.
void set_last_alert_field(int field, int index, int value);
constexpr int kAlertLocationField = 5;

}  // namespace orvo
