#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/world_kit.h"
#include "game/scenario/scenario_settings.h"

namespace orvo::maps {

constexpr Point kArgosOnWorldMap = {644, 693};

// A wide, level plain with farmland on its east side, wooded hills behind it and the sea in front.
void make_plain() {
    begin_map({.size = MAP_112,
               .title = "The Plain of Argolis",
               .description = "Room to build, rich fields, and no enemy in sight. Timber and marble lie to the west, "
                              "copper and silver to the north, and the sea to the south.",
               .funds = 8000,
               .start_year = -800,
               .own_goods = {GOOD_WHEAT, GOOD_ONIONS, GOOD_CARROTS, GOOD_GOAT_PRODUCE, GOOD_TIMBER, GOOD_FOUNDRY_METAL,
                             GOOD_MARBLE, GOOD_GRAPES, GOOD_OLIVES, GOOD_FLEECE, GOOD_HORSES, GOOD_MINT_PRODUCT}});
    place_player_city("Argos", kArgosOnWorldMap);

    // The town's ground stays level and clear, and so does the way from it to the harbour.
    const Region town = box({36, 36, 76, 76});
    const Region harbour = box({48, 77, 64, 83});
    const Region wild = everywhere() - town.grown(1) - harbour;

    const Region sea =
        ((band({{20, 96}, {44, 101}, {66, 99}, {90, 106}}, 32) | box({0, 100, 111, 111}) | box({48, 84, 64, 100})) -
         town.grown(3) - harbour - blob({56, 98}, 3))
            .rounded();
    const Region pond = blob({94, 58}, 4).rounded();
    const Region fields = box({66, 36, 76, 76}) | ((blob({79, 46}, 8) | blob({79, 67}, 8) | blob({70, 33}, 4)) - town);
    const Region woods = blob({26, 44}, 9) | blob({14, 50}, 8) | blob({24, 70}, 6) | blob({44, 24}, 6) |
                         blob({72, 23}, 6) | blob({100, 52}, 7);

    green_the_land(woods | sea | pond | fields, town - fields);
    raise_hill(blob({8, 46}, 12) | blob({20, 34}, 8));
    raise_hill(blob({47, 7}, 10));
    cut_ramp({20, 48});
    cut_ramp({48, 18});
    flood(sea | pond);
    lay_beach(sea.grown(3) & (blob({38, 85}, 8) | blob({73, 85}, 6)).rounded() & wild.shrunk(1));
    lay_road({{7, 62}, {35, 62}});
    lay_road({{62, 7}, {62, 35}});

    open_quarry({31, 53});
    open_quarry({28, 56});
    sow_meadow(fields);
    strew_rocks(blob({55, 30}, 2.6), TERRAIN_COPPER_ROCK);
    strew_rocks(blob({47, 31}, 2.4), TERRAIN_SILVER_ROCK);
    strew_rocks((blob({53, 22}, 4) | blob({56, 98}, 3) | blob({88, 74}, 4)) & patches(2.5, 0.55, 3));
    strew_rocks(patches(3, -0.1, 4) & wild, TERRAIN_CLIFF_ROCK);
    spread_marsh(blob({90, 55}, 4));
    plant_trees(((woods & patches(2, 0.72, 5)) | (woods.grown(3) & patches(1.2, 0.2, 8)) | patches(1.6, 0.02, 6)) &
                wild);
    settle_land();

    set_friendly_gods({GOD_ORVO, GOD_DEMETER, GOD_ATHENA, GOD_APOLLO, GOD_HERMES, GOD_DIONYSUS}, 4);

    scenario.entry_point.set({7, 62});
    scenario.exit_point.set({62, 7});
    scenario.river_entry.set(sea_edge_near({68, 97}));
    scenario.river_exit.set(sea_edge_near({42, 96}));
    // The view opens where the western road ends, so that a newcomer sees where to build first.
    finish_map({38, 60});
}

}  // namespace orvo::maps
