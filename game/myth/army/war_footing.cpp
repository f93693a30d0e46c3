#include "game/myth/army/war_footing.h"

#include <algorithm>
#include <vector>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/economy/people/labor.h"
#include "game/figures/ring_search.h"
#include "game/figures/ships/trireme.h"
#include "game/figures/steps.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_orders.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/rally_points.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/screen.h"

namespace orvo {

namespace {

constexpr int kMilitaryLaborRow = 7;
constexpr int kSwitchedOnImage = 11;
constexpr int kSwitchedOffImage = 12;

void redistribute_labor() {
    labor_distribute();
    labor_update_buildings();
}

void put_military_labor_first() {
    LaborRow& army = city.labor_rows[kMilitaryLaborRow];
    if (!city.war_footing) {
        city.saved_military_priority = army.priority;
        for (int row = 0; row < kSharedLaborRows; ++row) city.saved_priorities[row] = city.labor_rows[row].priority;
    }
    if (army.priority == kHighestLaborPriority) return;
    for (int row = 0; row < kSharedLaborRows; ++row) {
        if (city.labor_rows[row].priority == kHighestLaborPriority) --city.labor_rows[row].priority;
    }
    army.priority = kHighestLaborPriority;
    redistribute_labor();
}

// Unless the player has changed the military's priority meanwhile.
void restore_labor_priorities() {
    if (city.labor_rows[kMilitaryLaborRow].priority != kHighestLaborPriority) return;
    for (int row = 0; row < kSharedLaborRows; ++row) {
        const int saved = row == kMilitaryLaborRow ? city.saved_military_priority : city.saved_priorities[row];
        city.labor_rows[row].priority = std::clamp(saved, 0, kHighestLaborPriority);
    }
    redistribute_labor();
}

bool is_ready(const Company& company) { return !company.is_lent() && company.commandable; }

// The best troops first.
std::vector<int> defending_companies() {
    std::vector<int> ids;
    for_each_company(kGuardianCompanies, [&](const Company& company) {
        if (is_ready(company)) ids.push_back(company_id_of(company));
    });
    for (const FigureType type : {FIG_HORSEMAN, FIG_HOPLITE, FIG_RABBLE}) {
        for_each_company(kPlayerCompanies, [&](const Company& company) {
            if (company.soldier_type == type && is_ready(company)) ids.push_back(company_id_of(company));
        });
    }
    ids.resize(std::min<std::size_t>(ids.size(), kMaxSelectedCompanies));
    return ids;
}

// Land invaders are met half way to the palace, a fleet on the beach, even where the map marks no point at sea.
std::optional<TilePos> defence_tile(int point) {
    if (point >= kLandInvasionPoints) {
        if (const std::optional<TilePos> beach = draw_disembark_point()) return find_nearest_free_land_tile(*beach);
    }
    if (!scenario.invasion_points.is_set(point)) return std::nullopt;
    TilePos tile = scenario.invasion_points.at(point);
    if (point < kLandInvasionPoints) {
        if (const RallyPoint rally = rally_points[0][point]; rally.x > 0 || rally.y > 0) tile = {rally.x, rally.y};
    }
    return find_nearest_free_land_tile(tile);
}

void man_warships() {
    for_each_building_of_type(BUILD_WARSHIP_WHARF, [](Building& wharf) {
        wharf.production_flags &= ~kWharfProductionOff;
        const int ship = wharf_trireme(building_id_of(wharf));
        if (ship && trireme_takes_orders(ship)) ship_start_hunting(ship);
    });
}

}  // namespace

void war_footing_begin() {
    const bool by_sea = city.forecast_invasion_point >= kLandInvasionPoints;
    if (by_sea) city.sea_alert = 1;
    city.towers_manned = 1;
    put_military_labor_first();
    city.war_footing = 1;
    // The defenders stay selected until the war is over, so that the player sees who marched out.
    const std::vector<int> defenders = defending_companies();
    for (const int id : defenders) company_selection_add(id);
    if (const std::optional<TilePos> tile = defence_tile(city.forecast_invasion_point)) {
        for (const int id : defenders) {
            if (order_company_out(*tile, id)) company_form_square(id);
        }
    }
    if (by_sea) man_warships();
}

void war_footing_end() {
    city.sea_alert = city.towers_manned = 0;
    city.war_footing = 0;
    restore_labor_priorities();
    // The sanctuaries' guardians stay where the war took them, until the player sends them back.
    for_each_company(kPlayerCompanies, [](Company& company) {
        if (!is_ready(company)) return;
        if (company.in_field) order_company_return(company_id_of(company));
        plant_standard(company, company_fort_tile(company));
    });
    company_selection_clear();
    for_each_building_of_type(BUILD_WARSHIP_WHARF, [](const Building& wharf) {
        const int ship = wharf_trireme(building_id_of(wharf));
        if (ship && trireme_takes_orders(ship)) ship_return_to_dock(ship);
    });
}

int toggle_auto_war_footing() {
    auto_defence = !auto_defence && military.enemy_figures == 0;
    buttons_dirty = true;
    return auto_defence ? kSwitchedOnImage : kSwitchedOffImage;
}

}  // namespace orvo
