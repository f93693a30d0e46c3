#include "game/economy/buildings/statistics.h"

#include <utility>

#include "game/economy/building.h"
#include "game/economy/percent.h"
#include "game/figures/figure.h"
#include "game/map/footprints.h"

namespace orvo {
namespace {

constexpr int kShowDays = 32;
constexpr int kShowVariants = 5;

bool is_venue(int type) { return type == BUILD_STADIUM || type == BUILD_PODIUM || type == BUILD_THEATRE; }

// True when the countdown was running.
bool count_down(std::uint8_t& days) {
    if (days == 0) return false;
    --days;
    return true;
}

void count_by_type(const Building& building, bool active) {
    if (building.type == BUILD_DOCK && type_count[BUILD_DOCK] < dock_list.size()) {
        dock_list[type_count[BUILD_DOCK]] = building_id_of(building);
    }
    ++type_count[building.type];
    type_active[building.type] += active;
}

void count_by_good(const Building& building, bool active) {
    const int good = building.type == BUILD_MINT ? int{GOOD_MINT_PRODUCT} : building.good;
    if (good == GOOD_NONE) return;
    ++good_producers[good];
    good_producers_active[good] += active;
    if (good == GOOD_FISH || good == GOOD_URCHIN) staffed_sea_gatherers += active;
}

void forget_lost_immigrant(Building& building) {
    const Figure& immigrant = figures[building.immigrant];
    if (!immigrant.is_alive() || immigrant.immigrant_to != building_id_of(building)) building.immigrant = 0;
}

void count_building(Building& building, bool day_passes) {
    const bool active = building.is_house ? building.pop > 0 : building.employees > 0;
    count_by_type(building, active);
    count_by_good(building, active);
    if (building.immigrant) forget_lost_immigrant(building);
    if (!day_passes) return;

    if (is_venue(building.type)) count_down(building.show_days);
    if (is_farm_type(building.type)) {
        building.shows =
            static_cast<std::uint8_t>(count_down(building.show_days) + count_down(building.second_countdown) +
                                      count_down(building.third_countdown));
    }
}

int percent_covered(Coverage service) {
    int covered = 0;
    int residents = 0;
    for_each_house([&](const Building& house) {
        residents += house.pop;
        if (house.coverage[service]) covered += house.pop;
    });
    return percent_share(covered, residents);
}

}  // namespace

Slots<std::int32_t, kBuildingTypeCount> type_count;
Slots<std::int32_t, kBuildingTypeCount> type_active;
GoodTable good_producers;
GoodTable good_producers_active;
std::int32_t staffed_sea_gatherers;
Slots<std::int32_t, 10> dock_list;
CoverageRatings coverage_ratings;

namespace {

void count_buildings(bool day_passes) {
    type_count = type_active = {};
    good_producers = good_producers_active = {};
    staffed_sea_gatherers = 0;
    dock_list = {};
    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        if (buildings[id].in_use_or_new()) count_building(buildings[id], day_passes);
    }
}

}  // namespace

void city_count_buildings() { count_buildings(true); }

void city_recount_buildings() { count_buildings(false); }

void coverage_culture() {
    coverage_ratings.competitor = percent_covered(COVERAGE_COMPETITOR);
    coverage_ratings.philosopher = percent_covered(COVERAGE_PHILOSOPHER);
    coverage_ratings.athlete = percent_covered(COVERAGE_ATHLETE);
    coverage_ratings.actor = percent_covered(COVERAGE_ACTOR);
}

void coverage_health() { coverage_ratings.healer = percent_covered(COVERAGE_HEALER); }

void ratings_update() {
    coverage_culture();
    coverage_health();
}

void city_month_statistics_roll() {
    city.food_last_month = std::exchange(city.food_this_month, {});
    city.gatherers_last_month = {good_producers_active[GOOD_URCHIN], good_producers_active[GOOD_FISH],
                                 good_producers_active[GOOD_GAME], good_producers_active[GOOD_GOAT_PRODUCE]};
}

void venue_performer_arrived(int figure_id) {
    const Figure& performer = figures[figure_id];
    int venue_id = performer.destination_building;
    if (performer.type == FIG_COMPETITOR) venue_id = get_building_root_part(venue_id);
    Building& venue = buildings[venue_id];
    if (!is_venue(venue.type)) return;  // it was pulled down meanwhile
    venue.show_days = kShowDays;
    venue.show_variant = static_cast<std::uint8_t>((venue.show_variant + 1) % kShowVariants);
}

}  // namespace orvo
