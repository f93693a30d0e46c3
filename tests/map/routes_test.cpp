#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/models.h"
#include "game/figures/routes.h"
#include "game/figures/tile_chains.h"
#include "game/map/routes/breadth_first.h"
#include "game/map/routes/road_laying.h"
#include "game/map/routes/route_search.h"
#include "game/map/routes/route_trace.h"
#include "game/map/searches/coverage.h"
#include "game/map/searches/resources.h"
#include "game/map/searches/road_access.h"
#include "game/map/searches/water_tiles.h"
#include "game/map/terrain/regrowth.h"
#include "tests/map/map_test.h"

namespace orvo {
namespace {

using Routes = MapTest;
using Distances = std::vector<int>;

// The plainest search that could be: a fresh grid, and a list that is scanned for the next tile.
Distances reference_search(int start, int target, const std::function<int(int)>& cost_to_enter) {
    Distances distances(kGridCells, 0);
    distances[start] = 1;
    for (std::deque<int> queue{start}; !queue.empty(); queue.pop_front()) {
        std::iter_swap(queue.begin(), std::min_element(queue.begin(), queue.end(),
                                                       [&](int a, int b) { return distances[a] < distances[b]; }));
        const int tile = queue.front();
        if (tile == target) break;
        for (const int next : {tile - kGridSide, tile + 1, tile + kGridSide, tile - 1}) {
            if (distances[next] != 0 || cost_to_enter(next) == 0) continue;
            distances[next] = distances[tile] + cost_to_enter(next);
            queue.push_back(next);
        }
    }
    return distances;
}

bool search_left(const Distances& expected) {
    return std::equal(expected.begin(), expected.end(), grids.route_distance.begin());
}

void scatter_terrain(std::mt19937& random) {
    constexpr TerrainFlags kKinds[] = {0,
                                       0,
                                       0,
                                       TERRAIN_ROAD,
                                       TERRAIN_ROAD,
                                       TERRAIN_ROAD,
                                       TERRAIN_MEADOW,
                                       TERRAIN_MEADOW,
                                       TERRAIN_TREES,
                                       TERRAIN_ROCK,
                                       TERRAIN_WATER,
                                       TERRAIN_WALL,
                                       TERRAIN_RAMP | TERRAIN_ROAD,
                                       TERRAIN_MONUMENT_GROUND};
    for_each_playable_tile([&](int, int, int tile) { grids.terrain[tile] = kKinds[random() % std::size(kKinds)]; });
    recompute_land_routes();
}

TEST_F(Routes, EverySearchAgreesWithAPlainOneOnRandomMaps) {
    struct Search {
        bool (*run)(int, int, int, int);
        std::function<int(int)> cost_to_enter;
    };
    const auto classes = [](int mask) {
        return [mask](int tile) { return (grids.movement_classes[tile] & mask) != 0; };
    };
    const Search searches[] = {
        {can_reach_tile_0c, classes(0x0c)},
        {can_reach_tile_10c, classes(0x10c)},
        {can_reach_tile_11c, classes(0x11c)},
        {can_reach_tile_11d, classes(0x11d)},
        {can_reach_tile_12c, classes(0x12c)},
        {can_reach_tile_13c, classes(0x13c)},
        {can_reach_tile_15c, classes(0x15c)},
        {can_reach_tile_17c, classes(0x17c)},
        {can_reach_tile_19c, classes(0x19c)},
        {can_reach_tile_meadow, [](int tile) { return grids.terrain[tile] == TERRAIN_MEADOW; }},
        {can_reach_tile_over_land, [](int tile) { return grids.passability[tile] < 128; }},
        {[](int x1, int y1, int x2, int y2) { return can_walk_to_tile_opts(x1, y1, x2, y2, true, false); },
         [](int tile) { return grids.passability[tile] != PASS_BLOCKED; }},
        {[](int x1, int y1, int x2, int y2) { return can_walk_to_tile(x1, y1, x2, y2, kNoSearchLimit); },
         [](int tile) { return grids.passability[tile] >= 128         ? 0
                               : grids.passability[tile] == PASS_WALL ? 41
                                                                      : 1; }},
    };
    std::mt19937 random(1);
    const auto somewhere = [&] {
        return TilePos{36 + static_cast<int>(random() % 40), 36 + static_cast<int>(random() % 40)};
    };
    for (int map = 0; map < 12; ++map) {
        scatter_terrain(random);
        for (const Search& search : searches) {
            const TilePos from = somewhere();
            const TilePos to = map % 3 == 0 ? TilePos{kNoTarget, kNoTarget} : somewhere();
            const Distances expected = reference_search(tile_index(from), tile_index(to), search.cost_to_enter);
            ASSERT_EQ(search.run(from.x, from.y, to.x, to.y), expected[tile_index(to)] != 0);
            ASSERT_TRUE(search_left(expected)) << "search " << &search - searches << " on map " << map;
        }
    }
}

TEST_F(Routes, ATracedRouteLeadsFromTheStartToTheTargetOverOpenTiles) {
    std::mt19937 random(2);
    int routes = 0;
    for (int map = 0; map < 20; ++map) {
        scatter_terrain(random);
        if (!can_reach_tile_17c(40, 40, 70, 65)) continue;
        ++routes;
        const int shortest = grids.route_distance[tile_index(70, 65)] - 1;
        for (const int directions : {4, 8}) {
            const int steps = trace_route_steps(directions, 1, 40, 40, 70, 65);
            EXPECT_TRUE(directions == 4 ? steps == shortest : steps < shortest) << steps;
            int tile = tile_index(40, 40);
            for (int i = 0; i < steps; ++i) {
                tile += direction_offsets[route_store.route_steps[1][i]];
                ASSERT_NE(grids.movement_classes[tile], MOVE_IMPASSABLE);
            }
            EXPECT_EQ(tile, tile_index(70, 65));
        }
    }
    EXPECT_GT(routes, 5);
}

TEST_F(Routes, ARouteHasAtMost499Steps) {
    std::vector<TilePos> winding;
    for (int y = 36; y < 76; y += 2) {
        const bool eastward = y % 4 == 0;
        for (int i = 0; i < 40; ++i) winding.push_back({eastward ? 36 + i : 75 - i, y});
        winding.push_back({eastward ? 75 : 36, y + 1});
    }
    for (const TilePos pos : winding) grids.terrain[tile_index(pos)] = TERRAIN_ROAD;
    recompute_land_routes();
    flood_roads_from(36, 36);
    EXPECT_EQ(trace_route_steps(4, 1, 36, 36, winding[499].x, winding[499].y), 499);
    EXPECT_EQ(trace_route_steps(4, 1, 36, 36, winding[500].x, winding[500].y), 0);
    EXPECT_EQ(trace_route_steps(4, 1, 36, 36, 36, 36), 0);
}

// The road flood marks a bank it refused with -1. A trace-back passes over such marks: were -1 nearer than the start's
// 1, the trace would turn aside onto the mark and leave the line of distances that leads home.
TEST_F(Routes, EveryTraceBackPassesOverTheFloodsRefusedMarks) {
    constexpr int kRefused = -1;
    static constexpr TilePos kStart{40, 40};
    constexpr int kLength = 4;
    static constexpr TilePos kTarget{kStart.x + kLength - 1, kStart.y};
    const auto lay_line = [] {
        std::fill(grids.route_distance.begin(), grids.route_distance.end(), 0);
        for (int i = 0; i < kLength; ++i) {
            const int tile = tile_index(kStart.x + i, kStart.y);
            for (const int offset : direction_offsets) {
                if (grids.route_distance[tile + offset] == 0) grids.route_distance[tile + offset] = kRefused;
            }
        }
        for (int i = 0; i < kLength; ++i) grids.route_distance[tile_index(kStart.x + i, kStart.y)] = i + 1;
        route_queue.has_strays = true;  // so that the next search clears the whole grid
    };
    const std::pair<const char*, std::function<int()>> traces[] = {
        {"4-way", [&] { return trace_route_steps(4, 1, kStart.x, kStart.y, kTarget.x, kTarget.y); }},
        {"8-way", [&] { return trace_route_steps(8, 1, kStart.x, kStart.y, kTarget.x, kTarget.y); }},
        {"straight", [&] { return trace_route_steps_len(1, kStart.x, kStart.y, kTarget.x, kTarget.y, 1); }},
        {"random", [&] { return trace_route_steps_random(1, kStart.x, kStart.y, kTarget.x, kTarget.y, false); }},
    };
    for (const auto& [name, trace] : traces) {
        lay_line();
        ASSERT_EQ(trace(), kLength - 1) << name;
        int tile = tile_index(kStart);
        for (int i = 0; i < kLength - 1; ++i) {
            tile += direction_offsets[route_store.route_steps[1][i]];
            EXPECT_EQ(grids.route_distance[tile], i + 2) << name << " step " << i;
        }
    }
}

TEST_F(Routes, ListSearchesNameTheNearestOrTheCheapest) {
    put({40, 50, 70, 50}, TERRAIN_ROAD);
    recompute_land_routes();
    const int near = tile_index(42, 50);
    const int far = tile_index(50, 50);
    const int off_road = tile_index(41, 52);
    EXPECT_EQ(can_reach_any_10c(40, 50, std::vector{far, near, off_road, near}), 4);
    EXPECT_EQ(can_reach_any_10c(40, 50, std::vector{off_road, -7}), 0);
    EXPECT_EQ(find_nearest_reachable_10c(40, 50, std::vector{near, far}, std::vector{20, 0}), 2);
    EXPECT_EQ(find_nearest_reachable_10c(40, 50, std::vector{near, far, off_road}, std::vector{5, 1, 0}), 1);
}

// Replayed or searched, a remembered flood leaves what a fresh one would, and counts as a search; a changed map is
// searched again, as is another start or another set of classes.
TEST_F(Routes, ARememberedFloodLeavesWhatAFreshOneWould) {
    struct Flood {
        MovementClasses classes;
        TilePos from;
    };
    const auto fresh = [](const Flood& flood) {
        can_reach_tile(flood.classes, flood.from.x, flood.from.y, kNoTarget, kNoTarget);
        return Distances(grids.route_distance.begin(), grids.route_distance.end());
    };
    const Flood floods[] = {
        {OVER_LAND | MOVE_SLOPE, {40, 40}}, {OVER_LAND | MOVE_SLOPE, {60, 50}}, {OVER_ROADS, {40, 40}}};
    std::mt19937 random(2);
    for (int map = 0; map < 3; ++map) {
        scatter_terrain(random);
        for (int round = 0; round < 2; ++round) {
            for (const Flood& flood : floods) {
                const Distances expected = fresh(flood);
                can_reach_tile_0c(70, 70, kNoTarget, kNoTarget);  // some other search between
                const std::int32_t searches = routing_count;
                flood_remembered(flood.classes, flood.from.x, flood.from.y);
                EXPECT_EQ(routing_count, searches + 1);
                ASSERT_TRUE(search_left(expected)) << "map " << map << " round " << round;
            }
        }
    }
}

// The open-ground flood spreads as a search over open ground alone would, but it is not counted, and it never fails.
TEST_F(Routes, TheOpenGroundFloodIsUncountedAndAlwaysSucceeds) {
    std::mt19937 random(3);
    scatter_terrain(random);
    can_reach_tile(MOVE_OPEN, 40, 40, kNoTarget, kNoTarget);
    const Distances expected(grids.route_distance.begin(), grids.route_distance.end());
    can_reach_tile_0c(70, 70, kNoTarget, kNoTarget);
    const std::int32_t searches = routing_count;
    EXPECT_TRUE(flood_open_ground(40, 40));
    EXPECT_EQ(routing_count, searches);
    EXPECT_TRUE(search_left(expected));
}

TEST_F(Routes, TheWeightedSearchStopsAtItsLimit) {
    EXPECT_FALSE(can_walk_to_tile(50, 50, -1, -1, 5));
    EXPECT_EQ(std::count(grids.route_distance.begin(), grids.route_distance.end(), 0), kGridCells - 13);
}

TEST_F(Routes, TheLargestMapIsSearchedAndRaisedWithoutLeavingTheGrid) {
    set_map_size(kMaxMapSide, kMaxMapSide);
    clear_map_grids();
    for_each_tile(TileRect::square(109, 0, 8), [](int, int, int tile) { grids.height[tile] = kMaxHeight; });
    settle();
    EXPECT_FALSE(can_reach_tile_17c(0, 112, kNoTarget, kNoTarget));
    EXPECT_EQ(grids.route_distance[tile_index(225, 112)], 226);
    EXPECT_FALSE(can_reach_tile_over_land(kNoTarget, kNoTarget, 100, 100));
}

TEST_F(Routes, AWallBetweenEntryAndExitIsBreachedWhereItIsMetFirst) {
    put({60, 0, 60, 111}, TERRAIN_WALL);
    recompute_land_routes();
    const int walls = count_tiles(TERRAIN_WALL);
    EXPECT_FALSE(can_reach_tile_17c_walls(50, 55, 70, 55));
    EXPECT_EQ(breached_wall_tile, tile_index(60, 55));
    EXPECT_EQ(count_tiles(TERRAIN_WALL), walls - 1);
    recompute_land_routes();
    EXPECT_TRUE(can_reach_tile_17c(50, 55, 70, 55));
    breached_wall_tile = 0;
}

TEST_F(Routes, ABuildingMarkWithoutABuildingIsTurnedBackIntoGround) {
    const int before = removed_manmade_count;
    put({50, 50, 50, 50}, TERRAIN_BUILDING);
    recompute_land_routes();
    EXPECT_FALSE(has(50, 50, TERRAIN_BUILDING));
    EXPECT_EQ(removed_manmade_count, before + 1);
}

TEST_F(Routes, TheWalkableCornerOfAWallTurnsWithTheView) {
    put(TileRect::square(50, 50, 2), TERRAIN_WALL);
    for (const auto& [rotation, corner] :
         {std::pair{2, TilePos{51, 50}}, {4, {51, 51}}, {6, {50, 51}}, {0, {50, 50}}}) {
        turn_view_to(rotation);
        EXPECT_EQ(grids.wall_walk[tile_index(corner)], WALL_WALKABLE);
        EXPECT_EQ(std::count(grids.wall_walk.begin(), grids.wall_walk.end(), WALL_WALKABLE), 1);
    }
}

TEST_F(Routes, ARoadTakesABankByItsSlopeButInPlayOnlyClearGroundFromTheSouth) {
    put({40, 40, 60, 60}, TERRAIN_ROCK);
    put({50, 45, 50, 55}, 0);
    put({50, 50, 50, 50}, TERRAIN_TREES);
    const int bank = tile_index(50, 50);
    grids.depth_records[bank] = {5, false};
    grids.terrain_image[bank] = first_image(ImageGroup::Beach) + 6;  // climbs from south to north
    recompute_land_routes();
    ASSERT_EQ(grids.movement_classes[bank], MOVE_SLOPE);

    EXPECT_TRUE(search_road_route(50, 54));
    EXPECT_EQ(grids.route_distance[bank], 0);
    EXPECT_EQ(grids.route_distance[tile_index(50, 46)], 0);
    EXPECT_TRUE(search_route_from_site_a(50, 54));
    EXPECT_EQ(grids.route_distance[bank], 5);
    EXPECT_EQ(grids.route_distance[tile_index(50, 46)], 9);
    EXPECT_TRUE(search_road_route(50, 46));
    EXPECT_EQ(grids.route_distance[bank], 5);
    EXPECT_EQ(grids.route_distance[tile_index(50, 54)], 9);

    put({51, 50, 51, 50}, TERRAIN_ROAD);  // a road beside it bars the climb
    recompute_land_routes();
    EXPECT_TRUE(search_route_from_site_a(50, 54));
    EXPECT_EQ(grids.route_distance[bank], -1);
    EXPECT_EQ(grids.route_distance[tile_index(50, 46)], 0);
}

TEST_F(Routes, ShipsKeepOffTheShoreAndShunTheBorder) {
    put({0, 50, 30, 62}, TERRAIN_WATER);
    settle();
    EXPECT_EQ(grids.ship_water[tile_index(30, 55)], SHIP_NO_WATER);
    EXPECT_EQ(grids.ship_water[tile_index(29, 55)], SHIP_SHORE_WATER);
    EXPECT_FALSE(fill_ship_distances(30, 55));
    ASSERT_TRUE(fill_ship_distances(10, 55));
    EXPECT_EQ(grids.route_distance[tile_index(1, 55)], 10);
    EXPECT_EQ(grids.route_distance[tile_index(0, 55)], 15);
    EXPECT_EQ(find_nearest_ship_water_tile(33, 55), (TilePos{29, 51}));
    EXPECT_EQ(find_nearest_free_tile(33, 55), (TilePos{28, 60}));
}

TEST_F(Routes, ABuildingTakesTheRoadOfTheLargestNetwork) {
    put({50, 49, 50, 49}, TERRAIN_ROAD);
    put({52, 50, 52, 50}, TERRAIN_ROAD);
    grids.road_network[tile_index(50, 49)] = grids.road_network[tile_index(52, 50)] = 1;
    city.road_networks[0].id = 1;
    city.road_networks[2].id = 9;
    EXPECT_EQ(find_road_next_to_footprint(50, 50, 2), (TilePos{50, 49}));
    grids.road_network[tile_index(50, 49)] = 9;
    EXPECT_EQ(find_road_next_to_footprint(50, 50, 2), (TilePos{52, 50}));
    EXPECT_FALSE(find_road_in_radius(56, 50, 1, 3));
    EXPECT_EQ(find_road_in_radius(56, 50, 1, 4), (TilePos{52, 50}));
}

TEST_F(Routes, AtAJunctionAWalkerPrefersTheBranchesLeastVisitedAndMindsRoadBlocks) {
    put({49, 50, 51, 50}, TERRAIN_ROAD);
    put({50, 49, 50, 51}, TERRAIN_ROAD);
    grids.service_trails.fill(0);
    const int walker = create_figure(kPlayerRuler, FIG_WATERBEARER, 50, 50, DIR_N, true);
    const int hero = create_figure(kPlayerRuler, FIG_HERO, 50, 50, DIR_N, true);
    mark_service_trail(0, tile_index(51, 50));
    mark_service_trail(1, tile_index(50, 49));
    EXPECT_EQ(choose_roaming_directions(tile_index(50, 50), walker).bits, 1 << DIR_N | 1 << DIR_S | 1 << DIR_W);
    grids.building_id[tile_index(50, 51)] = static_cast<std::int16_t>(building_create(BUILD_NO_ACCESS, 50, 51));
    EXPECT_FALSE(choose_roaming_directions(tile_index(50, 50), walker)[DIR_S]);
    EXPECT_TRUE(choose_roaming_directions(tile_index(50, 50), hero)[DIR_S]);
}

TEST_F(Routes, AWalkerServesWhatLiesWithinTwoTilesOfIt) {
    const auto place = [](int type, int x, int y) -> Building& {
        const int id = building_create(type, x, y);
        grids.building_id[tile_index(x, y)] = static_cast<std::int16_t>(id);
        return buildings[id];
    };
    Building& home = place(BUILD_HOUSE1, 50, 50);
    Building& empty = place(BUILD_HOUSE1, 52, 52);
    Building& estate = place(BUILD_ELITE_VACANT, 48, 52);
    Building& hall = place(BUILD_HEROES_HALL, 52, 48);
    Building& beyond = place(BUILD_HOUSE1, 53, 50);
    home.pop = beyond.pop = 10;
    const int repair = building_model_value(BUILD_SUPER_OFFICE, MODEL_SERVICE_STRENGTH);
    ASSERT_GT(repair, 3);
    home.damage = beyond.damage = static_cast<std::int16_t>(repair + 7);
    home.fire_risk = 3;
    const int wall = tile_index(49, 49);
    grids.terrain[wall] = TERRAIN_WALL;
    grids.wall_damage[wall] = static_cast<std::int16_t>(repair + 20);

    const MaintenanceReport repaired = cover_maintenance(50, 50);
    EXPECT_EQ(repaired.houses, 1);
    EXPECT_EQ(repaired.max_damage, repair + 20);
    EXPECT_EQ(repaired.max_fire_risk, 3);
    EXPECT_EQ(home.damage, 7);
    EXPECT_EQ(home.fire_risk, 0);
    EXPECT_EQ(grids.wall_damage[wall], 20);
    EXPECT_EQ(beyond.damage, repair + 7);

    // Culture reaches the estates and the heroes' hall too, the other services only homes with people.
    EXPECT_EQ(cover_service_0(50, 50), 3);
    for (const Building* served : {&home, &estate, &hall}) EXPECT_EQ(served->coverage[COVERAGE_COMPETITOR], 96);
    EXPECT_EQ(empty.coverage[COVERAGE_COMPETITOR], 0);
    EXPECT_EQ(beyond.coverage[COVERAGE_COMPETITOR], 0);
    EXPECT_EQ(cover_service_12(50, 50), 1);
    EXPECT_EQ(estate.coverage[COVERAGE_HEALER], 0);

    home.house_value = 90;
    EXPECT_EQ(cover_security(50, 50, 200), 90);
    EXPECT_EQ(home.house_value, house_model_value(home.sub_type, HOUSE_VALUE_FLOOR));
    const TaxReport taxes = cover_taxes(50, 50, 1);
    EXPECT_EQ(taxes.houses, 1);
    EXPECT_EQ(taxes.max_tax_value, house_model_value(home.sub_type, HOUSE_TAX));
    EXPECT_EQ(home.tax_coverage, 50);
    EXPECT_EQ(home.special_collector, 1);
}

TEST_F(Routes, AMinerFindsOreBeyondThousandsOfPlacesThatHeCannotReach) {
    for_each_playable_tile([](int x, int y, int tile) {
        if (y < 80 && x % 2 == 0 && y % 2 == 0) grids.terrain[tile] = TERRAIN_COPPER_ROCK;
    });
    put({0, 82, 111, 82}, TERRAIN_ROCK);
    put({55, 90, 55, 90}, TERRAIN_COPPER_ROCK);
    recompute_land_routes();
    const auto site = find_route_on_terrain(55, 95, 0, TERRAIN_COPPER_ROCK);
    ASSERT_TRUE(site);
    EXPECT_EQ(site->resource, (TilePos{55, 90}));
    EXPECT_EQ(site->stand, (TilePos{55, 91}));
    EXPECT_FALSE(find_route_on_terrain(55, 95, 0, TERRAIN_SILVER_ROCK));
    EXPECT_TRUE(regrowth_state.rock_search_failed);
}

TEST_F(Routes, AWoodcutterTakesTheNearestGrownTreeThatNobodyWorks) {
    put({52, 50, 55, 50}, TERRAIN_TREES);
    recompute_land_routes();
    regrow_terrain_tick();
    EXPECT_FALSE(find_route_on_terrain(50, 50, kFullyGrown, TERRAIN_TREES));  // no mill is at work

    Building& mill = buildings[building_create(BUILD_TIMBER_MILL, 48, 50)];
    mill.state = BuildingState::InUse;
    mill.employees = 1;
    mill.set_road_tile({50, 50});
    grids.regrowth[tile_index(52, 50)] = 10;
    regrow_terrain_tick();
    create_figure(kPlayerRuler, FIG_WOODCUTTER, 53, 50, DIR_N, true);
    EXPECT_EQ(find_route_on_terrain(50, 50, kFullyGrown, TERRAIN_TREES).value().stand, (TilePos{54, 50}));
}

}  // namespace
}  // namespace orvo
