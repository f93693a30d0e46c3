#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "game/scenario/scenario_settings.h"

namespace orvo::maps {

namespace {

constexpr TilePos kEntry = {22, 91};
constexpr TilePos kExit = {42, 28};

void shape_land(const Region& sea, const Region& river, const Region& lush) {
    green_the_land(lush | sea | river, blob({24, 60}, 14) | blob({84, 32}, 12));
    raise_hill(blob({16, 60}, 17) | blob({28, 46}, 8));
    raise_hill(blob({10, 59}, 9), 2);
    raise_hill(blob({84, 24}, 15) | blob({98, 34}, 8));
    raise_hill(blob({84, 18}, 7));
    for (const TilePos near : {TilePos{33, 62}, {20, 77}, {82, 40}, {84, 26}}) cut_ramp(near);
    flood(sea | river);
    lay_beach(sea.grown(3) & (blob({62, 110}, 10) | blob({110, 66}, 9)).rounded());
    lay_road({kEntry, {44, 91}, {44, 34}, {42, 34}, kExit});
}

void cover_land(const Region& meadows, const Region& forests) {
    open_quarry({26, 68});
    open_quarry({24, 64});
    strew_rocks(blob({36, 78}, 2.8) | blob({91, 31}, 2.5), TERRAIN_COPPER_ROCK);
    strew_rocks(blob({77, 31}, 2.6) | blob({38, 69}, 1.8), TERRAIN_SILVER_ROCK);
    strew_rocks((blob({11, 60}, 4) | blob({84, 18}, 3) | blob({102, 96}, 4)) & patches(2.5, 0.45, 13),
                TERRAIN_CLIFF_ROCK);
    strew_rocks(patches(3, -0.12, 14) | (blob({76, 104}, 4) & patches(2, 0.5, 15)));
    spread_marsh(blob({84, 74}, 5));
    sow_meadow(meadows & patches(7, 0.9, 16));
    plant_trees((forests & patches(2, 0.72, 17)) | (forests.grown(3) & patches(1.2, 0.2, 19)) | patches(1.6, 0, 18));
}

void place_points() {
    scenario.entry_point.set(kEntry);
    scenario.exit_point.set(kExit);
    scenario.river_entry.set(sea_edge_near({116, 92}));
    scenario.river_exit.set(sea_edge_near({58, 12}));
    place(scenario.invasion_points, 0, land_edge_near, {{34, 103}, {38, 32}, {110, 41}});
    place(scenario.invasion_points, kLandInvasionPoints, sea_edge_near, {{86, 122}, {128, 80}});
    place(scenario.disembark_points, 0, landing_near, {{62, 114}, {113, 66}, {82, 96}});
    place(scenario.fishing_points, 0, open_water_near, {{92, 94}, {76, 116}, {114, 80}});
    place(scenario.urchin_points, 0, shallows_near, {{78, 100}, {100, 80}, {70, 112}});
    place(scenario.prey_points, 0, open_land_near, {{44, 102}, {96, 54}});
    place(scenario.killer_points, 0, open_land_near, {{104, 44}});
    place(scenario.monster_points, 0, open_land_near, {{20, 58}, {96, 62}});
    scenario.monster_points.set(2, open_water_near({104, 88}));
    scenario.disaster_points.set(0, zone_tile_near({78, 42}, TERRAIN_LAVA_ZONE));
    scenario.disaster_points.set(1, zone_tile_near({84, 94}, TERRAIN_FLOOD_ZONE));
    scenario.disaster_points.set(2, zone_tile_near({82, 60}, TERRAIN_QUAKE_ZONE));
    scenario.earthquake_point.set(scenario.disaster_points.at(2));
}

}  // namespace

// A river runs between two ranges of hills, through meadows, into a bay with an island.
void make_coast() {
    begin_map({.size = MAP_140,
               .title = "The Bay of Halieis",
               .description =
                   "A river valley that opens on a sheltered bay. The sea and the forests will feed your people, and "
                   "the hills hold marble, copper and silver. Mind the wolves across the river.",
               .funds = 10000,
               .start_year = -700,
               .own_goods = {GOOD_FISH, GOOD_URCHIN, GOOD_GAME, GOOD_GOAT_PRODUCE, GOOD_TIMBER, GOOD_FOUNDRY_METAL,
                             GOOD_MARBLE, GOOD_GRAPES, GOOD_OLIVES, GOOD_FLEECE, GOOD_MINT_PRODUCT}});

    scenario.games_delay = 3;
    const Region open_sea =
        band({{50, 132}, {84, 128}, {128, 90}, {130, 54}}, 36) | blob({97, 97}, 19) | box({104, 104, 139, 139});
    const Region sea = (open_sea - blob({102, 96}, 4) - blob({76, 111}, 5) - blob({113, 76}, 4)).rounded();
    const Region river = band({{58, 4}, {58, 40}, {68, 52}, {68, 70}, {76, 82}, {90, 90}}, 6.5).rounded();
    const Region meadows =
        blob({55, 62}, 9) | blob({58, 80}, 8) | blob({80, 56}, 8) | blob({95, 68}, 7) | blob({50, 42}, 5);
    const Region forests = blob({42, 102}, 10) | blob({100, 50}, 10) | blob({30, 46}, 8) | blob({68, 22}, 6) |
                           blob({22, 82}, 6) | blob({102, 96}, 4);

    shape_land(sea, river, meadows | forests);
    cover_land(meadows, forests);
    mark_disaster_zone(band({{78, 42}, {84, 48}, {86, 56}}, 5), TERRAIN_LAVA_ZONE);
    mark_disaster_zone(blob({79, 94}, 7), TERRAIN_FLOOD_ZONE);
    mark_disaster_zone(box({76, 60, 84, 60}) | box({84, 60, 84, 64}) | box({84, 64, 91, 64}), TERRAIN_QUAKE_ZONE);
    settle_land();
    place_points();
    set_friendly_gods({GOD_POSEIDON, GOD_ARTEMIS, GOD_HEPHAISTOS, GOD_APHRODITE, GOD_ARES, GOD_HADES}, 3);
    make_coast_world();
    // The view opens on the bend of the road from the west, with the meadows of the valley beside it.
    finish_map(open_land_near({50, 84}));
}

}  // namespace orvo::maps
