#pragma once

#include <functional>

#include "game/economy/building.h"
#include "game/figures/figure.h"
#include "game/myth/gods/god.h"
#include "game/scenario/events/event.h"
#include "tests/support/city_test.h"

namespace orvo {

// A city of one high street, from the entry point to the exit, in which every building has all its workers.
class MythTest : public CityTest {
protected:
    static constexpr int kStreet = kMapSide / 2;
    static constexpr int kTicksPerMonth = kTicksPerDay * kDaysPerMonth;

    void SetUp() override;
    // Starts again with an empty street, between the cases of one test.
    void restart() { SetUp(); }

    static void build_road(TilePos from, TilePos to);
    // The id of the building, whose corner is the given tile.
    static int build(BuildingType type, TilePos corner, int sub_kind = 0);
    // On the south side of the street.
    static int build_on_street(BuildingType type, int x, int sub_kind = 0) {
        return build(type, {x, kStreet + 1}, sub_kind);
    }
    static int build_inhabited_house(int x, int people);

    // The root of a monument on the north side of the street, with a road all around it.
    static int place_monument(int type, int rotation = 0);
    static void finish_monument(int root);
    // Makes the god an active friend of the city, with a finished sanctuary.
    static int build_sanctuary(int god);

    static ScenarioEvent& add_event_due_now(EventKind kind, int subtype);
    static int count_figures(FigureType type);

    static void run(int ticks);
    // False when it has not come true within the ticks.
    static bool run_until(const std::function<bool()>& done, int ticks);
};

}  // namespace orvo
