#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/world_kit.h"
#include "game/economy/building_types.h"
#include "game/myth/myth_table.h"
#include "game/scenario/scenario_settings.h"

namespace orvo::maps {

namespace {

constexpr TileRect kPlain = {50, 72, 165, 151};
constexpr TilePos kEntry = {22, 92};
constexpr TilePos kExit = {86, 28};

// Three belts of good soil cross the plain.
Region farmland() {
    constexpr int kFirstBelt = 87, kBeltWidth = 9, kBeltSpacing = 34;
    Region belts;
    for (int x = kFirstBelt; x < kPlain.x1; x += kBeltSpacing) {
        const int middle = x + kBeltWidth / 2;
        belts = belts | box({x, kPlain.y0, x + kBeltWidth - 1, kPlain.y1}) |
                band({{middle + 6, 58}, {middle, kPlain.y0}, {middle, kPlain.y1}, {middle - 5, 160}}, kBeltWidth + 2);
    }
    return belts | blob({178, 100}, 9) | blob({38, 112}, 6);
}

void shape_attica() {
    const Region plain = box(kPlain);
    const Region wild = everywhere() - plain.grown(2);
    const Region sea = ((band({{60, 186}, {100, 200}, {150, 190}, {196, 150}, {214, 112}}, 44) | blob({112, 178}, 18) |
                         box({90, 196, 140, 225})) -
                        plain.grown(8) - blob({92, 186}, 7) - blob({136, 172}, 9))
                           .rounded();
    const Region river = band({{4, 112}, {28, 124}, {40, 142}, {46, 160}, {60, 178}}, 6.5).rounded();
    const Region fields = farmland();
    const Region woods = blob({46, 100}, 11) | blob({66, 60}, 12) | blob({150, 52}, 12) | blob({186, 84}, 9) |
                         blob({36, 134}, 9) | blob({92, 186}, 6) | blob({104, 40}, 9) | blob({176, 124}, 7);

    green_the_land(sea | river | fields | woods, blob({120, 26}, 26));
    raise_hill(blob({120, 26}, 24) | blob({140, 42}, 10));
    raise_hill(blob({116, 18}, 12), 2);
    raise_hill(blob({200, 100}, 13));
    raise_hill(blob({58, 58}, 5));
    for (const TilePos near : {TilePos{120, 50}, {187, 102}, {58, 64}}) cut_ramp(near);
    flood(sea | river);
    lay_beach(sea.grown(3) & (blob({80, 166}, 12) | blob({176, 142}, 10)).rounded());
    lay_road({kEntry, {49, 92}});
    lay_road({kExit, {86, 71}});

    for (const TilePos near : {TilePos{104, 62}, {110, 63}, {172, 82}}) open_quarry(near);
    sow_meadow(fields);
    strew_rocks(blob({76, 66}, 3) | blob({45, 112}, 3), TERRAIN_COPPER_ROCK);
    strew_rocks(blob({143, 66}, 3) | blob({136, 170}, 3.2), TERRAIN_SILVER_ROCK);
    strew_rocks((blob({116, 18}, 9) | blob({203, 102}, 6)) & patches(2.5, 0.4, 31), TERRAIN_CLIFF_ROCK);
    strew_rocks(patches(3, -0.1, 32) & wild);
    spread_marsh(blob({60, 158}, 5) & wild);
    plant_trees(((woods & patches(2, 0.72, 33)) | (woods.grown(4) & patches(1.2, 0.2, 34)) | patches(1.6, 0.03, 35)) &
                wild);
    settle_land();
}

void place_points() {
    scenario.entry_point.set(kEntry);
    scenario.exit_point.set(kExit);
    scenario.river_entry.set(sea_edge_near({112, 222}));
    scenario.river_exit.set(sea_edge_near({190, 148}));
    place(scenario.invasion_points, 0, land_edge_near, {{36, 78}, {170, 58}});
    place(scenario.invasion_points, kLandInvasionPoints, sea_edge_near, {{160, 176}});
    place(scenario.disembark_points, 0, landing_near, {{156, 162}, {82, 168}});
    place(scenario.fishing_points, 0, open_water_near, {{110, 172}, {78, 176}, {164, 162}});
    place(scenario.urchin_points, 0, shallows_near, {{120, 166}});
    place(scenario.prey_points, 0, open_land_near, {{44, 104}, {152, 54}});
    place(scenario.monster_points, 0, open_land_near, {{182, 116}, {100, 48}});
    scenario.monster_points.set(2, open_water_near({112, 190}));
}

void write_story() {
    place_player_city("Athens", {846, 630});
    const int corinth = add_city({.name = "Corinth",
                                  .leader = "King Sisyphus",
                                  .at = {676, 640},
                                  .wealth = 4,
                                  .buys = {{GOOD_OIL, 36}, {GOOD_FLEECE, 24}, {GOOD_WHEAT, 36}},
                                  .sells = {{GOOD_ARMOUR, 24}},
                                  .via = {{770, 612}}});
    const int delphi = add_city({.name = "Delphi",
                                 .leader = "Lady Themis",
                                 .at = {612, 545},
                                 .military = 1,
                                 .buys = {{GOOD_MARBLE, 36}, {GOOD_SCULPTURE, 24}, {GOOD_WINE, 12}},
                                 .sells = {{GOOD_TIMBER, 24}},
                                 .via = {{770, 590}}});
    const int rhodes = add_city({.name = "Rhodes",
                                 .leader = "Queen Polyxo",
                                 .at = {1655, 930},
                                 .buys = {{GOOD_OIL, 36}, {GOOD_ARMOUR, 12}},
                                 .sells = {{GOOD_FOUNDRY_METAL, 24}, {GOOD_WINE, 24}},
                                 .route = WORLD_ROUTE_SEA,
                                 .via = {{850, 740}, {960, 930}, {1400, 960}}});
    const int thebes = add_city({.name = "Thebes",
                                 .leader = "King Cadmus",
                                 .at = {768, 560},
                                 .status = STATUS_RIVAL,
                                 .military = 3,
                                 .favour = 40,
                                 .buys = {{GOOD_FISH, 24}},
                                 .sells = {{GOOD_WHEAT, 36}}});
    const int troy = add_city({.name = "Troy",
                               .leader = "King Priam",
                               .at = {1325, 295},
                               .status = STATUS_RIVAL,
                               .wealth = 5,
                               .military = 5,
                               .favour = 35,
                               .buys = {{GOOD_WINE, 36}},
                               .sells = {{GOOD_ARMOUR, 24}},
                               .route = WORLD_ROUTE_SEA,
                               .via = {{910, 710}, {1030, 630}, {1180, 420}}});
    add_label("Aegean Sea", {1160, 540});
    add_label("Peloponnese", {560, 730});
    finish_world();

    repeat(schedule(EVENT_GIFT, 0, 3, rhodes, ITEM_MONEY, 2000), 4, 7);
    ScenarioEvent& offering = schedule(EVENT_REQUEST, 0, 5, delphi, GOOD_OIL, 16);
    ask(offering, REQUEST_FESTIVAL, 12);
    repeat(offering, 6, 8);
    ScenarioEvent& famine = schedule(EVENT_REQUEST, 0, 9, corinth, ITEM_FOOD, 32);
    ask(famine, REQUEST_FAMINE, 9);
    repeat(famine, 9, 13);
    schedule(EVENT_PRICE_RISE, 6, 2, 0, GOOD_OIL, 15);
    schedule(EVENT_WAGE_RISE, 12, 8, 0, 0, 2);
    repeat(schedule_invasion(0, 4, thebes, 1, 32), 13, 17);
    schedule_invasion(24, 6, troy, kLandInvasionPoints + 1, 64);
    repeat(schedule(EVENT_GOD_INVASION, 0, 7, 0, GOD_ARES, 1), 16, 22);
    schedule_monster(20, 1, 0, MONSTER_EVENT_UNLEASHED, 1, {TARGET_MILITARY, TARGET_INDUSTRY, TARGET_FOOD});

    add_goal(GOAL_POPULATION, 12000);
    add_goal(GOAL_HOUSING, BUILD_ELITE_HOUSE4, 100);
    add_goal(GOAL_TREASURY, 100000);
    add_goal(GOAL_TRADE_PARTNERS, 3);
}

}  // namespace

// The largest map: a plain between the mountains and the sea, with room for the greatest city of Greece.
void make_attica() {
    begin_map({.size = MAP_226,
               .title = "The Glory of Athens",
               .description =
                   "All Attica is yours, and a full treasury to begin with. Raise the greatest city of Greece "
                   "and win the games. You have a dozen quiet years before Thebes, Troy and Ares grow "
                   "jealous.",
               .funds = 60000,
               .start_year = -600,
               .own_goods = {GOOD_WHEAT, GOOD_ONIONS, GOOD_FISH, GOOD_GAME, GOOD_TIMBER, GOOD_FOUNDRY_METAL,
                             GOOD_MARBLE, GOOD_GRAPES, GOOD_OLIVES, GOOD_FLEECE, GOOD_HORSES, GOOD_MINT_PRODUCT}});
    scenario.games_delay = 4;
    shape_attica();
    place_points();
    set_friendly_gods({GOD_ATHENA, GOD_ORVO, GOD_DEMETER, GOD_POSEIDON, GOD_APOLLO, GOD_HEPHAISTOS}, 4);
    set_hostile_gods({GOD_ARES, GOD_HADES});
    write_story();
    finish_map({53, 92});
}

}  // namespace orvo::maps
