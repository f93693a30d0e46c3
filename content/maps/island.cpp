#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/world_kit.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/scenario_settings.h"

namespace orvo::maps {

namespace {

constexpr TilePos kLanding = {5, 46};  // the end of the spit, where the ferry puts in
constexpr TilePos kCrater = {46, 19};
constexpr TilePos kLair = {65, 36};

enum DisasterPoint { LAVA_POINT, FLOOD_POINT, QUAKE_POINT };

void shape_island() {
    // The town's ground stays level and clear.
    const Region town = box({24, 35, 57, 58});
    const Region spit = box({0, 44, 24, 48});
    const Region land = (town.grown(2) | blob({44, 42}, 23) | blob(kCrater, 14) | blob({64, 38}, 11) |
                         blob({42, 62}, 8) | blob({26, 37}, 8) | spit | blob({15, 47}, 4))
                            .rounded();
    const Region offshore = Region::where([](int x, int y) { return is_near_playable_edge(x, y, 5); }) - spit;
    const Region sea = ((everywhere() - land) | offshore).rounded();
    const Region fields = box({52, 42, 60, 57}) | blob({62, 46}, 6);
    const Region woods = blob({31, 25}, 5) | blob({67, 41}, 5) | blob({22, 36}, 4) | blob({60, 29}, 4);

    green_the_land(fields | woods, blob(kCrater, 11));
    // Its steep southern face is loose enough to slide.
    raise_hill(blob(kCrater, 5.5) | box({40, 20, 49, 26}), 2);
    raise_hill(blob(kCrater, 2.4));
    flood(sea);
    lay_beach(sea.grown(3) & blob({42, 68}, 7).rounded());
    lay_road({kLanding, {23, 46}});

    open_quarry({36, 30});
    sow_meadow(fields);
    strew_rocks(blob({27, 33}, 2), TERRAIN_COPPER_ROCK);
    strew_rocks(blob({60, 32}, 1.8), TERRAIN_SILVER_ROCK);
    strew_rocks(
        ((blob(kCrater, 7) - box({38, 22, 50, 30})) | (blob(kLair, 5) - blob(kLair, 2.5))) & patches(2, 0.4, 23),
        TERRAIN_CLIFF_ROCK);
    plant_trees(((woods & patches(2, 0.7, 24)) | patches(1.4, 0.04, 25)) - town.grown(1) - spit - blob(kLair, 3) -
                box({39, 26, 49, 31}));

    mark_disaster_zone(band({{53, 25}, {53, 30}, {56, 35}}, 3.5), TERRAIN_LAVA_ZONE);
    mark_disaster_zone(blob({42, 68}, 7), TERRAIN_FLOOD_ZONE);
    mark_disaster_zone(box({29, 61, 35, 61}) | box({35, 60, 35, 61}) | box({35, 60, 39, 60}), TERRAIN_QUAKE_ZONE);
    settle_land();
}

void place_points() {
    scenario.entry_point.set(kLanding);
    scenario.exit_point.set(land_edge_near({4, 44}));
    scenario.river_entry.set(sea_edge_near({30, 70}));
    scenario.river_exit.set(sea_edge_near({58, 68}));
    place(scenario.invasion_points, kLandInvasionPoints, sea_edge_near, {{42, 81}});
    place(scenario.disembark_points, 0, landing_near, {{48, 70}});
    place(scenario.fishing_points, 0, open_water_near, {{16, 53}, {20, 30}});
    place(scenario.urchin_points, 0, shallows_near, {{22, 56}});
    place(scenario.monster_points, kExtraMonsterRole, open_land_near, {kLair});
    scenario.disaster_points.set(LAVA_POINT, zone_tile_near({53, 25}, TERRAIN_LAVA_ZONE));
    scenario.disaster_points.set(FLOOD_POINT, zone_tile_near({42, 70}, TERRAIN_FLOOD_ZONE));
    scenario.disaster_points.set(QUAKE_POINT, zone_tile_near({35, 61}, TERRAIN_QUAKE_ZONE));
    scenario.earthquake_point.set(scenario.disaster_points.at(QUAKE_POINT));
}

void write_story() {
    place_player_city("Thera", {1171, 898});
    const int naxos = add_city({.name = "Naxos",
                                .leader = "Queen Ariadne",
                                .at = {1180, 788},
                                .favour = 70,
                                .buys = {{GOOD_MARBLE, 24}, {GOOD_FISH, 24}},
                                .sells = {{GOOD_OIL, 24}, {GOOD_WINE, 12}},
                                .route = WORLD_ROUTE_SEA,
                                .via = {{1210, 850}}});
    const int athens = add_city({.name = "Athens",
                                 .leader = "King Aegeus",
                                 .at = {846, 630},
                                 .wealth = 5,
                                 .buys = {{GOOD_WINE, 24}, {GOOD_FOUNDRY_METAL, 12}},
                                 .sells = {{GOOD_ARMOUR, 12}, {GOOD_SCULPTURE, 12}},
                                 .route = WORLD_ROUTE_SEA,
                                 .via = {{920, 880}, {850, 740}}});
    const int knossos = add_city({.name = "Knossos",
                                  .leader = "King Minos",
                                  .at = {1132, 1110},
                                  .status = STATUS_RIVAL,
                                  .wealth = 5,
                                  .military = 4,
                                  .favour = 30,
                                  .buys = {{GOOD_TIMBER, 24}},
                                  .sells = {{GOOD_FLEECE, 24}},
                                  .route = WORLD_ROUTE_SEA});
    add_label("Cyclades", {1060, 740});
    add_label("Sea of Crete", {1040, 990});
    finish_world();

    schedule(EVENT_GIFT, 1, 3, naxos, ITEM_MONEY, 800);
    schedule(EVENT_EARTHQUAKE, 2, 5, QUAKE_POINT + 1, 0, 4);
    schedule_invasion(1, 5, knossos, kLandInvasionPoints + 1, 6);
    schedule(EVENT_LANDSLIDE, 3, 1);
    const ScenarioEvent& hydra = schedule_monster(4, 2, kExtraMonsterRole, MONSTER_EVENT_INVADES, 1,
                                                  {TARGET_FOOD, TARGET_INDUSTRY, TARGET_RANDOM});
    add_goal(GOAL_MONSTER, hydra.index);
    add_goal(GOAL_POPULATION, 1500);
    ask(schedule(EVENT_REQUEST, 5, 4, athens, GOOD_MARBLE, 8), REQUEST_BUILDING_PROJECT, 12);
    schedule(EVENT_LAVA, 6, 7, LAVA_POINT + 1);
    schedule(EVENT_FLOOD, 8, 0, FLOOD_POINT + 1);
    repeat(schedule(EVENT_GOD_INVASION, 0, 4, 0, GOD_HEPHAISTOS, 1), 9, 13);
    repeat(schedule_invasion(0, 5, knossos, kLandInvasionPoints + 1, 16), 14, 18);
}

}  // namespace

// Little room, a restless mountain, and the Hydra on the eastern cape.
void make_island() {
    begin_map({.size = MAP_84,
               .title = "The Serpent of Thera",
               .description =
                   "A hydra is swimming for your small island. Only Hercules can slay it, and he helps none but a "
                   "great and cultured city that has stood a siege and has wine to spare. Hephaistos stirs "
                   "under the mountain: build neither at its foot nor on the southern beach.",
               .funds = 18000,
               .start_year = -1250,
               .own_goods = {GOOD_WHEAT, GOOD_FISH, GOOD_URCHIN, GOOD_TIMBER, GOOD_FOUNDRY_METAL, GOOD_MARBLE,
                             GOOD_GRAPES, GOOD_OLIVES, GOOD_FLEECE, GOOD_MINT_PRODUCT}});
    shape_island();
    place_points();
    set_friendly_gods({GOD_DIONYSUS, GOD_HERMES, GOD_APHRODITE}, 2);
    set_hostile_gods({GOD_HEPHAISTOS, GOD_POSEIDON});
    myth_set_extra_monster(MONSTER_HYDRA);
    write_story();
    finish_map({26, 46});
}

}  // namespace orvo::maps
