#include "content/maps/map_kit.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/economy/trade/traders.h"
#include "game/map/disasters/landslide.h"
#include "game/map/editor/paint.h"
#include "game/map/editor/shores.h"
#include "game/map/routes/route_grids.h"
#include "game/map/routes/route_search.h"
#include "game/map/searches/area_queries.h"
#include "game/map/terrain/deep_water.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/heights.h"
#include "game/map/terrain/neighbours.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/myth/gods/god.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"

namespace orvo::maps {

namespace {

constexpr int kEdgeZone = 3;
constexpr int kDeepScrubUnits = 11;
constexpr Point kCityOnWorldMap = {560, 420};

template <class Paint>
void paint(const Region& region, Paint paint_tile) {
    for_each_playable_tile([&](int x, int y, int) {
        if (region.contains(x, y)) paint_tile(x, y);
    });
}

Region terrain(TerrainFlags mask) {
    return Region::where([mask](int x, int y) { return is_playable(x, y) && terrain_has(tile_index(x, y), mask); });
}

// A beach needs its bank bare, and a road or a ramp room to pass.
Region free_ground() {
    return everywhere() - terrain(BLOCKS_BUILDING | TERRAIN_MEADOW) - terrain(TERRAIN_BEACH).grown(2) -
           terrain(TERRAIN_ROAD | TERRAIN_RAMP | TERRAIN_REGROWING).grown(1);
}

// The share of the tiles within `radius` that lie in the region.
double nearness(const Region& region, int x, int y, int radius) {
    const TileRect around = TileRect::around(x, y, radius).clamped();
    int inside = 0;
    for_each_tile(around, [&](int near_x, int near_y, int) { inside += region.contains(near_x, near_y); });
    return static_cast<double>(inside) / (around.width() * around.height());
}

template <class Test>
TilePos nearest(TilePos near, const char* what, Test test) {
    for (int radius = 0; radius < map_width; ++radius) {
        const auto found = find_tile(TileRect::around(near.x, near.y, radius),
                                     [&](int x, int y, int tile) { return is_playable(x, y) && test(x, y, tile); });
        if (found) return *found;
    }
    throw std::runtime_error(std::string("the map has no ") + what);
}

bool is_open_land(int tile) {
    return !terrain_has(tile, BLOCKS_BUILDING_OR_BEACH & ~TERRAIN_ROAD) && !is_beach_bank(tile);
}

// The step along a straight, low cliff.
int step_along_cliff(int tile) {
    for (const int step : {1, kGridSide}) {
        const auto is_straight = [=](int steps) { return can_place_ramp(tile + steps * step); };
        if (is_straight(-1) && is_straight(0) && is_straight(1)) return step;
    }
    return 0;
}

void create_player_city(const MapDescription& map) {
    reset_world_map();
    WorldMapSlot& slot = world_slots[0];
    slot.kind = SLOT_CITY;
    slot.state = kSlotPlaced;
    slot.x = kCityOnWorldMap.x;
    slot.y = kCityOnWorldMap.y;
    WorldCity& home = world_cities[0];
    home.used = 1;
    home.kind = CITY_PLAYER;
    home.shown = 1;
    int entry = 0;
    for (const GoodType good : map.own_goods) {
        home.own_goods[entry] = scenario.own_goods[entry] = static_cast<std::uint8_t>(good);
        home.sells[good] = 1;
        ++entry;
    }
    count_world_map_slots();
}

}  // namespace

void begin_map(const MapDescription& map) {
    editor_active = true;
    random_seed();
    reset_game_state();
    scenario = {};
    create_empty_map(map.size);
    terrain_depth_params_init();
    set_text(scenario.title, map.title);
    set_text(scenario.description, map.description);
    scenario.initial_funds = map.funds;
    scenario.start_year = static_cast<std::int16_t>(map.start_year);
    scenario.games_delay = kNoGames;
    scenario.last_colony = -1;
    scenario.allowed.fill(1);

    event_list_init();
    goal_list = {};
    myth_table_init();
    god_records_construct();
    good_prices = kStartPrices;
    create_player_city(map);
}

void set_friendly_gods(std::initializer_list<God> friends, int sanctuary_limit) {
    int position = kFirstFriendlyPosition;
    for (const God god : friends) {
        myth_table.position_flag[position] = 1;
        myth_set_position(god, position++);
    }
    myth_table.sanctuary_limit = static_cast<std::uint8_t>(sanctuary_limit);
}

void set_hostile_gods(std::initializer_list<God> enemies) {
    for (int position = 0; const God god : enemies) myth_set_position(god, position++);
}

void green_the_land(const Region& lush, const Region& dry) {
    paint(everywhere(), [&](int x, int y) {
        const double green =
            1.3 * noise(x, y, 13, 7) - 0.3 + 0.8 * nearness(lush, x, y, 5) - 0.3 * nearness(dry, x, y, 5);
        add_scrub(x, y, std::min(static_cast<int>(std::lround(green * kDeepScrubUnits)), kDeepScrubUnits));
    });
}

void raise_hill(const Region& top, int steps) {
    const Region rounded = top.rounded();
    height_tools.height_step = steps;
    // Also beyond the playable area, so that a hill runs on out of sight.
    for_each_tile(whole_map(), [&](int x, int y, int) {
        if (!rounded.contains(x, y)) return;
        begin_plateau(x, y);
        steps == 1 ? raise_to_level_1(x, y) : raise_to_level_2(x, y);
    });
    // A pit that is filled in changes the cliffs that were derived before it.
    for (auto before = decltype(grids.height){}; before != grids.height;) {
        before = grids.height;
        recompute_terrain_rect(whole_map());
    }
}

void cut_ramp(TilePos near) {
    const int tile =
        tile_index(nearest(near, "straight cliff", [](int, int, int cliff) { return step_along_cliff(cliff) != 0; }));
    for (const int part : {tile, tile + step_along_cliff(tile)}) toggle_ramp(tile_x(part), tile_y(part));
    recompute_terrain_rect(whole_map());
}

void flood(const Region& water) { paint(water - terrain(TERRAIN_BLOCKED).grown(1), paint_water); }

void lay_beach(const Region& sand) {
    paint(sand - terrain(TERRAIN_WATER) - terrain(TERRAIN_BLOCKED).grown(2), paint_beach);
}

void lay_road(std::initializer_list<TilePos> points) {
    TilePos pos = *points.begin();
    paint_road(pos.x, pos.y);
    for (const TilePos to : points) {
        while (pos != to) {
            pos = pos + (pos.x != to.x ? TilePos{pos.x < to.x ? 1 : -1, 0} : TilePos{0, pos.y < to.y ? 1 : -1});
            if (terrain_has(tile_index(pos), BLOCKS_BUILDING & ~TERRAIN_ROAD))
                throw std::runtime_error("a road runs into an obstacle");
            paint_road(pos.x, pos.y);
        }
    }
}

void plant_trees(const Region& region) { paint(region & free_ground(), paint_trees); }

void sow_meadow(const Region& region) { paint(region & free_ground(), paint_meadow); }

void spread_marsh(const Region& region) { paint((region & free_ground()).shrunk(1).grown(1), paint_marsh); }

void strew_rocks(const Region& region, TerrainFlags kind) {
    paint(region & free_ground(), [kind](int x, int y) { paint_rock(x, y, kind); });
}

void open_quarry(TilePos near) {
    constexpr int kSide = 6;
    const TilePos corner = nearest(near - TilePos{kSide / 2, kSide / 2}, "room for a quarry", [](int x, int y, int) {
        return !rect_has_flags(x, y, kSide, 1, BLOCKS_BUILDING_OR_BEACH & ~TERRAIN_REGROWING);
    });
    paint(box(TileRect::square(corner.x, corner.y, kSide)), [](int x, int y) { paint_regrowing(x, y, false); });
}

void mark_disaster_zone(const Region& region, TerrainFlags zone) {
    if (zone == TERRAIN_LAVA_ZONE) paint(region, [](int x, int y) { paint_lava_zone(x, y, false); });
    if (zone == TERRAIN_FLOOD_ZONE) paint(region, [](int x, int y) { paint_flood_zone(x, y, false); });
    if (zone == TERRAIN_QUAKE_ZONE)
        paint(region - terrain(BLOCKS_BUILDING_OR_BEACH & ~TERRAIN_TREES), paint_quake_zone);
}

void settle_land() {
    fix_all_shores();
    mark_deep_water_rect(whole_map());
    compute_terrain_depth(whole_map());
    recompute_ship_water_grid();
    recompute_land_routes();
}

TilePos open_land_near(TilePos near) {
    return nearest(near, "open land", [](int, int, int tile) { return is_open_land(tile); });
}

TilePos land_edge_near(TilePos near) {
    return nearest(near, "land at its edge",
                   [](int x, int y, int tile) { return is_near_playable_edge(x, y, kEdgeZone) && is_open_land(tile); });
}

TilePos sea_edge_near(TilePos near) {
    return nearest(near, "water at its edge", [](int x, int y, int tile) {
        return is_near_playable_edge(x, y, kEdgeZone) && grids.ship_water[tile] == SHIP_OPEN_WATER;
    });
}

TilePos open_water_near(TilePos near) {
    return nearest(near, "open water", [](int x, int y, int tile) {
        return !is_near_playable_edge(x, y, 2 * kEdgeZone) && grids.ship_water[tile] == SHIP_OPEN_WATER;
    });
}

TilePos shallows_near(TilePos near) {
    return nearest(near, "shallows", [](int x, int y, int tile) {
        return !is_near_playable_edge(x, y, 2 * kEdgeZone) && grids.ship_water[tile] == SHIP_SHORE_WATER;
    });
}

TilePos landing_near(TilePos near) {
    return nearest(near, "landing place", [](int x, int y, int) {
        return is_deep_water_edge(x, y) && !is_near_playable_edge(x, y, 2 * kEdgeZone);
    });
}

TilePos zone_tile_near(TilePos near, TerrainFlags zone) {
    return nearest(near, "such disaster zone", [zone](int, int, int tile) { return terrain_has(tile, zone); });
}

void finish_map(TilePos heart) {
    const TilePos entry = scenario.entry_point.pos();
    for (const TilePos goal : {scenario.exit_point.pos(), heart}) {
        if (!can_reach_tile_17c(entry.x, entry.y, goal.x, goal.y)) throw std::runtime_error("the entry is cut off");
    }
    scan_landslide_sites();
    build_screen_cell_map(view_rotation);
    compute_minimap_extent();
    center_view_on_tile(tile_index(heart));
}

}  // namespace orvo::maps
