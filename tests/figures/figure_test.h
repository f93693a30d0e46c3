#pragma once

#include <vector>

#include "game/economy/buildings/access.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/road_networks.h"
#include "game/economy/models.h"
#include "game/figures/figure_table.h"
#include "game/figures/steps.h"
#include "game/map/construction/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/routes/route_grids.h"
#include "game/map/terrain/road_images.h"
#include "tests/support/city_test.h"

namespace orvo {

// A city in which only the figures move, unless a test runs whole ticks.
class FigureTest : public CityTest {
protected:
    static constexpr int kStreet = 56;  // the row through the middle of the map

    static Figure& spawn(FigureType type, TilePos at, ActionByte action = 0) {
        Figure& figure = *spawn_figure(type, at);
        figure.action = action;
        return figure;
    }

    // A walker that the building names as its own, on the building's road.
    static Figure& send_out(Building& home, FigureType type, ActionByte action) {
        Figure& walker = spawn(type, home.road_tile(), action);
        walker.agent_for = building_id_of(home);
        home.agent = walker.id();
        return walker;
    }

    static void lay_road(TilePos from, TilePos to) {
        for_each_tile(TileRect::between(from.x, from.y, to.x, to.y),
                      [](int x, int y, int) { set_road_tile(x, y, true); });
        recompute_land_routes();
    }

    static void lay_street() { lay_road({30, kStreet}, {80, kStreet}); }

    static void place(BuildingType type, TilePos at) {
        construction.build_type = type;
        construction.cursor_tile = tile_index(at);
        construction.cursor_x = at.x;
        construction.cursor_y = at.y;
        begin_undo_capture();
        build_drag_structure(at.x, at.y, at.x, at.y, type);
        construction.build_type = BUILD_NOTHING;
        buildings_sweep_states();
        road_networks_update();
        buildings_update_entry_connection();
        buildings_update_access();
    }

    // A working, fully staffed building on the south side of the street.
    static Building& build(BuildingType type, int x) {
        const int y = kStreet + 1;
        place(type, {x, y});
        Building& building = buildings[grids.building_id[tile_index(x, y)]];
        EXPECT_TRUE(building.in_use()) << "type " << type;
        building.employees = workers_needed(building);
        for_each_part(building_id_of(building), [](Building& part) { part.road_adjacent = 1; });
        return building;
    }

    static void step_figures(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) update_figures();
    }

    // The result is the number of ticks that it took.
    template <class Done>
    static int step_until(Done done, int limit = 5000) {
        int ticks = 0;
        for (; !done() && ticks < limit; ++ticks) update_figures();
        EXPECT_TRUE(done()) << "not within " << limit << " ticks";
        return ticks;
    }

    static int step_until_gone(const Figure& figure) {
        return step_until([&] { return figure.is_free(); });
    }

    static std::vector<Figure*> all_of_type(FigureType type) {
        std::vector<Figure*> found;
        for (Figure& figure : all_figures()) {
            if (!figure.is_free() && figure.type == type) found.push_back(&figure);
        }
        return found;
    }
};

}  // namespace orvo
