#include "game/economy/storage/workshops.h"

#include <algorithm>

#include "game/economy/buildings/industry.h"
#include "game/economy/city.h"
#include "game/economy/storage/bays.h"
#include "game/figures/figure.h"
#include "game/map/grids.h"

namespace orvo {
namespace {

bool is_working_workshop(const Building& building) {
    return is_workshop_type(building.type) && building.employees > 0 &&
           !building_product_disabled(building_id_of(building));
}

}  // namespace

bool is_wharf_armour(const Building& workshop, int good) {
    return workshop.type == BUILD_WARSHIP_WHARF && good == GOOD_ARMOUR;
}

int workshop_input_ceiling(int type) {
    switch (type) {
        case BUILD_MINT:
        case BUILD_WINERY:
        case BUILD_OIL_PRESS:
        case BUILD_PODIUM:
        case BUILD_ARMORY:
        case BUILD_WARSHIP_WHARF: return 300;
        case BUILD_STONECUTTER_WORKHOUSE:
        case BUILD_HORSE_RANCH: return 800;
        case BUILD_FOUNDRY:
        case BUILD_SCULPTURE_STUDIO: return 500;
        case BUILD_TAX_OFFICE: return 100'000;
        default: return 200;
    }
}

bool workshop_accepts_input(int workshop_id, int input_kind) {
    const Building& workshop = buildings[workshop_id];
    const int ceiling = workshop_input_ceiling(workshop.type);
    const auto has_room = [&](int stock, int loads_under_way) {
        return stock + kUnitsPerLoad <= ceiling && stock + kUnitsPerLoad * loads_under_way < ceiling;
    };

    if (is_wharf_armour(workshop, kGoodOfInputKind[input_kind])) {
        return workshop.second_input_kind == input_kind && has_room(workshop.second_goods, workshop.amount_under_way);
    }
    if (input_kind == INPUT_NONE || workshop.sub_type != input_kind) return false;
    if (workshop.type != BUILD_HORSE_RANCH) return has_room(workshop.goods, workshop.deliveries_under_way);
    const int coming = workshop.deliveries_under_way > 0 ? std::max<int>(workshop.amount_under_way, 0) : 0;
    return workshop.goods + coming < ceiling;
}

bool workshop_needs_good(int good, int road_network, int excluded_id) {
    bool needed = false;
    for_each_building([&](const Building& workshop) {
        const int id = building_id_of(workshop);
        if (workshop.entry_distance <= 0 || workshop.roadnet != road_network || id == excluded_id) return;
        needed |= is_working_workshop(workshop) && workshop_accepts_input(id, input_kind_of_good(good));
    });
    return needed;
}

int special_delivery(int workshop_id, int amount, int good) {
    Building& workshop = buildings[workshop_id];
    const bool armour = is_wharf_armour(workshop, good);
    const int kind_taken = armour ? workshop.second_input_kind : workshop.sub_type;
    if (!is_workshop_type(workshop.type) || kind_taken != input_kind_of_good(good)) return 0;

    std::int16_t& stock = armour ? workshop.second_goods : workshop.goods;
    const int taken = std::max(std::min(amount, workshop_input_ceiling(workshop.type) - stock), 0);
    stock = static_cast<std::int16_t>(stock + taken);
    return taken;
}

void book_delivery(Building& receiver, int good, int amount) {
    if (is_wharf_armour(receiver, good)) {
        ++receiver.amount_under_way;
        return;
    }
    ++receiver.deliveries_under_way;
    if (receiver.type == BUILD_HORSE_RANCH || receiver.type == BUILD_GRANARY) {
        receiver.amount_under_way = static_cast<std::int16_t>(receiver.amount_under_way + amount);
    }
}

int storage_delivery_to_workshop(int storage_id) {
    const Building& storage = buildings[storage_id];
    if (storage_staffing(storage) == 0) return -1;
    const int network = grids.road_network[tile_index(storage.road_tile())];
    const Bays bays(storage);

    for (int id = 1; id <= highest_building_id && id < kBuildingCount; ++id) {
        const Building& workshop = buildings[id];
        if (workshop.state == BuildingState::Free || !is_working_workshop(workshop) || workshop.roadnet != network)
            continue;
        for (const Building* bay : bays) {
            if (bay_is_empty(*bay) || city.goods_held[bay->sub_type]) continue;
            if (workshop_accepts_input(id, input_kind_of_good(bay->sub_type))) return bay->sub_type;
        }
    }
    return -1;
}

void deliveries_recount() {
    const auto expects_deliveries = [](const Building& building) {
        return building.in_use() && (is_workshop_type(building.type) || building.type == BUILD_GRANARY);
    };
    for (Building& building : buildings) {
        if (expects_deliveries(building)) building.deliveries_under_way = building.amount_under_way = 0;
    }
    for (const Figure& carrier : all_figures()) {
        if (carrier.is_free() || carrier.amount <= 0) continue;
        Building& receiver = buildings[carrier.destination_building];
        if (expects_deliveries(receiver)) book_delivery(receiver, carrier.kind, carrier.amount);
    }
}

}  // namespace orvo
