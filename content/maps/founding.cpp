#include "content/maps/maps.h"
#include "content/maps/world_kit.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/fixed_text.h"

namespace orvo::maps {

// A short first game on the plain: one goal, a time limit, and two friends to trade with.
void make_founding() {
    make_plain();
    set_text(scenario.title, "The Founding of Argos");
    set_text(scenario.description,
             "You have five years to make a town of this plain. Lay a road, mark out houses beside it, and give your "
             "settlers water and bread. Corinth and Naxos are waiting to trade with you.");

    place_player_city("Argos", {644, 693});
    const int corinth = add_city({.name = "Corinth",
                                  .leader = "King Sisyphus",
                                  .at = {690, 630},
                                  .buys = {{GOOD_WHEAT, 24}, {GOOD_TIMBER, 12}},
                                  .sells = {{GOOD_FLEECE, 12}}});
    add_city({.name = "Naxos",
              .leader = "Queen Ariadne",
              .at = {1180, 788},
              .buys = {{GOOD_WHEAT, 12}, {GOOD_MARBLE, 24}},
              .sells = {{GOOD_OIL, 12}},
              .route = WORLD_ROUTE_SEA,
              .via = {{700, 770}, {820, 800}, {1040, 760}}});
    add_label("Aegean Sea", {1120, 540});
    finish_world();

    schedule(EVENT_GIFT, 0, 6, corinth, ITEM_MONEY, 500);
    schedule(EVENT_REQUEST, 2, 2, corinth, ITEM_FOOD, 4).months_allowed = 12;
    add_goal(GOAL_POPULATION, 400);
    add_goal(GOAL_TIME_LIMIT, 5);
}

}  // namespace orvo::maps
