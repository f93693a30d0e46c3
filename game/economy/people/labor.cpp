#include "game/economy/people/labor.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "game/economy/buildings/industry.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/finance.h"
#include "game/economy/models.h"
#include "game/economy/notices.h"
#include "game/economy/percent.h"
#include "game/map/grids.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

// The percent of the common people who work is the sum of a term for the difficulty, the wage and the health.
constexpr Slots<int, kDifficultyCount> kWorkingShare{{50, 45, 40, 37, 35}};
constexpr Slots<int, 6> kWageShare{{-10, -6, -3, 0, 3, 5}};
constexpr int kHealthSteps[] = {20, 35, 65, 80};
constexpr int kWorstHealthShare = -2;

constexpr int kWorkersPerSoldier = 6;
constexpr int kPassesWithoutPalace = 3;  // after which towers are manned without one
constexpr int kNoticeableShortage = 10;
constexpr int kNoticeableUnemployment = 10;
constexpr int kShownUnemploymentRise = 5;  // a day
constexpr int kShortageCooldownSlot = 8;
constexpr int kShortageCooldownMonths = 6;

// Each piece of advice is given once, and again only after the trouble has gone.
bool shortage_advice_due = true;
bool unemployment_advice_due = true;

std::span<LaborRow> shared_rows() { return {city.labor_rows.data(), kSharedLaborRows}; }

// Served first within their category.
bool is_essential(int type) {
    return type == BUILD_INFIRMARY || type == BUILD_SUPER_OFFICE || type == BUILD_GUARDPOST || type == BUILD_TOWER ||
           type == BUILD_HORSE_RANCH || type == BUILD_WARSHIP_WHARF;
}

int working_share() {
    const auto health_steps =
        std::count_if(std::begin(kHealthSteps), std::end(kHealthSteps), [](int step) { return city.health >= step; });
    return kWorkingShare[settings.difficulty] + kWageShare[picker_level_index(wage_picker)] + kWorstHealthShare +
           static_cast<int>(health_steps);
}

void take_crew(Building& building) {
    const bool is_tower = building.type == BUILD_TOWER;
    if (!is_tower && building.type != BUILD_WARSHIP_WHARF) return;
    const int id = building_id_of(building);
    const bool manned = !building_product_disabled(id) && (!is_tower || tower_is_commanded(id));
    building.employees = static_cast<std::int16_t>(manned ? std::min(workers_needed(building), city.workforce) : 0);
    city.workforce -= building.employees;
}

LaborCategory category_of(const Building& building) { return building_type_info(building.type).labor_category; }

// The stalls of an agora are hired for one by one; other secondary parts work with their main part.
bool is_staffed_part(const Building& building) { return building.is_main_part() || is_agora_stall_type(building.type); }

bool takes_part_in_sharing(const Building& building) {
    const LaborCategory category = category_of(building);
    return category != LABOR_NONE && category != LABOR_CREWS && is_staffed_part(building);
}

bool wants_workers(const Building& building) {
    const int id = building_id_of(building);
    const LaborCategory category = category_of(building);
    const bool is_producer = category == LABOR_FOOD || category == LABOR_INDUSTRY || category == LABOR_MILITARY;
    if (building.access <= 0 || (is_producer && building_product_disabled(id))) return false;
    return !is_large_sanctuary_type(building.type) || monument_progress(id) >= 100;
}

template <class Visit>
void for_each_row_of_priority(int priority, Visit visit) {
    for (LaborRow& row : shared_rows()) {
        if (row.priority == priority) visit(row);
    }
}

// Goes round the rows, a worker at a time, while `give` finds a place for one.
template <class Give>
void hand_out_singly(int priority, int& workers, Give give) {
    for (int before = workers + 1; workers > 0 && workers < before;) {
        before = workers;
        for_each_row_of_priority(priority, [&](LaborRow& row) {
            if (workers > 0 && give(row)) --workers;
        });
    }
}

void share_within_priority(int priority, int& workers) {
    int essential = 0;
    int ordinary = 0;
    for_each_row_of_priority(priority, [&](const LaborRow& row) {
        essential += row.essential_demand;
        ordinary += row.demand - row.essential_demand;
    });
    const bool essentials_take_all = essential >= workers;
    if (essentials_take_all && priority == 0) return;

    const int essential_percent = essentials_take_all ? percent_share(workers, essential) : 100;
    const int ordinary_percent = essentials_take_all ? 0 : std::min(percent_share(workers - essential, ordinary), 100);
    for_each_row_of_priority(priority, [&](LaborRow& row) {
        row.essential_allocated = apply_percent(row.essential_demand, essential_percent);
        row.allocated = row.essential_allocated + apply_percent(row.demand - row.essential_demand, ordinary_percent);
        workers -= row.allocated;
    });

    // The percentages were rounded down, which leaves a few workers over.
    hand_out_singly(priority, workers, [](LaborRow& row) {
        if (row.essential_allocated >= row.essential_demand) return false;
        ++row.essential_allocated;
        ++row.allocated;
        return true;
    });
    hand_out_singly(priority, workers, [](LaborRow& row) {
        if (row.allocated >= row.demand) return false;
        ++row.allocated;
        return true;
    });
}

// True once each time that the trouble appears.
bool advice_is_due(bool troubled, bool& due) { return std::exchange(due, !troubled) && troubled; }

