#include "game/economy/people/population.h"

#include <algorithm>

#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/people/housing.h"
#include "game/economy/percent.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

struct HealthBand {
    int above;
    int percent;
};

constexpr HealthBand kBirths[] = {{90, 6}, {80, 4}, {70, 3}, {60, 2}, {50, 1}, {40, 0}};
constexpr HealthBand kDeaths[] = {{20, 2}, {10, 3}, {0, 5}};
constexpr int kHopefulHealthTarget = 30;  // above it, poor health kills few

// The year's births, or as a negative number its deaths, in percent of the population.
int natural_growth_percent() {
    for (const HealthBand& band : kBirths) {
        if (city.health > band.above) return band.percent;
    }
    if (city.health_target > kHopefulHealthTarget) return -1;
    for (const HealthBand& band : kDeaths) {
        if (city.health > band.above) return -band.percent;
    }
    return 0;
}

int ring_position(int position) {
    return (position % kPopulationHistoryLength + kPopulationHistoryLength) % kPopulationHistoryLength;
}

}  // namespace

void population_add(int people) {
    city.population = std::max(city.population + people, 0);
    population_track_peak();
}

void population_remove(int people) { population_add(-people); }

void population_arrive(int people) {
    city.last_arrival = people;
    population_add(people);
}

void population_emigrant_left(int people) {
    city.emigrants += people;
    population_remove(people);
}

void population_emigrant_returned(int people) { population_emigrant_left(-people); }

void population_track_peak() { city.peak_population = std::max(city.peak_population, city.population); }

int city_population_count() {
    int residents = 0;
    for (const Building& house : buildings) {
        if (house.is_house && (house.in_use_or_new() || house.state == BuildingState::Destroyed))
            residents += house.pop;
    }
    return residents;
}

void births_deaths_enable() { city.births_deaths_due = 1; }

void births_and_deaths() {
    const int change = last_natural_growth = apply_percent(city.population, natural_growth_percent());
    if (change > 0) population_add(houses_add_people(change, false));
    if (change < 0) population_remove(houses_remove_people(-change, false));
}

void population_yearly_average() {
    city.population_sum += city.population;
    city.population_samples = std::max(city.population_samples, 0) + 1;
    city.births_deaths_due = 0;
    city.population_average = city.population_sum / city.population_samples;
    population_track_peak();
}

void population_history_record() {
    city.population_history[city.population_history_pos] = city.population;
    city.population_history_pos = ring_position(city.population_history_pos + 1);
    ++city.population_history_count;
}

int population_history_value(int months, int index) {
    const int start = months < city.population_history_count ? city.population_history_pos - months : 0;
    return city.population_history[ring_position(start + index)];
}

MonthAndYear population_history_start_date(int months) {
    if (months >= city.population_history_count) return {0, scenario.start_year};
    MonthAndYear date{calendar.month - 1 - months % kMonthsPerYear, calendar.year - months / kMonthsPerYear};
    if (date.month < 0) date = {date.month + kMonthsPerYear, date.year - 1};
    return date;
}

}  // namespace orvo
