#include "content/maps/maps.h"
#include "content/maps/world_kit.h"
#include "game/economy/building_types.h"

namespace orvo::maps {

namespace {

struct Neighbours {
    int corinth;
    int athens;
    int naxos;
    int knossos;
    int sparta;
};

Neighbours found_cities() {
    place_player_city("Halieis", {728, 748});
    Neighbours cities;
    cities.corinth = add_city({.name = "Corinth",
                               .leader = "King Sisyphus",
                               .at = {676, 640},
                               .wealth = 4,
                               .favour = 60,
                               .buys = {{GOOD_TIMBER, 24}, {GOOD_FLEECE, 24}, {GOOD_WINE, 12}},
                               .sells = {{GOOD_OIL, 12}, {GOOD_ARMOUR, 12}},
                               .via = {{690, 700}}});
    cities.athens = add_city({.name = "Athens",
                              .leader = "King Aegeus",
                              .at = {846, 630},
                              .wealth = 5,
                              .military = 3,
                              .buys = {{GOOD_FISH, 24}, {GOOD_MARBLE, 36}},
                              .sells = {{GOOD_OLIVES, 24}, {GOOD_SCULPTURE, 12}},
                              .route = WORLD_ROUTE_SEA,
                              .via = {{790, 770}, {840, 720}}});
    cities.naxos = add_city({.name = "Naxos",
                             .leader = "Queen Ariadne",
                             .at = {1180, 788},
                             .wealth = 2,
                             .military = 1,
                             .buys = {{GOOD_OIL, 24}, {GOOD_FOUNDRY_METAL, 12}},
                             .sells = {{GOOD_WINE, 24}, {GOOD_FISH, 12}},
                             .route = WORLD_ROUTE_SEA,
                             .via = {{820, 800}, {1040, 760}}});
    cities.knossos = add_city({.name = "Knossos",
                               .leader = "King Minos",
                               .at = {1132, 1110},
                               .wealth = 5,
                               .military = 4,
                               .buys = {{GOOD_ARMOUR, 24}, {GOOD_SCULPTURE, 12}},
                               .sells = {{GOOD_TIMBER, 24}},
                               .route = WORLD_ROUTE_SEA,
                               .via = {{800, 860}, {960, 990}}});
    cities.sparta = add_city({.name = "Sparta",
                              .leader = "King Menelaus",
                              .at = {586, 793},
                              .status = STATUS_RIVAL,
                              .wealth = 2,
                              .military = 3,
                              .favour = 40,
                              .buys = {{GOOD_FOUNDRY_METAL, 24}},
                              .sells = {{GOOD_GAME, 24}},
                              .via = {{660, 692}, {596, 724}}});
    add_label("Aegean Sea", {1120, 540});
    add_label("Sea of Crete", {1100, 980});
    add_label("Ionian Sea", {200, 760});
    add_label("Peloponnese", {500, 690});
    finish_world();
    return cities;
}

// The first two years are left to the builder.
void write_story(const Neighbours& cities) {
    schedule(EVENT_GIFT, 2, 2, cities.corinth, ITEM_MONEY, 1000);
    ask(schedule(EVENT_REQUEST, 3, 3, cities.corinth, GOOD_TIMBER, 8), REQUEST_BUILDING_PROJECT, 12);
    schedule(EVENT_PRICE_RISE, 4, 5, 0, GOOD_MARBLE, 20);
    ask(schedule(EVENT_REQUEST, 5, 8, cities.naxos, ITEM_FOOD, 12), REQUEST_FAMINE, 9);
    schedule(EVENT_DEMAND_RISE, 6, 1, cities.corinth, GOOD_WINE, 0);
    schedule(EVENT_WAGE_RISE, 7, 9, 0, 0, 2);
    schedule_invasion(8, 4, cities.sparta, 1, 16);

    ScenarioEvent& festival = schedule(EVENT_REQUEST, 0, 6, cities.athens, GOOD_WINE, 8);
    ask(festival, REQUEST_FESTIVAL, 12);
    repeat(festival, 6, 8);
    repeat(schedule(EVENT_GIFT, 0, 10, cities.knossos, GOOD_TIMBER, 8), 5, 9);
}

}  // namespace

// Sized to the valley: its two quarters of apartments hold about 2,500 people at the most, and a city keeps some
// 2,100 of them while its vines feed four wineries.
void make_coast_world() {
    write_story(found_cities());
    add_goal(GOAL_POPULATION, 2000);
    add_goal(GOAL_HOUSING, BUILD_HOUSE6, 600);
    add_goal(GOAL_PRODUCTION, GOOD_WINE, 14);
    add_goal(GOAL_PROFIT, 1800);
}

}  // namespace orvo::maps
