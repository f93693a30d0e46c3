#include "content/maps/adventure_kit.h"
#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "game/economy/building_types.h"

// The adventure that teaches the game. Its texts are in content/messages/introduction.txt.
namespace orvo::maps {

namespace {

constexpr int kStartingFunds = 12000;

struct Neighbours {
    int corinth;
    int athens;
};

Neighbours make_argos() {
    make_plain();
    scenario.initial_funds = kStartingFunds;
    place_player_city("Argos", {644, 693});
    Neighbours cities;
    cities.corinth = add_city({.name = "Corinth",
                               .leader = "King Sisyphus",
                               .at = {690, 630},
                               .favour = 60,
                               .buys = {{GOOD_WHEAT, 24}, {GOOD_FLEECE, 24}, {GOOD_TIMBER, 24}},
                               .sells = {{GOOD_OIL, 12}, {GOOD_SCULPTURE, 12}}});
    cities.athens = add_city({.name = "Athens",
                              .leader = "King Aegeus",
                              .at = {846, 630},
                              .wealth = 5,
                              .buys = {{GOOD_OIL, 24}, {GOOD_MARBLE, 36}, {GOOD_WINE, 24}},
                              .sells = {{GOOD_FLEECE, 12}, {GOOD_SCULPTURE, 12}},
                              .route = WORLD_ROUTE_SEA,
                              .via = {{700, 770}, {790, 770}, {840, 720}}});
    add_colony_site({.name = "Naxos",
                     .leader = "Queen Ariadne",
                     .at = {1180, 788},
                     .wealth = 2,
                     .military = 1,
                     .buys = {{GOOD_OIL, 12}, {GOOD_FLEECE, 12}},
                     .sells = {{GOOD_WINE, 24}, {GOOD_FISH, 12}},
                     .route = WORLD_ROUTE_SEA,
                     .via = {{700, 770}, {820, 800}, {1040, 760}}});
    add_label("Aegean Sea", {1120, 540});
    finish_world();
    keep_parent_map();
    return cities;
}

void add_episodes(const Neighbours& cities) {
    const MythSlotTable gods_of_the_plain = myth_table;
    myth_table_init();

    scenario.allowed[kTradePermission] = 0;
    set_own_goods({GOOD_WHEAT});
    schedule(EVENT_GIFT, 1, 2, cities.corinth, ITEM_MONEY, 1000);
    add_goal(GOAL_POPULATION, 300);
    add_goal(GOAL_PRODUCTION, GOOD_WHEAT, 8);
    add_episode({.briefing_message = 410, .victory_message = 411});

    scenario.allowed[kTradePermission] = 1;
    set_own_goods({GOOD_WHEAT, GOOD_FLEECE, GOOD_OLIVES, GOOD_TIMBER});
    schedule(EVENT_GIFT, 0, 2, cities.corinth, ITEM_MONEY, 2000);
    ask(schedule(EVENT_REQUEST, 1, 4, cities.corinth, GOOD_TIMBER, 4), REQUEST_BUILDING_PROJECT, 18);
    add_goal(GOAL_POPULATION, 700);
    add_goal(GOAL_PRODUCTION, GOOD_FLEECE, 8);
    add_goal(GOAL_PRODUCTION, GOOD_OIL, 4);
    add_goal(GOAL_DELIVERY, GOOD_TIMBER, 8);
    add_episode({.briefing_message = 412, .victory_message = 413, .colony_follows = true});

    myth_table = gods_of_the_plain;
    set_own_goods({GOOD_WHEAT, GOOD_ONIONS, GOOD_FLEECE, GOOD_OLIVES, GOOD_TIMBER, GOOD_MARBLE, GOOD_FOUNDRY_METAL,
                   GOOD_MINT_PRODUCT});
    schedule(EVENT_GIFT, 0, 2, cities.athens, ITEM_MONEY, 3000);
    add_goal(GOAL_POPULATION, 1200);
    add_goal(GOAL_HOUSING, BUILD_HOUSE5, 300);
    add_goal(GOAL_SANCTUARY, GOD_NONE);
    goal_list.goals[goal_list.count - 1].p3 = 1;
    add_episode({.briefing_message = 414, .victory_message = 415});
}

// A shore with fish before it, and slopes for vines behind.
void make_naxos() {
    begin_map({.size = MAP_84,
               .title = "Naxos",
               .description = "A sheltered shore, rich in fish and good for vines.",
               .funds = 0,
               .start_year = -790,
               .own_goods = {GOOD_FISH, GOOD_GRAPES, GOOD_FLEECE, GOOD_TIMBER}});
    const Region town = box({28, 30, 50, 56});
    const Region sea =
        ((band({{14, 74}, {42, 76}, {66, 66}, {80, 44}}, 26) | box({34, 60, 48, 83}) | box({56, 60, 83, 83})) -
         town.grown(3))
            .rounded();
    const Region meadows = (blob({54, 30}, 8) | blob({22, 46}, 6)) - town;
    const Region woods = blob({34, 18}, 7) | blob({52, 17}, 5);
    green_the_land(sea | meadows | woods, town);
    raise_hill(blob({18, 26}, 8));
    flood(sea);
    lay_road({{8, 38}, {30, 38}});
    sow_meadow(meadows);
    strew_rocks(blob({20, 25}, 3) & patches(2, 0.5, 21));
    plant_trees(((woods & patches(2, 0.72, 22)) | patches(1.6, 0.02, 23)) - town.grown(2));
    settle_land();
    scenario.entry_point.set({8, 38});
    scenario.exit_point.set(land_edge_near({45, 5}));
    scenario.river_entry.set(sea_edge_near({56, 68}));
    scenario.river_exit.set(sea_edge_near({32, 72}));
    place(scenario.fishing_points, 0, open_water_near, {{38, 66}, {50, 64}});
    finish_map({33, 41});
}

}  // namespace

void make_introduction() {
    begin_adventure({.name = "A City is Born", .list_message = 400, .ending_message = 401});
    const Neighbours cities = make_argos();
    add_episodes(cities);

    make_naxos();
    schedule(EVENT_GIFT, 0, 1, cities.corinth, ITEM_MONEY, 3000);
    add_goal(GOAL_POPULATION, 400);
    add_goal(GOAL_PRODUCTION, GOOD_WINE, 6);
    add_colony({.briefing_message = 416, .victory_message = 417});
    finish_adventure();
}

}  // namespace orvo::maps
