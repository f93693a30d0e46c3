#include "game/ui/info/agora_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/economy/agora/sources.h"
#include "game/figures/walkers/service_walkers.h"
#include "game/render/draw/canvas.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/base/display.h"
#include "game/ui/info/info_pages.h"
#include "game/ui/info/info_window.h"

#include "tests/economy/economy_test.h"

namespace orvo {
namespace {

constexpr int kFoodRow = 0, kFleeceRow = 1, kWineRow = 3;
constexpr int kRed = 0xF800, kOrange = 0xFAC1, kPlain = 0;

class AgoraPanel : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        agora = id(place_agora(30, {BUILD_FOOD_VENDOR, BUILD_FLEECE_VENDOR, BUILD_WINE_VENDOR}));
    }

    Building& stall(int good) const { return buildings[agora_stall_for_good(agora, good)]; }

    // A vendor sent out with this list of stock slots.
    void send_vendor(Building& from, std::initializer_list<int> list) const {
        const int vendor = create_figure(kPlayerRuler, FIG_AGORAVENDOR, from.x, from.y, DIR_N, true);
        ASSERT_NE(vendor, 0);
        figures[vendor].shopping.items.fill(BuyerList::kEmpty);
        std::copy(list.begin(), list.end(), figures[vendor].shopping.items.begin());
        from.second_agent = static_cast<std::int16_t>(vendor);
    }

    int agora = 0;
};

TEST_F(AgoraPanel, AStallSaysWhyItHasNothingAndNoWorkersIsShownInOrange) {
    stall(GOOD_WINE).no_source_reason = SOURCE_CITY_HAS_NONE;
    const StallStatus open = agora_stall_status(agora, kWineRow);
    EXPECT_EQ(open.text, STALL_CITY_HAS_NONE);
    EXPECT_EQ(open.colour, kRed);

    stall(GOOD_WINE).employees = 0;
    const StallStatus unstaffed = agora_stall_status(agora, kWineRow);
    EXPECT_EQ(unstaffed.text, STALL_NO_WORKERS);
    EXPECT_EQ(unstaffed.colour, kOrange);

    agora_toggle_stall_row(agora, kWineRow + 1);
    EXPECT_EQ(agora_stall_status(agora, kWineRow).text, STALL_NOT_BUYING);
    agora_toggle_stall_row(agora, kWineRow + 1);
    EXPECT_EQ(agora_stall_status(agora, kWineRow).text, STALL_NO_WORKERS);
}

// A vendor counts as out buying when its list holds something other than 0 where the row keeps its sold mark: the
// wine row's mark is the fourth entry, which a wine vendor leaves empty (-1), and the food row's the first, which is
// slot 0 when wheat is the only food it fetches.
TEST_F(AgoraPanel, AVendorIsOutBuyingByTheEntryAtItsRowsSoldMark) {
    const struct {
        int row;
        GoodType good;
        std::initializer_list<int> list;
        StallText text;
    } cases[] = {
        {kWineRow, GOOD_WINE, {stock_slot_of_good(GOOD_WINE)}, STALL_OUT_BUYING},
        {kFoodRow, GOOD_WHEAT, {stock_slot_of_good(GOOD_FISH), stock_slot_of_good(GOOD_WHEAT)}, STALL_OUT_BUYING},
        {kFoodRow, GOOD_WHEAT, {stock_slot_of_good(GOOD_WHEAT)}, STALL_SOLD_OUT},
    };
    for (const auto& c : cases) {
        Building& seller = stall(c.good);
        seller.no_source_reason = SOURCE_FOUND;
        send_vendor(seller, c.list);
        const StallStatus status = agora_stall_status(agora, c.row);
        EXPECT_EQ(status.text, c.text) << c.row;
        EXPECT_EQ(status.colour, c.text == STALL_OUT_BUYING ? kPlain : kRed) << c.row;
    }
}

TEST_F(AgoraPanel, TheFoodRowTogglesNothingInACityWithoutFood) {
    city_food_list = {};

    agora_toggle_stall_row(agora, kFoodRow + 1);
    EXPECT_EQ(agora_order_state(agora, GOOD_FLEECE), ORDER_ACCEPT);
    EXPECT_EQ(agora_stall_status(agora, kFoodRow).text, STALL_NO_VENDOR);

    agora_toggle_stall_row(agora, kFleeceRow + 1);
    EXPECT_EQ(agora_order_state(agora, GOOD_FLEECE), ORDER_REFUSE);
}

// The page's pixels, as the info window shows it for the agora.
class AgoraPage : public AgoraPanel {
protected:
    std::vector<Pixel> drawn() const {
        clear_back_buffer();
        draw_agora_page();
        return std::vector<Pixel>(back_buffer, back_buffer + screen_width * screen_height);
    }

    // The rows where two drawings differ, from the page's corner.
    static std::pair<int, int> rows_that_differ(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        int top = screen_height, bottom = -1;
        for (int i = 0; i < std::ssize(a); ++i) {
            if (a[i] == b[i]) continue;
            top = std::min(top, i / screen_width);
            bottom = std::max(bottom, i / screen_width);
        }
        return {top - info.corner.y, bottom - info.corner.y};
    }

    void open() const {
        layout_popup_messages();
        current_screen = ScreenId::City;
        // Its street is the road's; its stalls are the agora's.
        const Building& food_stall = stall(GOOD_WHEAT);
        ASSERT_TRUE(open_info_window(tile_index(food_stall.x, food_stall.y)));
        ASSERT_EQ(info.building, agora);
    }

    int send_peddler(RoamerAction action) const {
        const Building& from = buildings[agora];
        const int peddler = create_figure(kPlayerRuler, FIG_PEDDLER, from.x, from.y, DIR_N, true);
        figures[peddler].action = action;
        buildings[agora].agent = static_cast<std::int16_t>(peddler);
        return peddler;
    }
};

// With nothing to sell the page says so whatever the peddler is doing: his good stands only before the line that
// says he is out.
TEST_F(AgoraPage, ThePeddlersGoodStandsOnlyBeforeTheLineThatHeIsOut) {
    buildings[agora].slot_stock(stock_slot_of_good(GOOD_FLEECE)) = 400;
    open();
    ASSERT_FALSE(agora_has_source(agora));
    const std::vector<Pixel> at_home = drawn();
    const int peddler = send_peddler(RoamerAction::Roaming);
    EXPECT_EQ(drawn(), at_home);
    figures[peddler].action = RoamerAction::Returning;
    EXPECT_EQ(drawn(), at_home);
}

// The line that the agora has nothing to sell stands high in the panel, yet below the count of its employees.
TEST_F(AgoraPage, TheLineThatNothingCanBeSoldLiesBelowTheEmployees) {
    open();
    ASSERT_FALSE(agora_has_source(agora));
    ASSERT_EQ(agora_stall_employees(agora, kAllStalls), agora_stall_workers_needed(agora));
    const std::vector<Pixel> staffed = drawn();

    stall(GOOD_FLEECE).employees += 1;
    const auto [count_top, count_bottom] = rows_that_differ(staffed, drawn());
    stall(GOOD_FLEECE).employees -= 1;

    buildings[agora].burning = 1;
    const auto [status_top, status_bottom] = rows_that_differ(staffed, drawn());
    ASSERT_GE(count_bottom, count_top);
    ASSERT_GE(status_bottom, status_top);
    EXPECT_GT(status_top, count_bottom);
}

}  // namespace
}  // namespace orvo
