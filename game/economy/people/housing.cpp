#include "game/economy/people/housing.h"

#include <algorithm>
#include <vector>

#include "game/economy/city.h"
#include "game/economy/kept_buildings.h"
#include "game/economy/models.h"
#include "game/economy/people/immigration.h"
#include "game/map/map_geometry.h"

namespace orvo {
namespace {

struct CultureSource {
    Coverage walker;
    int points;
};

constexpr CultureSource kCultureSources[] = {
    {COVERAGE_COMPETITOR, 20}, {COVERAGE_PHILOSOPHER, 15}, {COVERAGE_ATHLETE, 20}, {COVERAGE_ACTOR, 25}};
constexpr int kStadiumCulture = 10;

constexpr Coverage kFadingCoverage[] = {COVERAGE_COMPETITOR,    COVERAGE_PHILOSOPHER, COVERAGE_ATHLETE, COVERAGE_ACTOR,
                                        COVERAGE_FIFTH_SERVICE, COVERAGE_WATER,       COVERAGE_HEALER};

int level_capacity(const Building& house) { return house_model_value(house.sub_type, HOUSE_CAPACITY); }

int house_capacity(const Building& house) {
    if (house.plague) return house.pop;
    return house.type == BUILD_ELITE_VACANT ? house_model_value(house.sub_type + 1, HOUSE_CAPACITY)
                                            : level_capacity(house);
}

void change_residents(Building& house, int change) {
    house.pop = static_cast<std::int16_t>(house.pop + change);
    house.spare_room = static_cast<std::int16_t>(level_capacity(house) - house.pop);
}

// Newcomers are shared out over one round of the ids; leavers may take up to four rounds.
constexpr int kFillVisits = kBuildingCount - 1;
constexpr int kEmptyVisits = 4 * kBuildingCount - 1;

// Goes round the inhabited houses of a class, from the one after `cursor`, until `take` has used up the people or
// `most_visits` ids have been looked at. Only the houses that `takes_part` accepts move the cursor. `take` is given a
// house and the people left, and returns how many of them it dealt with.
template <class TakesPart, class Take>
int share_among_houses(std::int32_t& cursor, int people, bool elite, int most_visits, TakesPart takes_part, Take take) {
    int left = people;
    for (int visited = 0, id = cursor; visited < most_visits && left > 0; ++visited) {
        id = id >= 1 && id < kBuildingCount - 1 ? id + 1 : 1;
        Building& house = buildings[id];
        if (!house.in_use() || !house.is_house || house.pop <= 0 || is_elite_house(house.type) != elite) continue;
        if (!takes_part(house)) continue;
        cursor = id;
        left -= take(house, left);
    }
    return people - left;
}

// The houses last gathered, and in which stretch of `KeptBuildings`; those kept may have left use since.
std::vector<int> gathered_houses;
int houses_gathered_in = 0;

const std::vector<int>& houses() {
    if (houses_gathered_in != 0 && houses_gathered_in == kept_buildings_stretch()) return gathered_houses;
    gathered_houses.clear();
    for_each_house([](const Building& house) { gathered_houses.push_back(building_id_of(house)); });
    houses_gathered_in = kept_buildings_stretch();
    return gathered_houses;
}

}  // namespace

HouseList house_list;

namespace {

// The houses of the day's list; one pulled down or turned into something else since it was listed is passed by,
// because its people have already been dealt with where it went.
template <class Visit>
void for_each_listed_house(Visit visit) {
    for (const int id : listed_houses()) {
        Building& house = buildings[id];
        if (house.in_use() && house.is_house) visit(house);
    }
}

}  // namespace

void houses_list_rebuild() {
    house_list.count = 0;
    for_each_house([](const Building& house) {
        house_list.ids[house_list.count++] = static_cast<std::int16_t>(building_id_of(house));
    });
}

std::span<const std::int16_t> listed_houses() {
    return {house_list.ids.data(), static_cast<std::size_t>(std::clamp(house_list.count, 0, kBuildingCount))};
}

void houses_update_capacity() {
    city.housing_capacity = city.housing_spare_room = 0;
    houses_list_rebuild();
    for_each_listed_house([](Building& house) {
        house.spare_room = 0;
        if (house.entry_distance <= 0) return;
        const int capacity = house_capacity(house);
        house.spare_room = static_cast<std::int16_t>(capacity - house.pop);
        house.max_pop = std::max(house.max_pop, house.pop);
        city.housing_capacity += capacity;
        city.housing_spare_room += house.spare_room;
    });
}

void houses_evict_overcrowding() {
    for_each_listed_house([](Building& house) {
        if (house.spare_room >= 0) return;
        vagrants_from_tile(house.x, house.y, -house.spare_room);
        house.pop = static_cast<std::int16_t>(std::max(house.pop + house.spare_room, 0));
    });
}

void houses_update_water() {
    for_each_house([](Building& house) {
        house.has_water = house.coverage[COVERAGE_WATER] != 0;
        house.second_water = 0;
    });
}

void houses_decay_coverage() {
    for_each_house([](Building& house) {
        for (const Coverage service : kFadingCoverage) {
            if (house.coverage[service]) --house.coverage[service];
        }
    });
}

void houses_update_culture() {
    for_each_building([](Building& building) {
        if (!building.is_house && building.type != BUILD_HEROES_HALL) return;
        int culture = city.stadium_present ? kStadiumCulture : 0;
        for (const CultureSource& source : kCultureSources) {
            if (building.coverage[source.walker]) culture += source.points;
        }
        building.culture = static_cast<std::int8_t>(culture);
        building.healed = building.coverage[COVERAGE_HEALER] != 0;
    });
}

int nearest_house_with_room(int x, int y) {
    int nearest = 0;
    int nearest_distance = 1000;
    for (const int id : houses()) {
        const Building& house = buildings[id];
        if (!house.in_use() || !house.is_house) continue;
        if (house.entry_distance <= 0 || house.spare_room <= 0 || house.immigrant) continue;
        const int distance = tile_distance({x, y}, house.pos());
        if (distance >= nearest_distance) continue;
        nearest = id;
        nearest_distance = distance;
    }
    return nearest;
}

int houses_add_people(int people, bool elite) {
    const auto connected = [](const Building& house) { return house.entry_distance > 0; };
    return share_among_houses(city.fill_cursor, people, elite, kFillVisits, connected, [](Building& house, int left) {
        const int placed = std::clamp(level_capacity(house) - house.pop, 0, left);
        change_residents(house, placed);
        return placed;
    });
}

int houses_remove_people(int people, bool elite) {
    const auto any_house = [](const Building&) { return true; };
    return share_among_houses(city.empty_cursor, people, elite, kEmptyVisits, any_house, [](Building& house, int left) {
        const int removed = std::min<int>(house.pop, left);
        change_residents(house, -removed);
        return removed;
    });
}

}  // namespace orvo
