#include "game/myth/army/recruits.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/people/housing.h"
#include "game/economy/percent.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/steps.h"
#include "game/map/searches/road_access.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"

namespace orvo {

namespace {

constexpr int kPeoplePerRabble = 6;
constexpr int kPassesWithoutPalace = 4;  // for so long a new city's recruits are still counted
constexpr int kTriremeWeight = 3;

int model_value(const Building& house, HouseModelColumn column) {
    return house_model_value(house.type - BUILD_HOUSE1, column);
}

// Those who have a suit of armour, whether they ride or march.
int armed_men(const Building& house) {
    if (house.type < BUILD_ELITE_HOUSE2 || house.type > BUILD_ELITE_HOUSE4) return 0;
    return std::max(
        std::min<int>({house_recruit_share(house), house.store[SLOT_ARMOUR], model_value(house, HOUSE_MAX_ARMOUR)}), 0);
}

bool supplies_soldier(const Building& house, int soldier_type) {
    if (!house.in_use() || !house.is_house || !house.access || house.pop <= 0) return false;
    const int armour = house.store[SLOT_ARMOUR];
    const int horses = house.store[SLOT_HORSES];
    if (soldier_type == FIG_RABBLE)
        return house.type < BUILD_ELITE_VACANT && model_value(house, HOUSE_RECRUIT_SHARE) != 0;
    if (armour <= 0) return false;
    if (soldier_type == FIG_HORSEMAN) return house.type == BUILD_ELITE_HOUSE4 && horses > 0;
    if (house.type == BUILD_ELITE_HOUSE4) return horses <= 0 || (horses == 1 && armour >= 2);
    return house.type == BUILD_ELITE_HOUSE2 || house.type == BUILD_ELITE_HOUSE3;
}

// The better soldiers keep their companies first.
void limit_companies() {
    int room = kPlayerCompanies.size();
    for (std::int32_t* wanted : {&city.companies_horsemen, &city.companies_hoplites, &city.companies_rabble}) {
        *wanted = std::min(*wanted, room);
        room -= *wanted;
    }
}

bool city_can_muster() {
    if (city.palace_present) return find_palace_tile().has_value();
    return ++city.no_palace_passes <= kPassesWithoutPalace;
}

}  // namespace

int house_recruit_share(const Building& house) {
    return divide_up(model_value(house, HOUSE_RECRUIT_SHARE) * house.pop, 100);
}

int house_horseman_recruits(int id) {
    const Building& house = buildings[id];
    if (house.type != BUILD_ELITE_HOUSE4) return 0;
    return std::max(std::min<int>({armed_men(house), house.store[SLOT_HORSES], model_value(house, HOUSE_MAX_HORSES)}),
                    0);
}

int house_hoplite_recruits(int id) { return armed_men(buildings[id]) - house_horseman_recruits(id); }

void recruits_update() {
    houses_list_rebuild();
    int commoners = 0;
    city.recruits_hoplites = city.recruits_horsemen = 0;
    if (city_can_muster()) {
        for (const int id : listed_houses()) {
            const Building& house = buildings[id];
            if (house.type >= BUILD_HOUSE3 && house.type <= BUILD_HOUSE7) commoners += house_recruit_share(house);
            city.recruits_hoplites += house_hoplite_recruits(id);
            city.recruits_horsemen += house_horseman_recruits(id);
        }
    }
    city.recruits_rabble = divide_up(commoners, kPeoplePerRabble);
    city.companies_rabble = divide_up(city.recruits_rabble, kCompanySize);
    city.companies_hoplites = divide_up(city.recruits_hoplites, kCompanySize);
    city.companies_horsemen = divide_up(city.recruits_horsemen, kCompanySize);
    if (military.player_companies >= kPlayerCompanies.size()) limit_companies();
}

int find_recruit_house(int soldier_figure) {
    const int last = std::min<int>(highest_building_id, kBuildingCount - 1);
    int id = city.recruit_cursor;
    for (int step = 0; step < last; ++step) {
        id = id < 1 || id >= last ? 1 : id + 1;
        if (supplies_soldier(buildings[id], figures[soldier_figure].type)) return city.recruit_cursor = id;
    }
    return std::max<int>(city.palace_id, 0);
}

MilitaryStrength sum_military_strength() {
    int rabble = 0;
    int land = 0;
    for_each_company(kFriendlyCompanies, [&](const Company& company) {
        const int id = company_id_of(company);
        if (kAlliedCompanies.holds(id) || company.is_lent()) return;
        if (kAresGuardians.holds(id) || company.soldier_type == FIG_HORSEMAN) {
            land += 2 * company.member_count;
        } else if (kArtemisGuardians.holds(id) || company.soldier_type == FIG_HOPLITE) {
            land += company.member_count;
        } else {
            rabble += company.member_count;
        }
    });
    int ships = 0;
    for_each_building_of_type(BUILD_WARSHIP_WHARF, [&](const Building& wharf) {
        const int trireme = wharf_trireme(building_id_of(wharf));
        if (trireme && wharf.employees > 0 && figures[trireme].unit_number < 0) ships += kTriremeWeight;
    });
    return {.total = land + ships + rabble / 2, .land = land, .with_ships = land + ships};
}

}  // namespace orvo
