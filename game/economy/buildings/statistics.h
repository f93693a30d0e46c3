#pragma once

#include <cstdint>

#include "game/economy/building_types.h"
#include "game/economy/city.h"

namespace orvo {

// The counts of the last `city_count_buildings`. Producers are counted both by their good and by their type.
extern Slots<std::int32_t, kBuildingTypeCount> type_count;
extern Slots<std::int32_t, kBuildingTypeCount> type_active;  // with employees; houses: with residents
extern GoodTable good_producers;
extern GoodTable good_producers_active;
extern std::int32_t staffed_sea_gatherers;  // fishing wharves and urchin quays
extern Slots<std::int32_t, 10> dock_list;   // the first docks, as many as type_count[BUILD_DOCK] up to 10

// The percent of residents that each service reaches.
struct CoverageRatings {
    std::int32_t competitor;
    std::int32_t philosopher;
    std::int32_t athlete;
    std::int32_t actor;
    std::int32_t unused[3];
    std::int32_t healer;
};

extern CoverageRatings coverage_ratings;

// Also a day of the venues' shows and of the farms' countdowns.
void city_count_buildings();
// The counts alone, for a game just loaded, whose countdowns stand where they were saved.
void city_recount_buildings();
void ratings_update();
void coverage_culture();
void coverage_health();
void city_month_statistics_roll();

// A performer has reached its venue, which now has shows for a while.
void venue_performer_arrived(int figure_id);

}  // namespace orvo
