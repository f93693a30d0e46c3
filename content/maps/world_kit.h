#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "game/economy/goods.h"
#include "game/myth/behaviour/target_search.h"
#include "game/scenario/events/event.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/world/world_map.h"
#include "game/scenario/world/world_routes.h"

namespace orvo::maps {

// Gives a map that has been begun its neighbours, its events and its goals. Names are those of the string table, and
// places are pixels of the world picture. What cannot be done throws std::runtime_error.

struct Ware {
    GoodType good;
    int loads;  // a year: 12, 24 or 36
};

struct CityDescription {
    std::string_view name;
    std::string_view leader;
    Point at;
    WorldCityKind kind = CITY_FOREIGN;
    WorldCityStatus status = STATUS_ALLY;
    int people = 0;
    int wealth = 3;
    int military = 2;
    int favour = kNeutralFavour;
    std::initializer_list<Ware> buys = {};  // at most four of each
    std::initializer_list<Ware> sells = {};
    WorldRouteType route = WORLD_ROUTE_LAND;  // from the player's city,
    std::initializer_list<Point> via = {};    // by these places
};

void place_player_city(std::string_view name, Point at);
// Returns the city's index.
int add_city(const CityDescription& description);
void add_label(std::string_view text, Point at);
// Joins the cities that have no route yet, and derives what they trade.
void finish_world();

// An event that happens once, so many years after the start. Its other values are the caller's to set.
ScenarioEvent& schedule(EventKind kind, int year, int month, int place = 0);
// The same for one that concerns an amount of an item.
ScenarioEvent& schedule(EventKind kind, int year, int month, int place, int item, int amount);
// A request that must be met within so many months.
void ask(ScenarioEvent& request, RequestType type, int months);
// An army of a world city, announced two years ahead. `point` is an invasion point of the map, counted from 1.
ScenarioEvent& schedule_invasion(int year, int month, int invader, int point, int soldiers);
// `role` is that of the mythology table. The monster strikes out from its lair at three kinds of target.
ScenarioEvent& schedule_monster(int year, int month, int role, MonsterEventType type, int aggression,
                                const std::array<TargetCategory, 3>& targets);
// Has the event happen every `least` to `most` years, the first time too.
void repeat(ScenarioEvent& event, int least, int most);

void add_goal(GoalKind kind, int p1, int p2 = 0);

}  // namespace orvo::maps
