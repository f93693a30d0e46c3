#include "tests/myth/myth_test.h"

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/type_info.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/map/construction/placement.h"
#include "game/map/construction/tool.h"
#include "game/map/construction/undo.h"
#include "game/map/grids.h"
#include "game/map/routes/route_grids.h"
#include "game/myth/monuments/part_model.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"

namespace orvo {
namespace {

constexpr int kMonumentLeft = 44;
constexpr int kEndlessWorkforce = 10000;

void use_tool(int type, TilePos from, TilePos to, int sub_kind) {
    construction = {};
    construction.build_type = type;
    construction.sub_kind = sub_kind;
    construction.footprint_size = placement_side(type);
    construction.cursor_x = to.x;
    construction.cursor_y = to.y;
    construction.cursor_tile = tile_index(to);
    begin_undo_capture();
    build_drag_structure(from.x, from.y, to.x, to.y, type);
    construction = {};
}

}  // namespace

void MythTest::SetUp() {
    CityTest::SetUp();
    freeze_flag = true;
    myth_table.sanctuary_limit = kMaxSanctuaries;
    build_road({10, kStreet}, {kMapSide - 10, kStreet});
}

void MythTest::build_road(TilePos from, TilePos to) { use_tool(BUILD_ROAD, from, to, 0); }

int MythTest::build(BuildingType type, TilePos corner, int sub_kind) {
    use_tool(type, corner, corner, sub_kind);
    const int id = grids.building_id[tile_index(corner)];
    EXPECT_NE(id, 0) << building_type_name(type);
    return id;
}

int MythTest::build_inhabited_house(int x, int people) {
    const int id = build_on_street(BUILD_HOUSE1, x);
    buildings_sweep_states();
    house_set_type(id, BUILD_HOUSE4);
    buildings[id].pop = people;
    city.population += people;
    return id;
}

int MythTest::place_monument(int type, int rotation) {
    const TileRect shape = monument_bounds_at(type, kStreet, kStreet, rotation);
    const TilePos origin{kStreet + kMonumentLeft - shape.x0, kStreet + kStreet - 1 - shape.y1};
    construction.orientation = rotation;
    EXPECT_TRUE(monument_can_place(tile_index(origin), type));
    const int root = building_create(type, origin.x, origin.y, monument_layout_part_count(type));
    monument_create(origin.x, origin.y, root);
    if (type == BUILD_PALACE) {
        city.palace_present = 1;
        city.palace_id = root;
    }
    recompute_land_routes();

    const auto [x0, y0, x1, y1] = monument_bounds(root).grown(1);
    build_road({x0, y1}, {x0, y0});
    build_road({x0, y0}, {x1, y0});
    build_road({x1, y0}, {x1, y1});
    run(2 * kTicksPerDay);
    return root;
}

void MythTest::finish_monument(int root) {
    for_each_monument_part(root, [](const MonumentModel& part) {
        part.set_phase(part.phase_count() - 1);
        monument_refresh_part(part.building(), false);
    });
    recompute_land_routes();
    run(2 * kTicksPerDay);
}

int MythTest::build_sanctuary(int god) {
    myth_set_position(god, kFirstFriendlyPosition);
    const int root = place_monument(god_sanctuary_type(god));
    buildings[root].god_walk_countdown = 16;
    finish_monument(root);
    return root;
}

ScenarioEvent& MythTest::add_event_due_now(EventKind kind, int subtype) {
    ScenarioEvent& event = *add_runtime_event(kind);
    event.subtype = subtype;
    return event;
}

int MythTest::count_figures(FigureType type) {
    return static_cast<int>(std::count_if(figures.begin(), figures.end(), [=](const Figure& figure) {
        return figure.is_alive() && figure.type == type;
    }));
}

void MythTest::run(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        run_ticks(1);
        for_each_building([](Building& building) { building.employees = workers_needed(building); });
        city.workforce = city.employed = kEndlessWorkforce;
    }
}

bool MythTest::run_until(const std::function<bool()>& done, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        if (done()) return true;
        run(1);
    }
    return false;
}

}  // namespace orvo
