#include "game/economy/buildings/industry.h"

#include <algorithm>

#include "game/economy/city.h"
#include "game/economy/farms/farms.h"
#include "game/economy/models.h"
#include "game/economy/storage/goods_lists.h"
#include "game/scenario/world/world_goods.h"

namespace orvo {
namespace {

bool has_input(const Building& building) { return building.sub_type != INPUT_NONE; }

int input_per_product(const Building& building) {
    return building.type == BUILD_SCULPTURE_STUDIO ? load_size(GOOD_SCULPTURE) : kUnitsPerLoad;
}

int progress_per_product(const Building& building) {
    return has_input(building) ? kWorkshopProductProgress : kRawProductProgress;
}

bool produces_through_walkers(int type) {
    return type == BUILD_SHEEP_FARM || type == BUILD_GOAT_FARM || type == BUILD_FISHING_WHARF ||
           type == BUILD_URCHIN_COLLECTOR || type == BUILD_MINT;
}

// A day's work at full staff adds ten points of progress.
constexpr int kStaffingPercentPerProgress = 10;

void add_days_work(Building& building, int limit) {
    building.progress = static_cast<std::int16_t>(
        std::min(building.progress + staffing_percent(building) / kStaffingPercentPerProgress, limit));
}

void work_in_guild(Building& guild) {
    if (guild.employees && (!has_input(guild) || guild.goods)) add_days_work(guild, kWorkshopProductProgress);
}

void work_in_producer(Building& building) {
    const int id = building_id_of(building);
    const bool on_fertile_ground = farm_active(id);
    if (on_fertile_ground) {
        const bool tended = building.shows > 0 && !building_product_disabled(id);
        building.employees = static_cast<std::int16_t>(tended ? workers_needed(building) : 0);
    }
    if (building.access <= 0 && !on_fertile_ground) return;
    if (building.employees <= 0 || produces_through_walkers(building.type) || industry_lacks_input(id)) return;

    if (building.pause_days > 0) {
        --building.pause_days;
        return;
    }
    if (building.farm_timer > 0) --building.farm_timer;
    if (!farm_grow(id)) add_days_work(building, progress_per_product(building));
}

bool is_stopped(int good) { return city.production_off[good] != 0; }

bool orchard_has_fruit_to_grow() {
    const bool grapes = !is_stopped(GOOD_GRAPES) && (is_good_obtainable(GOOD_GRAPES) || good_from_god(GOOD_GRAPES));
    const bool olives = !is_stopped(GOOD_OLIVES) && (is_good_obtainable(GOOD_OLIVES) || good_from_god(GOOD_OLIVES));
    return grapes || olives;
}

}  // namespace

void buildings_update_industry() {
    farm_month_check();
    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        Building& building = buildings[id];
        if (!building.in_use() || building.good == GOOD_NONE) {
            if (building.type == BUILD_CONSTRUCTION_GUILD) work_in_guild(building);
        } else if (is_orchard_tree_type(building.type)) {
            farm_grow(id);
        } else {
            work_in_producer(building);
        }
    }
}

bool industry_lacks_input(int id) {
    const Building& building = buildings[id];
    return has_input(building) && building.goods < input_per_product(building);
}

bool industry_product_ready(int id) { return buildings[id].progress >= progress_per_product(buildings[id]); }

void industry_take_product(int id) {
    Building& building = buildings[id];
    building.progress = 0;
    if (has_input(building)) {
        building.goods = static_cast<std::int16_t>(std::max(building.goods - input_per_product(building), 0));
    }
}

bool building_product_disabled(int id) {
    const Building& building = buildings[id];
    switch (building.type) {
        case BUILD_ORCHARD: return !orchard_has_fruit_to_grow();
        case BUILD_MINT: return is_stopped(GOOD_MINT_PRODUCT);
        case BUILD_TOWER: return !city.towers_manned;
        case BUILD_WARSHIP_WHARF: return (building.production_flags & kWharfProductionOff) != 0;
        default: return is_stopped(building.good);
    }
}

}  // namespace orvo
