#include "game/economy/people/immigration.h"

#include <algorithm>
#include <utility>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/notices.h"
#include "game/economy/people/housing.h"
#include "game/economy/people/labor.h"
#include "game/economy/people/population.h"
#include "game/economy/percent.h"
#include "game/figures/figure.h"
#include "game/figures/walkers/migrants.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/gods/god.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/effects.h"
#include "game/shell/base/hooks/view.h"

namespace orvo {
namespace {

constexpr int kMigrantsPerDay = 12;  // at 100 percent
constexpr int kGroupSize = 4;
constexpr int kLargestCity = 200'000;
constexpr int kSmallestShrinkingCity = 101;
constexpr int kFrighteningInvasion = 4;  // enemy soldiers and ships
constexpr int kTurnaroundDays = 2;       // between people coming and people leaving
constexpr int kRoomyHouse = 8;
constexpr int kShortestEntryWait = 10;  // ticks
constexpr int kCitizensMonument = 1;

struct MigrationBand {
    int from_sentiment;
    int percent;
};

constexpr MigrationBand kMigrationBands[] = {{71, 100}, {61, 75}, {50, 50}, {36, 0}, {26, -8}, {16, -17}};
constexpr int kWorstMigrationPercent = -25;

struct Milestone {
    int population;
    PhraseId title;
    bool earns_monument;
};

constexpr Milestone kMilestones[] = {
    {100, PHRASE_population_100_title, false},    {500, PHRASE_population_500_title, false},
    {1000, PHRASE_population_1000_title, true},   {2000, PHRASE_population_2000_title, true},
    {3000, PHRASE_population_3000_title, false},  {5000, PHRASE_population_5000_title, true},
    {10000, PHRASE_population_10000_title, true}, {15000, PHRASE_population_15000_title, true},
    {20000, PHRASE_population_20000_title, true}, {25000, PHRASE_population_25000_title, true},
};

int migration_percent() {
    for (const MigrationBand& band : kMigrationBands) {
        if (city.sentiment >= band.from_sentiment) return band.percent;
    }
    return kWorstMigrationPercent;
}

// True while the cooldown runs.
bool cool_down(std::int32_t& days) {
    if (days == 0) return false;
    --days;
    return true;
}

// The people who set out today: fewer than a group wait for others.
int gather_group(int due, std::int32_t& waiting) {
    if (due <= 0 || due >= kGroupSize) return due;
    waiting += due;
    return waiting >= kGroupSize ? std::exchange(waiting, 0) : 0;
}

void announce_milestones() {
    for (int i = 0; i < static_cast<int>(std::size(kMilestones)); ++i) {
        const Milestone& milestone = kMilestones[i];
        if (city.population < milestone.population || advice_state.flags[i]) continue;
        advice_state.flags[i] = 1;
        post_notice(notice_context(milestone.title));
        if (milestone.earns_monument) add_build_permission(kCitizensMonument);
    }
}

// Offers the people to every house that can be reached and expects nobody; `room` says how many it is sent.
template <class Room>
void sweep_houses(int& people, Room room) {
    for (const int id : listed_houses()) {
        const Building& house = buildings[id];
        if (people <= 0) return;
        if (house.entry_distance <= 0 || house.immigrant) continue;
        const int group = std::min<int>(room(house), people);
        if (group <= 0) continue;
        send_immigrant(id, group);
        people -= group;
    }
}

bool attracts_first_settlers(const Building& house) {
    if (house.pop != 0 || house.spare_room == 0) return false;
    if (house.type != BUILD_ELITE_VACANT && house.type != BUILD_ELITE_HOUSE0) return true;
    return house.culture >= house_model_value(house_level_of_type(BUILD_ELITE_VACANT), HOUSE_CULTURE);
}

Figure* create_migrant(FigureType type, TilePos at, ActionByte action, int people) {
    const int id = create_figure(kPlayerRuler, type, at.x, at.y, 0, true);
    if (!id) return nullptr;
    Figure& migrant = figures[id];
    migrant.action = action;
    migrant.people = static_cast<std::uint8_t>(people);
    return &migrant;
}

}  // namespace

void immigration_drive() {
    const int percent = migration_percent();
    const int previous = std::exchange(city.immigration_percent, percent);
    city.immigrants_due = city.emigrants_due = 0;

    // Newcomers stay away from a city with enemies in the land or off its shore, whether soldiers or ships.
    const bool invaded = military.enemy_figures >= kFrighteningInvasion;
    if (city.population >= kLargestCity || (percent > 0 && invaded)) {
        city.immigration_percent = 0;
        return;
    }
    if (percent > 0) {
        if (cool_down(city.immigration_cooldown)) return;
        city.immigrants_due = divide_up(percent * kMigrantsPerDay, 100);
        city.emigration_cooldown = kTurnaroundDays;
    } else if (percent < 0) {
        if (cool_down(city.emigration_cooldown) || city.population < kSmallestShrinkingCity) return;
        city.emigrants_due = divide_up(-percent * kMigrantsPerDay, 100);
        city.immigration_cooldown = kTurnaroundDays;
    }
    if (percent != previous) advise_on_city_needs(true);
}

void immigration_update() {
    houses_list_rebuild();  // a loaded game has none yet
    immigration_drive();
    city.placed_this_pass = city.left_this_pass = city.turned_away_this_pass = 0;
    if (const int coming = gather_group(city.immigrants_due, city.immigrant_remainder)) immigrants_place(coming);
    if (const int leaving = gather_group(city.emigrants_due, city.emigrant_remainder)) emigrants_leave(leaving);
    city.immigrants_due = city.emigrants_due = 0;

    if (city.births_deaths_due) {
        births_and_deaths();
        population_yearly_average();
    }
    labor_force_update();
    announce_milestones();
}

void immigrants_place(int people) {
    for (const int id : listed_houses()) {
        Building& house = buildings[id];
        if (!figures[house.immigrant].is_alive()) house.immigrant = 0;
    }

    int left = people;
    sweep_houses(left, [](const Building& house) { return attracts_first_settlers(house) ? kGroupSize : 0; });
    sweep_houses(left, [](const Building& house) { return house.spare_room >= kRoomyHouse ? kGroupSize : 0; });
    sweep_houses(left, [](const Building& house) { return house.spare_room; });

    const int sent = people - left;
    city.placed_this_pass += sent;
    city.immigrants_this_month += sent;
    if (sent == 0) city.turned_away_this_pass += people;
}

void emigrants_leave(int people) {
    if (god_sanctuary_active(GOD_APHRODITE)) return;
    int left = people;
    // The poorest leave first.
    for (int type = BUILD_HOUSE1; type <= BUILD_ELITE_HOUSE4; ++type) {
        for (const int id : listed_houses()) {
            const int group = std::min({int{buildings[id].pop}, kGroupSize, left});
            if (buildings[id].type != type || group <= 0) continue;
            emigrant_leave_house(id, group);
            left -= group;
        }
    }
    city.left_this_pass += people - left;
}

void send_immigrant(int house_id, int people) {
    const TilePos entry = scenario.entry_point.pos();
    Figure* immigrant = create_migrant(FIG_IMMIGRANT, entry, ImmigrantAction::Waiting, people);
    if (!immigrant) return;
    Building& house = buildings[house_id];
    house.immigrant = static_cast<std::int16_t>(immigrant->id());
    immigrant->immigrant_to = static_cast<std::int16_t>(house_id);
    immigrant->action_timer = static_cast<std::int16_t>(kShortestEntryWait + house.random_byte);

    if (const int companion = spawn_follower_effect(entry.x, entry.y, true, 0)) {
        figures[companion].leader = house.immigrant;
    }
}

void emigrant_leave_house(int house_id, int people) {
    Building& house = buildings[house_id];
    population_arrive(-people);
    house.pop = static_cast<std::int16_t>(std::max(house.pop - people, 0));
    if (house.pop == 0 && is_common_house(house.type)) house_reset_to_lot(house_id);
    create_migrant(FIG_EMMIGRANT, house.pos(), EmigrantAction::LeavingHouse, people);
}

void vagrants_from_tile(int x, int y, int people) {
    create_migrant(FIG_VAGRANT, {x, y}, VagrantAction::Resting, people);
    population_emigrant_left(people);
}

}  // namespace orvo
