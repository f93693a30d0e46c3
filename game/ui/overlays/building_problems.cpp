#include "game/ui/overlays/building_problems.h"

#include "game/economy/buildings/industry.h"
#include "game/economy/models.h"
#include "game/economy/people/evolution.h"
#include "game/economy/walkers/walker_pass.h"
#include "game/ui/overlays/standard_overlay.h"

namespace orvo {
namespace {

constexpr int kAlarmingRisk = 800;
constexpr int kAlarmingUnrest = 80;
constexpr int kLowOfferingLevel = 5;

constexpr std::uint32_t flag_if(bool condition, Problem problem) { return condition ? std::uint32_t{problem} : 0; }

std::uint32_t house_problems(int id) {
    const Building& house = buildings[id];
    if (!house.in_use()) return 0;
    const std::uint32_t plague = flag_if(house.plague != 0, PROBLEM_PLAGUE);
    if (house.pop <= 0) return plague | PROBLEM_EMPTY;
    return plague | flag_if(house.house_value > kAlarmingUnrest, PROBLEM_UNREST) |
           flag_if(house_evolve_status(id) < 0, PROBLEM_DECLINING);
}

// A wharf needs nothing while it has a trireme on the slip or afloat.
bool wharf_lacks_material(int id) {
    const Building& wharf = buildings[id];
    if (wharf.goods >= kUnitsPerLoad && wharf.second_goods >= kUnitsPerLoad) return false;
    if (wharf.wharf_state == kWharfBuilding) return false;
    return wharf.wharf_state != 0 || !building_walker_alive(id, FIG_TRIREME);
}

bool lacks_material(int id) {
    const Building& building = buildings[id];
    if (building.type == BUILD_WARSHIP_WHARF) return wharf_lacks_material(id);
    const int needed = building.type == BUILD_SCULPTURE_STUDIO ? kBayCapacity : kUnitsPerLoad;
    return building.good != GOOD_NONE && building.goods < needed;
}

std::uint32_t staff_problem(int id) {
    const Building& building = buildings[id];
    const int needed = workers_needed(building);
    if (needed == 0) return 0;
    if (building_product_disabled(id)) return PROBLEM_SHUT_DOWN;
    if (building.access <= 0 || building.employees == 0) return PROBLEM_NO_WORKERS;
    return flag_if(building.employees < needed, PROBLEM_FEW_WORKERS);
}

}  // namespace

void update_building_problems(int building_id) {
    Building& building = buildings[building_id];
    if (!building.is_main_part()) return;
    std::uint32_t problems = flag_if(building.damage > kAlarmingRisk, PROBLEM_DAMAGE) |
                             flag_if(building.fire_risk > kAlarmingRisk, PROBLEM_FIRE_RISK);
    building.carrier_blocked = 0;
    if (building.is_house) {
        problems |= house_problems(building_id);
    } else if (is_large_sanctuary_type(building.type)) {
        problems |= flag_if(building.offering_level < kLowOfferingLevel, PROBLEM_NO_OFFERINGS);
    } else {
        const Figure& agent = figures[building.agent];
        building.carrier_blocked = is_cart_type(agent.type) && agent.cart_byte2 != 0;
        problems |= flag_if(lacks_material(building_id), PROBLEM_NO_MATERIAL) | staff_problem(building_id);
    }
    building.problem_flags = problems;
}

}  // namespace orvo
