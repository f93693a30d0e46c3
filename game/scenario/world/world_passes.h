#pragma once

#include "game/scenario/world/world_city.h"

namespace orvo {

void run_world_cities_tribute();        // day 2 of the year's first month
void run_world_cities_monthly_step();   // day 2
void run_world_cities_relation_step();  // every fourth day
void run_random_city_action();          // day 7
void run_world_cities_monthly();        // day 12: rescues and invasions
void run_world_cities_half_yearly();    // as the first and the seventh month begin

void world_city_month_step(WorldCity& place);
void world_city_relation_step(WorldCity& place);
void check_city_tribute(WorldCity& place);
void check_demanded_tribute(WorldCity& place);
// A city full of goodwill sends a gift; one full of grievance stops trade, rebels or invades.
void react_to_city_mood(WorldCity& place);

}  // namespace orvo