// The workers of a category's essential or ordinary buildings.
struct WorkerPool {
    int percent = 100;  // of each building's need
    int left = 0;
};

struct CategoryPools {
    WorkerPool essential;
    WorkerPool ordinary;
};

CategoryPools pools_of(const LaborRow& row) {
    if (row.allocated >= row.demand) return {};
    const int ordinary = row.allocated - row.essential_allocated;
    return {{percent_share(row.essential_allocated, row.essential_demand), row.essential_allocated},
            {percent_share(ordinary, row.demand - row.essential_demand), ordinary}};
}

void hire(Building& building, WorkerPool& pool, int workers) {
    building.employees = static_cast<std::int16_t>(building.employees + workers);
    pool.left -= workers;
}

}  // namespace

bool tower_is_commanded(int tower_id) {
    if (!city.palace_present && city.no_palace_passes <= kPassesWithoutPalace) return false;
    const auto network = [](int id) { return grids.road_network[tile_index(buildings[id].road_tile())]; };
    return network(tower_id) == network(city.palace_id);
}

void labor_force_update() {
    int residents = 0;
    for_each_house([&](const Building& house) {
        if (!is_elite_house(house.type)) residents += house.pop;
    });
    recount_companies();
    // Every soldier in the companies, at home or away, is six workers fewer.
    const int soldiers = military.rabble.soldiers + military.hoplites.soldiers + military.horsemen.soldiers;
    city.workforce = std::max(apply_percent(residents, working_share()) - kWorkersPerSoldier * soldiers, 0);
    for_each_building(take_crew);
}

void labor_collect_demand() {
    for (LaborRow& row : city.labor_rows) row = {0, 0, 0, 0, row.priority};
    for_each_building([](Building& building) {
        if (building.type == BUILD_HORSE_CORRAL || !is_staffed_part(building)) return;
        building.labor_category = static_cast<std::uint8_t>(category_of(building));
        if (!takes_part_in_sharing(building) || !wants_workers(building)) return;
        LaborRow& row = city.labor_rows[category_of(building)];
        row.demand += workers_needed(building);
        if (is_essential(building.type)) row.essential_demand += workers_needed(building);
    });
}

void labor_distribute() {
    labor_priorities_reset(false);
    int demand = 0;
    for (const LaborRow& row : shared_rows()) demand += row.demand;
    const bool enough = city.workforce >= demand;
    for (LaborRow& row : shared_rows()) {
        row.allocated = enough ? row.demand : 0;
        row.essential_allocated = enough ? row.essential_demand : 0;
    }
    int workers = enough ? 0 : city.workforce;
    for (int priority = kHighestLaborPriority; priority >= 0 && workers > 0; --priority) {
        share_within_priority(priority, workers);
    }

    city.unfilled_jobs = 0;
    for (const LaborRow& row : shared_rows()) city.unfilled_jobs += row.demand - row.allocated;
    city.employed = std::min(city.workforce, demand);
    city.unemployed = city.workforce - city.employed;
    city.unemployment_percent = percent_share(city.unemployed, city.workforce);

    // Only a shortage day judges the shortage: a day without one leaves the advice as it stood.
    if (!enough && advice_is_due(city.unfilled_jobs >= kNoticeableShortage, shortage_advice_due)) {
        advise_on_placed_building_type(BUILD_NOTHING);
    }
    if (advice_is_due(city.unemployment_percent >= kNoticeableUnemployment, unemployment_advice_due)) {
        advise_on_large_city_a(BUILD_NOTHING);
    }
}

void labor_update_shortage() {
    const bool had_enough = city.unfilled_jobs == 0;
    labor_distribute();
    city.unemployment_shown =
        std::min({city.unemployment_percent, city.unemployment_shown + kShownUnemploymentRise, 100});

    std::int32_t& cooldown = advice_state.cooldowns[kShortageCooldownSlot];
    if (!had_enough || city.unfilled_jobs <= 0 || calendar.year < scenario.start_year || cooldown > 0) return;
    cooldown = kShortageCooldownMonths;
    post_notice(notice_context_with_reason(PHRASE_employees_needed_title));
}

void labor_update_buildings() {
    Slots<CategoryPools, kSharedLaborRows> pools;
    for (int category = 0; category < kSharedLaborRows; ++category)
        pools[category] = pools_of(city.labor_rows[category]);
    const auto pool_for = [&](const Building& building) -> WorkerPool& {
        CategoryPools& category = pools[category_of(building)];
        return is_essential(building.type) ? category.essential : category.ordinary;
    };

    std::vector<Building*> short_of_workers;
    for_each_building([&](Building& building) {
        if (building.burning || !takes_part_in_sharing(building)) return;
        building.employees = 0;
        if (!wants_workers(building)) return;
        const int needed = workers_needed(building);
        WorkerPool& pool = pool_for(building);
        hire(building, pool, std::min(apply_percent(needed, pool.percent), needed));
        if (building.employees < needed) short_of_workers.push_back(&building);
    });
    for (Building* building : short_of_workers) {
        WorkerPool& pool = pool_for(*building);
        hire(*building, pool, std::clamp(pool.left, 0, workers_needed(*building) - building->employees));
    }
}

void labor_priorities_reset(bool force) {
    for (LaborRow& row : shared_rows()) {
        if (force || row.priority > kHighestLaborPriority) row.priority = kDefaultLaborPriority;
    }
}

}  // namespace orvo
