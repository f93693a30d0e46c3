#include "game/scenario/world/city_history.h"

#include <algorithm>
#include <span>
#include <utility>

#include "game/economy/calendar.h"

namespace orvo {

CityHistoryLog city_history;

namespace {

std::span<const CityHistoryEntry> entries_of(const CityHistoryLog& log) {
    return {log.entries.data(), static_cast<std::size_t>(std::clamp(log.count, 0, kHistoryEntries))};
}

bool less_important(const CityHistoryEntry& a, const CityHistoryEntry& b) {
    const auto rank = [](const CityHistoryEntry& entry) {
        return std::pair(entry.priority, std::int64_t{entry.year} * kMonthsPerYear + entry.month);
    };
    return rank(a) < rank(b);
}

}  // namespace

void init_city_history_entry(CityHistoryEntry& entry) {
    entry.year = calendar.year;
    entry.month = calendar.month;
    entry.city = -1;
    entry.favour_change = kNoFavourChange;
    entry.role = kHistoryNone;
    entry.phrase = -1;
    entry.item = kHistoryNone;
    entry.spare = kHistoryNone;
    entry.other_city = kHistoryNone;
    entry.priority = 1;
}

int append_city_history(CityHistoryLog& log, const CityHistoryEntry& entry) {
    log.count = static_cast<int>(entries_of(log).size());
    if (log.count == kHistoryEntries) {
        CityHistoryEntry* least = std::min_element(log.entries.begin(), log.entries.end(), less_important);
        if (!less_important(*least, entry)) return log.count;
        std::move(least + 1, log.entries.end(), least);
        --log.count;
    }
    log.entries[log.count] = entry;
    return ++log.count;
}

int city_history_count(const CityHistoryLog& log, int place) {
    return static_cast<int>(std::ranges::count(entries_of(log), place, &CityHistoryEntry::city));
}

const CityHistoryEntry* city_history_entry(const CityHistoryLog& log, int place, int n) {
    const auto entries = entries_of(log);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->city == place && n-- == 0) return &*entry;
    }
    return nullptr;
}

void log_city_history(const HistoryLine& line) {
    CityHistoryEntry entry{};
    init_city_history_entry(entry);
    entry.city = line.city;
    entry.phrase = line.phrase;
    entry.favour_change = line.favour_change;
    entry.role = line.role;
    entry.item = line.item;
    entry.other_city = line.other_city;
    append_city_history(city_history, entry);
}

}  // namespace orvo
