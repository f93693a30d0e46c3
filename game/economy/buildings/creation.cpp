#include <algorithm>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/models.h"
#include "game/economy/storage/storage.h"
#include "game/map/construction/building_setup.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/searches/water_tiles.h"
#include "game/myth/army/rally_points.h"
#include "game/myth/monuments/monument.h"
#include "game/scenario/messages/advice.h"

namespace orvo {
namespace {

constexpr int kNewCondition = 50;
constexpr int kNewWharfCounter = 7;

struct Production {
    BuildingType type;
    GoodType good;
    InputKind input = INPUT_NONE;
};

constexpr Production kProductions[] = {
    {BUILD_WHEAT_FARM, GOOD_WHEAT},
    {BUILD_ONION_FARM, GOOD_ONIONS},
    {BUILD_CARROT_FARM, GOOD_CARROTS},
    {BUILD_GRAPEVINE, GOOD_GRAPES},
    {BUILD_OLIVE_TREE, GOOD_OLIVES},
    {BUILD_SHEEP_FARM, GOOD_FLEECE},
    {BUILD_GOAT_FARM, GOOD_GOAT_PRODUCE},
    {BUILD_FISHING_WHARF, GOOD_FISH},
    {BUILD_URCHIN_COLLECTOR, GOOD_URCHIN},
    {BUILD_HUNTING_LODGE, GOOD_GAME},
    {BUILD_STONECUTTER_WORKHOUSE, GOOD_MARBLE},
    {BUILD_FOUNDRY, GOOD_FOUNDRY_METAL},
    {BUILD_TIMBER_MILL, GOOD_TIMBER},
    {BUILD_WINERY, GOOD_WINE, INPUT_GRAPES},
    {BUILD_OIL_PRESS, GOOD_OIL, INPUT_OLIVES},
    {BUILD_SCULPTURE_STUDIO, GOOD_SCULPTURE, INPUT_METAL},
    {BUILD_HORSE_RANCH, GOOD_HORSES, INPUT_WHEAT},
    {BUILD_ARMORY, GOOD_ARMOUR, INPUT_METAL},
    {BUILD_WARSHIP_WHARF, GOOD_NONE, INPUT_TIMBER},
};

bool is_claimable(int id) {
    return id > 0 && id < kBuildingCount && buildings[id].state == BuildingState::Free && !is_building_in_undo(id);
}

int find_free_run(int length) {
    for (int id = 1, run = 0; id < kBuildingCount; ++id) {
        run = is_claimable(id) ? run + 1 : 0;
        if (run >= length) return id - length + 1;
    }
    return 0;
}

void set_up_house(Building& house) {
    house.sub_type = static_cast<std::int16_t>(house_level_of_type(house.type));
    if (is_common_house(house.type)) house.house_value = house_model_value(house.sub_type, HOUSE_VALUE_FLOOR);
    house.plague_counters.fill(0);
}

void set_up_production(Building& building) {
    for (const Production& production : kProductions) {
        if (production.type != building.type) continue;
        building.good = static_cast<std::uint8_t>(production.good);
        building.sub_type = production.input;
    }
}

void set_up_by_type(Building& building) {
    const auto chosen_kind = static_cast<std::int16_t>(construction.sub_kind);
    const auto chosen_orientation = static_cast<std::uint8_t>(construction.orientation);
    switch (building.type) {
        case BUILD_GATEHOUSE: building.orientation = chosen_orientation; break;
        case BUILD_COMMEMORATIVE:
            building.sub_type = chosen_kind;
            if (chosen_kind >= kFirstPavedStatue && chosen_kind <= kLastStatue) {
                building.orientation = chosen_orientation;
            }
            break;
        case BUILD_DOCK:
        case BUILD_DOCK_HOUSE:
        case BUILD_TRADING_POST: building.sub_type = chosen_kind; break;
        case BUILD_GRANARY:
            building.stock[kGranaryFreeSpaceSlot] = static_cast<std::int16_t>(storage_capacity(BUILD_GRANARY));
            break;
        case BUILD_HORSE_RANCH:
            building.stock.fill(0);
            building.stocked_goods_count = 0;
            break;
        case BUILD_WARSHIP_WHARF:
            building.wharf_counter = kNewWharfCounter;
            building.second_input_kind = INPUT_ARMOUR;
            break;
        case BUILD_STADIUM:
        case BUILD_PODIUM:
        case BUILD_THEATRE:
            building.show_days = building.second_countdown = building.third_countdown = 0;
            building.show_frame = building.show_variant = 0;
            building.show_counters.fill(0);
            break;
        default: break;
    }
}

void set_up_place(Building& building, int x, int y) {
    building.x = static_cast<std::int16_t>(x);
    building.y = static_cast<std::int16_t>(y);
    building.tile_index = tile_index(x, y);
    building.random_byte = grids.random_byte[building.tile_index] & 0x7F;
    building.random_bits = building.random_byte & 0x6;  // one of the four straight directions
    building.waterside = footprint_ring_touches_water(x, y, building.size);
}

}  // namespace

void building_start_as(int id, int type, int x, int y) {
    const BuildingTypeInfo& info = building_type_info(type);
    Building& building = buildings[id];
    building.state = BuildingState::Created;
    building.owner = kPlayerOwner;
    building.type = static_cast<BuildingType>(type);
    building.size = static_cast<std::uint8_t>(info.size);
    building.type_flag = info.flag;
    building.serial = static_cast<std::int16_t>(building_serial_counter++);
    building.unfinished_monument = is_monument_type(type) && type != BUILD_PALACE;
    building.condition = kNewCondition;
    building.is_house = is_house_type(type);
    building.sub_type = building.entry_distance = building.wharf_counter = 0;
    building.desirability_mark = building.good = building.figures_out = 0;
    building.house_value = 0;

    if (building.is_house) set_up_house(building);
    set_up_production(building);
    set_up_by_type(building);
    set_up_place(building, x, y);
    highest_building_id = std::max(highest_building_id, id);
    if (is_elite_house(type)) stock_new_elite_house(id);
}

int building_create(int type, int x, int y, int count, int wanted_id) {
    rally_points_stale = true;
    const int id = wanted_id ? wanted_id : find_free_run(std::max(count, 1));
    if (!is_claimable(id)) {
        show_popup_message(ADVICE_BUILDING_LIMIT);
        return 0;
    }
    building_start_as(id, type, x, y);
    return id;
}

}  // namespace orvo
