#pragma once

#include <cstdint>

namespace orvo {

constexpr int kTicksPerDay = 51;
constexpr int kDaysPerMonth = 16;
constexpr int kMonthsPerYear = 12;
constexpr int kLastDayOfMonth = kDaysPerMonth - 1;
constexpr int kNewGameYear = 2098;

struct Calendar {
    std::int32_t year;  // negative before year 0
    std::int32_t month;
    std::int32_t day;
    std::int32_t total_days;
    std::int32_t tick;
};

extern Calendar calendar;
extern std::int32_t calendar_saved_word;  // 16 after a reset; only saved games hold it

void calendar_reset();

// One tick of the city: the job of this tick of the day, then the steps of a new day, month and year.
void simulation_tick();

// Brings up to date all that the overseers report: labour, the accounts, the complaint, coverage, food and companies.
void refresh_city_summaries();

}  // namespace orvo
