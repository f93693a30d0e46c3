#pragma once

#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kHistoryEntries = 2000;
constexpr int kNoFavourChange = -111;
constexpr int kHistoryNone = 255;

// How the city of an entry stood in the matter.
enum HistoryRole {
    ROLE_CONCERNED = 0,
    ROLE_ALLY = 1,
    ROLE_RIVAL = 2,
    ROLE_VASSAL = 3,
    ROLE_COLONY = 4,
    ROLE_KINDRED = 5
};

struct CityHistoryEntry {
    std::int32_t year;
    std::int8_t month;
    std::int8_t city;
    std::int8_t favour_change;
    std::uint8_t role;
    std::int16_t phrase;
    std::uint8_t item;
    std::uint8_t spare;
    std::uint8_t other_city;  // the city that was asked, was attacked or acted
    std::int8_t priority;     // a full log drops the lowest first
    std::uint8_t reserved_14[2];
};
static_assert(sizeof(CityHistoryEntry) == 16);

// What has passed between the player and the world's cities, oldest first.
struct CityHistoryLog {
    std::int32_t count;
    Slots<CityHistoryEntry, kHistoryEntries> entries;
};

extern CityHistoryLog city_history;

// Dates the entry and empties the rest.
void init_city_history_entry(CityHistoryEntry& entry);
// Returns the new count.
int append_city_history(CityHistoryLog& log, const CityHistoryEntry& entry);
int city_history_count(const CityHistoryLog& log, int place);
// Entry n of a city, from the newest; null when it has fewer.
const CityHistoryEntry* city_history_entry(const CityHistoryLog& log, int place, int n);

// A line for log_city_history.
struct HistoryLine {
    int city = -1;
    int phrase = -1;
    int favour_change = kNoFavourChange;
    int role = ROLE_CONCERNED;
    int item = kHistoryNone;
    int other_city = kHistoryNone;
};

void log_city_history(const HistoryLine& line);

}  // namespace orvo
