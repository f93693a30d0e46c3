#pragma once

namespace orvo {

void population_add(int people);
void population_remove(int people);
// Immigrants have moved in; a negative number moves out.
void population_arrive(int people);
// People have lost their home, or found a new one.
void population_emigrant_left(int people);
void population_emigrant_returned(int people);
void population_track_peak();
// The residents of all houses, counted afresh.
int city_population_count();

void births_deaths_enable();
void births_and_deaths();
inline int last_natural_growth = 0;  // what that last asked for: births, or deaths when negative
void population_yearly_average();

struct MonthAndYear {
    int month = 0;
    int year = 0;
};

void population_history_record();
// Value `index` of a window over the last `months` months, oldest first.
int population_history_value(int months, int index);
// The date of that window's oldest value.
MonthAndYear population_history_start_date(int months);

}  // namespace orvo
