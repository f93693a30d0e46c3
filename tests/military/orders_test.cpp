#include "game/map/construction/tool.h"
#include "game/map/map_geometry.h"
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
