#include <vector>

#include "game/economy/buildings/statistics.h"
#include "game/economy/storage/storage.h"
#include "game/figures/carriers/buyers.h"
#include "game/figures/figure_types.h"
#include "game/map/footprints.h"
#include "game/map/routes/route_search.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/scenario_settings.h"

namespace orvo {
namespace {

using enum RequirementKind;

constexpr int kPalaceRadius = 5;
constexpr int kGoodHousingClass = 141;
constexpr int kAtTheHall = -1;

constexpr HeroRequirement goods(int units, GoodType good) { return {Goods, units, {good}}; }

constexpr HeroRequirement kSomeWine = goods(1600, GOOD_WINE);
constexpr std::array<int, 4> kPerseusPatrons{GOD_ATHENA, GOD_HERMES, GOD_HADES, GOD_ORVO};

// A rating must exceed its amount; everything else must reach it.
constexpr Slots<Slots<HeroRequirement, kHeroRequirements>, HERO_COUNT> kRequirements{{
    // Achilles
    {{goods(3200, GOOD_ARMOUR),
      {Companies, 3, {1, FIG_HOPLITE, 2, FIG_HORSEMAN}},
      {Sanctuary, 1, {GOD_HEPHAISTOS, GOD_ATHENA, GOD_NONE, GOD_NONE}},
      {GoodHousing, 70, {}},
      kSomeWine}},
    // Hercules
    {{{Culture, 59, {kAtTheHall}},
      {Invaded, 0, {}},
      {Culture, 89, {}},
      {Population, 1500, {}},
      goods(3200, GOOD_WINE)}},
    // Jason
    {{{Figures, 3, {FIG_TRIREME}},
      {Companies, 2, {2, FIG_HORSEMAN}},
      goods(6400, GOOD_ANY_FOOD),
      {Figures, 8, {FIG_HORSE}},
      kSomeWine}},
    // Odysseus
    {{{Sentiment, 89, {}}, {Health, 80, {}}, {EliteHouses, 8, {}}, goods(3200, GOOD_OIL), kSomeWine}},
    // Perseus
    {{{Sanctuary, 1, kPerseusPatrons},
      {Sanctuary, 2, kPerseusPatrons},
      {Treasury, 3000, {}},
      goods(1600, GOOD_FLEECE),
      goods(2400, GOOD_SCULPTURE)}},
    // Theseus
    {{{NearPalace, 4, {}}, {Desirability, 60, {}}, {WalledIn, 0, {}}, goods(3200, GOOD_MARBLE), kSomeWine}},
}};

int companies_of(int soldier_type) { return soldier_type ? military.of_type(soldier_type).companies : 0; }

int count_elite_houses() {
    int count = 0;
    for (int type = BUILD_ELITE_HOUSE1; type <= BUILD_ELITE_HOUSE4; ++type) count += type_count[type];
    return count;
}

// No way into the map can be reached from the hall without passing a wall or a gate.
bool is_walled_in(const Building& hall) {
    std::vector<int> ways_in;
    for (const MapPoint point : {scenario.entry_point, scenario.exit_point}) {
        if (point.is_set()) ways_in.push_back(tile_index(point.pos()));
    }
    for (int i = 0; i < kLandInvasionPoints; ++i) {
        if (scenario.invasion_points.is_set(i)) ways_in.push_back(tile_index(scenario.invasion_points.at(i)));
    }
    const TilePos door = is_playable(hall.road_x, hall.road_y) ? hall.road_tile() : hall.pos();
    return can_reach_any_walk(door.x, door.y, ways_in) == 0;
}

bool city_meets(int hero, const HeroRequirement& requirement) {
    const int progress = hero_requirement_progress(hero, requirement);
    switch (requirement.kind) {
        case Sanctuary: return progress >= 100;
        case GoodHousing: return progress >= kGoodHousingClass;
        case Culture:
        case Sentiment:
        case Health:
        case Desirability: return progress > requirement.amount;
        case Invaded:
        case NearPalace:
        case WalledIn: return progress != 0;
        default: return progress >= requirement.amount;
    }
}

void take_horses(int count) {
    for_each_building_of_type(BUILD_HORSE_RANCH, [&](const Building& ranch) {
        while (count > 0 && take_horse_from_building(building_id_of(ranch))) --count;
    });
}

}  // namespace

const HeroRequirement& hero_requirement(int hero, int index) { return kRequirements[hero][index]; }

int hero_requirement_god(const HeroRequirement& requirement) {
    int place = 0;
    for (const int god : requirement.parameters) {
        if (myth_find_position(god) >= 0 && ++place == requirement.amount) return god;
    }
    return GOD_NONE;
}

int hero_requirement_progress(int hero, const HeroRequirement& requirement) {
    const int hall_id = hero_hall_building(hero);
    const Building& hall = buildings[hall_id];
    const std::array<int, 4>& parameters = requirement.parameters;
    switch (requirement.kind) {
        case Goods: return city_total_of_good(parameters[0]);
        case Figures: return parameters[0] == FIG_HORSE ? city_total_of_good(GOOD_HORSES) : military.triremes;
        case Companies: return companies_of(parameters[1]) + companies_of(parameters[3]);
        case Sanctuary: {
            const int sanctuary = god_sanctuary_building(hero_requirement_god(requirement));
            return sanctuary ? monument_progress(sanctuary) : 0;
        }
        case GoodHousing: return city.housing_rating_class;
        case Culture: return parameters[0] ? hall.culture : coverage_ratings.philosopher;
        case Invaded: return city.months_without_invasion < kNoInvasionMonths;
        case Population: return city.population;
        case Sentiment: return city.sentiment;
        case Health: return city.health;
        case EliteHouses: return count_elite_houses();
        case Treasury: return city.treasury;
        case NearPalace:
            return city.palace_present && building_type_near_footprint(hall_id, BUILD_PALACE, kPalaceRadius);
        case Desirability: return hall.desirability;
        case WalledIn: return is_walled_in(hall);
    }
    return 0;
}

void check_hero_requirements(int hero) {
    HeroState& state = heroes[hero];
    const bool settled = hero_figure_alive(hero) || state.summoned || state.paid;
    state.all_met = 1;
    for (int i = 0; i < kHeroRequirements; ++i) {
        state.requirement_met[i] = hero_hall_building(hero) && (settled || city_meets(hero, hero_requirement(hero, i)));
        state.all_met &= state.requirement_met[i];
    }
}

bool hero_requirement_met(int hero, RequirementKind kind) {
    check_hero_requirements(hero);
    for (int i = 0; i < kHeroRequirements; ++i) {
        if (hero_requirement(hero, i).kind == kind) return heroes[hero].requirement_met[i];
    }
    return false;
}

void pay_hero_requirements(int hero) {
    for (const auto& [kind, amount, parameters] : kRequirements[hero]) {
        if (kind == Goods) {
            city_take_good(parameters[0], amount, TAKE_FROM_GRANARIES | TAKE_SPARE_EXPORTS);
        } else if (kind == Figures && parameters[0] == FIG_HORSE) {
            take_horses(amount);
        } else if (kind == Treasury) {
            city.treasury -= amount;
            city.event_spending += amount;
        }
    }
}

bool building_type_near_footprint(int building, int type, int radius) {
    const Building& centre = buildings[building];
    const TileRect area = TileRect::square(centre.x - radius, centre.y - radius, centre.size + 2 * radius - 1);
    return any_tile(area, [=](int, int, int tile) {
        const int id = grids.building_id[tile];
        return id && buildings[id].in_use() && buildings[get_building_root_part(id)].type == type;
    });
}

}  // namespace orvo
