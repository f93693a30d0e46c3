#include "game/map/construction/tool.h"
#include "game/map/map_geometry.h"
#include "game/myth/army/company.h"
#include "game/myth/army/company_selection.h"
#include "game/myth/army/war_footing.h"
#include "game/shell/base/keyboard.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/buttons.h"
#include "game/ui/military/military_input.h"
#include "tests/military/military_test.h"

namespace orvo {
namespace {

// The player's orders to companies, as the city view's clicks, the company page and the number keys give them.
class CompanyOrders : public MilitaryTest {
protected:
    void SetUp() override {
        MilitaryTest::SetUp();
        build_palace();
        levy(16);
        ASSERT_TRUE(companies[1].in_use && companies[2].in_use);
        open_screen(ScreenId::CityCompanySelected);
    }

    void TearDown() override {
        keyboard = {};
        settings.game_paused = 0;
        auto_defence = 0;
        construction.mouse_tile = 0;
        MilitaryTest::TearDown();
    }

    static void select_only(std::initializer_list<int> ids) {
        company_selection_clear();
        for (const int id : ids) company_selection_add(id);
    }

    static std::vector<int> selection() { return {selected_companies.begin(), selected_companies.end()}; }

    // The first playable tile of the street's row, on the map's western edge.
    static TilePos edge_of_street() {
        int x = 0;
        while (!is_playable(x, kStreet)) ++x;
        return {x, kStreet};
    }
};

TEST_F(CompanyOrders, AClickSendsTheSelectionUnlessPausedWithCtrlOrByTheMapsEdge) {
    select_only({1});
    const TilePos before = companies[1].ordered_tile();
    const auto order_to = [](TilePos tile) {
        construction.mouse_tile = tile_index(tile);
        order_selected_companies_to_tile();
    };

    settings.game_paused = 1;
    order_to(kField);
    settings.game_paused = 0;
    keyboard.ctrl_held = true;
    order_to(kField);
    keyboard.ctrl_held = false;
    ASSERT_TRUE(is_near_playable_edge(edge_of_street().x, edge_of_street().y, 3));
    order_to(edge_of_street());
    EXPECT_EQ(companies[1].ordered_tile(), before) << "paused, with Ctrl, and by the edge nothing is ordered";

    // Sent to where no enemy stands, it gives up the company it was set on, or it would fight no other.
    companies[1].target_company = 2;
    order_to(kField);
    EXPECT_EQ(companies[1].ordered_tile(), kField);
    EXPECT_EQ(companies[1].target_company, -1);
    EXPECT_NE(companies[2].ordered_tile(), kField) << "only the selection moves";
}

// A company lent to an ally's war is on its way abroad, whatever its standard's page shows: a map click leaves it on
// that way, while the rest of the selection moves.
TEST_F(CompanyOrders, AClickLeavesACompanyLentAbroadOnItsWay) {
    select_only({1, 2});
    companies[2].lent_to_army = 0;
    const TilePos lent_order = companies[2].ordered_tile();
    construction.mouse_tile = tile_index(kField);
    order_selected_companies_to_tile();
    EXPECT_EQ(companies[1].ordered_tile(), kField);
    EXPECT_EQ(companies[2].ordered_tile(), lent_order);
    companies[2].lent_to_army = kNoArmy;
}

TEST_F(CompanyOrders, TheCompanyPageTakesNoCommandWhilePausedOrUnderAutomaticDefence) {
    select_only({1});
    const auto command = [](CompanyCommand which) {
        widget_param = which;
        company_command_button();
    };
    const bool line = companies[1].line_formation;
    settings.game_paused = 1;
    command(COMPANY_TURN);
    settings.game_paused = 0;
    auto_defence = 1;
    command(COMPANY_TURN);
    auto_defence = 0;
    EXPECT_EQ(companies[1].line_formation, line);
    command(COMPANY_TURN);
    EXPECT_NE(companies[1].line_formation, line) << "a turn flips the line";
}

// A click takes the company whose standard stands on the tile, not that of a soldier; with Ctrl, on the company page,
// it adds the company to the twenty at most or takes it out.
TEST_F(CompanyOrders, AStandardsClickTakesItsCompanyAndCtrlAddsOrTakesOut) {
    const auto click_on = [](int figure) {
        construction.mouse_tile = figures[figure].grid_index;
        return select_company_at_mouse();
    };
    const int member = companies[2].members[0];
    ASSERT_NE(figures[member].grid_index, figures[companies[2].standard].grid_index);
    select_only({1});
    EXPECT_FALSE(click_on(member)) << "a soldier is not his company's standard";

    open_screen(ScreenId::City);
    EXPECT_TRUE(click_on(companies[2].standard));
    EXPECT_EQ(selection(), std::vector<int>{2});
    EXPECT_EQ(current_screen, ScreenId::CityCompanySelected);

    keyboard.ctrl_held = true;
    click_on(companies[1].standard);
    EXPECT_EQ(selection(), (std::vector<int>{2, 1}));
    click_on(companies[2].standard);
    click_on(companies[1].standard);
    EXPECT_EQ(selection(), std::vector<int>{});
    EXPECT_EQ(current_screen, ScreenId::CityCompanySelected) << "the page itself leaves when it has nobody to show";

    // Twenty are the most that the list holds: with twenty, a click changes nothing.
    company_selection_clear();
    for (int id = 3; id < 3 + kMaxSelectedCompanies; ++id) company_selection_add(id);
    click_on(companies[1].standard);
    EXPECT_EQ(selected_companies.count, kMaxSelectedCompanies);
    EXPECT_FALSE(companies[1].selected);
}

// The company page's right click goes back to the page it came from, and the companies stay chosen.
TEST_F(CompanyOrders, TheCompanyPageGoesBackWhereItCameFromKeepingTheSelection) {
    open_screen(ScreenId::City);
    construction.mouse_tile = figures[companies[1].standard].grid_index;
    ASSERT_TRUE(select_company_at_mouse());
    military_panel_back();
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(selection(), std::vector<int>{1});
    EXPECT_TRUE(companies[1].selected);
}

// A company at its fort takes the formation chosen for it when it is called out; its soldiers do not take it up in
// the fort.
TEST_F(CompanyOrders, AFormationChosenAtTheFortWaitsForTheCallOut) {
    select_only({1});
    ASSERT_FALSE(companies[1].in_field);
    std::vector<int> actions;
    for (const int member : companies[1].members)
        actions.push_back(member ? static_cast<int>(figures[member].action) : -1);
    widget_param = COMPANY_HOLD;
    company_command_button();
    EXPECT_EQ(companies[1].attack_mode, ATTACK_MODE_HOLD);
    std::vector<int> after;
    for (const int member : companies[1].members)
        after.push_back(member ? static_cast<int>(figures[member].action) : -1);
    EXPECT_EQ(after, actions);
}

// Called out from their forts, the companies gather each at its own gate: the first one's rally point is then its
// fort, into which the others would march.
TEST_F(CompanyOrders, CalledOutFromTheirFortsEachCompanyGathersAtItsOwnGate) {
    select_only({1, 2});
    ASSERT_NE(company_fort_tile(companies[1]), company_fort_tile(companies[2]));
    widget_param = COMPANY_MUSTER;
    company_command_button();
    for (const int id : {1, 2}) {
        EXPECT_TRUE(companies[id].in_field) << id;
        EXPECT_NE(companies[id].ordered_tile(), company_fort_tile(companies[3 - id])) << id;
    }
}

TEST_F(CompanyOrders, TheNumberKeysKeepAndRecallSelections) {
    select_only({1, 2});
    store_company_group(0);
    select_only({2});
    store_company_group(1);

    select_only({});
    recall_company_group(0);
    EXPECT_EQ(selection(), (std::vector<int>{1, 2}));
    EXPECT_EQ(current_screen, ScreenId::CityCompanySelected);

    // Group 1's only company has fallen: the selection of before comes back.
    companies[2].in_use = 0;
    select_only({1});
    recall_company_group(1);
    EXPECT_EQ(selection(), (std::vector<int>{1}));

    // Nothing in the group and nothing before it: back to the city page.
    select_only({});
    recall_company_group(1);
    EXPECT_EQ(selection(), std::vector<int>{});
    EXPECT_EQ(current_screen, ScreenId::City);

    // Keys 6 to 9 name no group.
    select_only({1});
    recall_company_group(5);
    store_company_group(5);
    EXPECT_EQ(selection(), (std::vector<int>{1}));
    companies[2].in_use = 1;
}

}  // namespace
}  // namespace orvo
