#pragma once

#include "game/economy/agora/agora.h"
#include "game/economy/agora/placement.h"
#include "game/economy/buildings/access.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/road_networks.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/economy/people/population.h"
#include "game/economy/storage/food.h"
#include "game/economy/storage/goods_lists.h"
#include "game/economy/storage/storage.h"
#include "game/figures/figure.h"
#include "game/map/construction/building_setup.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/road_images.h"
#include "game/scenario/scenario_settings.h"
#include "tests/support/city_test.h"

namespace orvo {

// A flat city with one street from the entry to the exit, on which buildings are put ready for work.
class EconomyTest : public CityTest {
protected:
    static constexpr int kStreet = kMapSide / 2;  // its y
    static constexpr int kBelowStreet = kStreet + 1;

    void SetUp() override {
        CityTest::SetUp();
        for (int x = scenario.entry_point.x; x <= scenario.exit_point.x; ++x) set_road_tile(x, kStreet, true);
        city.good_was_listed.fill(1);
        build_city_goods_lists();
        connect();
    }

    // Runs the daily passes by which buildings find their roads.
    static void connect() {
        buildings_sweep_states();
        recompute_land_routes();
        road_networks_update();
        buildings_update_entry_connection();
        buildings_update_access();
        stock_totals_recount();
        food_totals_recount();
    }

    // Fully staffed and connected.
    static Building& place(BuildingType type, int x, int y = kBelowStreet) {
        const int id = building_create(type, x, y);
        Building& building = buildings[id];
        set_building_footprint_images(type, id, x, y, building.size, true, false);
        building.employees = static_cast<std::int16_t>(workers_needed(building));
        connect();
        return building;
    }

    static Building& place_house(int x, BuildingType type, int people, int y = kBelowStreet) {
        Building& house = place(BUILD_HOUSE1, x, y);
        house_set_type(id(house), type);
        house.pop = static_cast<std::int16_t>(people);
        population_add(people);
        return house;
    }

    // A small agora on the street, with a staffed stall of each of these kinds.
    static Building& place_agora(int x, std::initializer_list<BuildingType> stalls) {
        Building& agora = place(BUILD_AGORA_SMALL, x, kStreet);
        int slot = agora.next_part;
        for (const BuildingType type : stalls) {
            agora_convert_part(type, buildings[slot].x, buildings[slot].y, true);
            buildings[slot].employees = static_cast<std::int16_t>(workers_needed(buildings[slot]));
            slot = buildings[slot].next_part;
        }
        connect();
        return agora;
    }

    static int id(const Building& building) { return building_id_of(building); }

    static std::vector<Figure*> figures_of(FigureType type) {
        std::vector<Figure*> found;
        for (Figure& figure : all_figures()) {
            if (figure.is_alive() && figure.type == type) found.push_back(&figure);
        }
        return found;
    }
};

}  // namespace orvo
