#pragma once

#include "game/economy/city.h"
#include "game/figures/military/soldier_actions.h"
#include "game/map/editor/paint.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_orders.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/figure_properties.h"
#include "game/myth/army/formations.h"
#include "game/myth/army/invasion/army_spawning.h"
#include "game/myth/army/recruits.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_city.h"
#include "tests/figures/figure_test.h"

namespace orvo {

// A street from the entry to the exit, a rival and an ally. Only the armies move, unless a test runs whole ticks.
class MilitaryTest : public FigureTest {
protected:
    static constexpr int kRival = 1;
    static constexpr int kAlly = 2;
    static constexpr TilePos kInvasionPoint{56, 10};
    static constexpr TilePos kField{56, 40};

    void SetUp() override {
        FigureTest::SetUp();
        lay_road(scenario.entry_point.pos(), scenario.exit_point.pos());
        scenario.invasion_points.set(0, kInvasionPoint);
        for (const int index : {kRival, kAlly}) {
            WorldCity& place = world_cities[index];
            make_default_foreign_city(place);
            place.used = place.shown = 1;
            place.index = index;
            place.status = index == kRival ? STATUS_RIVAL : STATUS_ALLY;
        }
    }

    static void build_palace() {
        place(BUILD_PALACE, {50, kStreet + 6});
        recompute_land_routes();
        ASSERT_GT(city.palace_id, 0);
    }

    static void levy(int hoplites, int horsemen = 0, int rabble = 0) {
        city.recruits_hoplites = hoplites, city.companies_hoplites = (hoplites + 7) / 8;
        city.recruits_horsemen = horsemen, city.companies_horsemen = (horsemen + 7) / 8;
        city.recruits_rabble = rabble, city.companies_rabble = (rabble + 7) / 8;
        levies_update();
        step_figures(2);
    }

    static ScenarioEvent& add_invasion(int soldiers, int point = 1) {
        ScenarioEvent& event = *add_runtime_event(EVENT_INVASION);
        event.subtype = 1;
        event.target = kRival;
        event.amount = soldiers;
        event.city = point;
        return event;
    }

    // The figures, and the two company passes of each day.
    template <class Done>
    static int fight_until(Done done, int limit = 20000) {
        int ticks = 0;
        for (; !done() && ticks < limit; ++ticks) {
            if (ticks % kTicksPerDay == 5 || ticks % kTicksPerDay == 29) update_companies(ticks % kTicksPerDay == 29);
            update_figures();
        }
        EXPECT_TRUE(done()) << "not within " << limit << " ticks";
        return ticks;
    }

    static void fight_for(int ticks) {
        fight_until([&] { return ticks-- <= 0; });
    }

    static int count(FigureType type) { return static_cast<int>(all_of_type(type).size()); }

    static std::vector<int> company_sizes(CompanyRange range, int soldier_type) {
        std::vector<int> sizes;
        for_each_company(range, [&](const Company& company) {
            if (company.soldier_type == soldier_type) sizes.push_back(company.member_count);
        });
        return sizes;
    }

    static bool all_members(int company, int action) {
        return !find_member(companies[company], [&](const Figure& soldier) { return soldier.action != action; });
    }
};

}  // namespace orvo
