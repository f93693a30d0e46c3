#include "game/ui/side_panel/side_panel.h"

#include <algorithm>
#include <functional>

#include "game/economy/building.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/people/sentiment.h"
#include "game/figures/figure_table.h"
#include "game/map/grids.h"
#include "game/myth/gods/god.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/messages/message_context.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/phrases/phrase_store.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/app/display_mode.h"
#include "game/shell/base/display.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/construction/build_menu.h"
#include "game/ui/overview/status_lines.h"
#include "game/ui/side_panel/alerts.h"
#include "game/ui/side_panel/message_ticker.h"
#include "game/ui/side_panel/overseers.h"
#include "game/ui/side_panel/pages/overseer_page.h"
#include "game/ui/world/world_screens.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class SidePanelTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        side_panel = {};
        reset_alert_locations();
    }
    void TearDown() override { current_overlay_id = OverlayId::None; }
};

// The ticker's area is hovered whenever the mouse is in it, edges included; with nothing to show a press opens nothing.
TEST_F(SidePanelTest, TheTickersAreaIsHoveredEvenWhenEmpty) {
    clear_city_messages();
    current_screen = ScreenId::City;
    const struct {
        Point at;
        bool hovered;
    } kCases[] = {{{8, 512}, true}, {{8 + 155, 512 + 50}, true}, {{7, 512}, false}, {{8, 512 + 51}, false}};
    for (const auto& [at, hovered] : kCases) {
        mouse.x = side_panel_x + at.x;
        mouse.y = at.y;
        mouse.left_pressed = true;
        message_ticker_input();
        clear_mouse_clicks();
        EXPECT_EQ(is_message_ticker_hovered(), hovered) << at.x << "," << at.y;
        EXPECT_EQ(current_screen, ScreenId::City);
    }
}

// A message of a category that the player keeps in the log alone still has its summary while it waits for a vital
// answer; looking at it settles no offer.
TEST_F(SidePanelTest, TheTickerShowsAMutedMessageOnlyWhileItAwaitsAVitalAnswer) {
    constexpr int kFirstAlwaysFullCategory = 19;
    constexpr int kVitalReply = 0b1000, kOfferReplies = 0b11;
    settings.message_category_modes.fill(static_cast<int>(MessageDisplay::LogOnly));
    int phrase = 0;
    while (phrase < kPhraseCount && (phrase_categories.of_phrase[phrase] >= kFirstAlwaysFullCategory ||
                                     map_message_to_phrase(phrase) == kNoPhrase))
        ++phrase;
    ASSERT_LT(phrase, kPhraseCount);
    const struct {
        int replies;
        bool summarised;
    } kCases[] = {{kVitalReply, true}, {kOfferReplies, false}, {0, false}};
    for (const auto& [replies, summarised] : kCases) {
        clear_city_messages();
        current_screen = ScreenId::City;
        ScenarioEvent& gift = *add_runtime_event(EVENT_GIFT);
        gift.state = OFFER_MADE;
        MessageContext context = phrase_context(phrase, phrase);
        context.event_index = gift.index;
        context.reply_flags = replies;
        post_city_message(MESSAGE_GENERAL, 0, 0, &context);
        const int state_after_post = gift.state;

        message_log.selected = -1;
        draw_message_ticker();
        mouse.x = side_panel_x + 20;
        mouse.y = 530;
        mouse.left_pressed = true;
        message_ticker_input();
        clear_mouse_clicks();
        EXPECT_EQ(message_log.selected == 0, summarised) << replies;
        EXPECT_EQ(gift.state, state_after_post) << replies;
    }
    settings.message_category_modes.fill(static_cast<int>(MessageDisplay::Full));
}

// A forced top bar is drawn under a dialog over the city, but never where no city lies under the screen.
// A display change sets the ticker up again: a summary stepped back to an older message returns to the newest.
TEST_F(SidePanelTest, ADisplayChangeBringsTheTickerBackToTheNewestMessage) {
    int phrase = 0;
    while (phrase < kPhraseCount && map_message_to_phrase(phrase) == kNoPhrase) ++phrase;
    ASSERT_LT(phrase, kPhraseCount);
    clear_city_messages();
    current_screen = ScreenId::City;
    for (int posted = 0; posted < 2; ++posted) {
        MessageContext context = phrase_context(phrase, phrase);
        post_city_message(MESSAGE_GENERAL, 0, 0, &context);
    }
    const auto opened_after = [](bool step_older, bool change_display) {
        current_screen = ScreenId::City;  // the message window that the last click opened is closed
        if (step_older) {
            mouse.x = side_panel_x + 8 + 155 + 5;
            mouse.y = 512 + 31 + 5;
            mouse.left_pressed = true;
            EXPECT_TRUE(message_ticker_input());
            clear_mouse_clicks();
        }
        if (change_display) switch_resolution(settings.screen_mode);
        message_log.selected = -1;
        mouse.x = side_panel_x + 20;
        mouse.y = 530;
        mouse.left_pressed = true;
        message_ticker_input();
        clear_mouse_clicks();
        return message_log.selected;
    };
    const int newest = opened_after(false, false);
    const int older = opened_after(true, false);
    ASSERT_NE(newest, older);
    EXPECT_EQ(opened_after(false, true), newest);
}

TEST_F(SidePanelTest, AForcedTopBarNeedsACityUnderTheScreen) {
    const auto drawn_on = [](ScreenId screen) {
        current_screen = screen;
        clear_back_buffer();
        draw_top_bar(true);
        return std::any_of(back_buffer, back_buffer + screen_width * screen_height,
                           [](std::uint16_t p) { return p != 0; });
    };
    EXPECT_FALSE(drawn_on(ScreenId::MainMenu));
    EXPECT_FALSE(drawn_on(ScreenId::ProfileList));
    EXPECT_TRUE(drawn_on(ScreenId::SaveDialog));
    EXPECT_TRUE(drawn_on(ScreenId::City));
    current_screen = ScreenId::City;
}

// The narrowest screen keeps the treasury and the population where the last wider mode put them.
TEST_F(SidePanelTest, AtTheNarrowestWidthTheTopBarKeepsTheLastWiderPlaces) {
    const int width_before = screen_width;
    const auto field_at = [](int width, int x) {
        screen_width = width;
        set_side_panel_x();
        mouse.x = x;
        mouse.y = 10;
        return hover_top_bar();
    };
    EXPECT_EQ(field_at(1024, 386), 1);
    EXPECT_EQ(field_at(640, 200), 0);
    EXPECT_EQ(field_at(800, 280), 1);
    EXPECT_EQ(field_at(640, 280), 1);
    screen_width = width_before;
    set_side_panel_x();
}

TEST_F(SidePanelTest, KeysAndWheelPassOverDisabledOverseers) {
    city.overseer_enabled[OVERSEER_FOOD] = 0;
    select_overseer_by_key('2');
    cycle_overseer(-1);
    EXPECT_EQ(side_panel.overseer_kind, OVERSEER_HOUSING);
    cycle_overseer(1);
    EXPECT_EQ(side_panel.overseer_kind, OVERSEER_INDUSTRY);
    cycle_overseer(20);
    EXPECT_EQ(side_panel.overseer_kind, OVERSEER_OVERVIEW);
}

TEST_F(SidePanelTest, TheCurrentOverseersKeyOpensAndClosesItsAdvisor) {
    select_overseer_by_key('1');
    EXPECT_EQ(current_screen, ScreenId::Advisors);
    select_overseer_by_key('1');
    EXPECT_EQ(current_screen, ScreenId::City);
}

TEST_F(SidePanelTest, SpaceBringsBackTheOverlayLastChosen) {
    select_overseer(OVERSEER_HYGIENE);
    select_overlay(OverlayId::Crime);
    select_overlay(OverlayId::Crime);
    EXPECT_EQ(current_overlay_id, OverlayId::None);
    toggle_overlay();
    EXPECT_EQ(current_overlay_id, OverlayId::Crime);
}

// A new overseer brings his own overlay, lit on his page: another of his shows at the first click, and the lit one
// goes off, as any overlay that is chosen again does.
TEST_F(SidePanelTest, AnotherOverseerShowsHisOwnOverlayInPlaceOfTheOneShown) {
    select_overseer(OVERSEER_HYGIENE);
    select_overlay(OverlayId::Water);
    select_overseer(OVERSEER_CULTURE);
    EXPECT_EQ(current_overlay_id, OverlayId::Philosophy);
    select_overlay(OverlayId::Athletics);
    EXPECT_EQ(current_overlay_id, OverlayId::Athletics);

    select_overseer(OVERSEER_HOUSING);
    EXPECT_EQ(current_overlay_id, OverlayId::HouseNeeds);
    select_overlay(OverlayId::HouseNeeds);
    EXPECT_EQ(current_overlay_id, OverlayId::None);
    select_overseer(OVERSEER_CULTURE);
    EXPECT_EQ(current_overlay_id, OverlayId::None) << "with no overlay shown, a new overseer shows none";
    toggle_overlay();
    EXPECT_EQ(current_overlay_id, OverlayId::Athletics) << "the one he showed last";
}

// Taking up a tool, or coming back from the world map, shows the overseer's report again, with no advisor open.
TEST_F(SidePanelTest, ATakenToolOrTheWorldMapsCloseBringsBackTheReport) {
    const std::function<void()> ways[] = {[] { choose_build_entry(BuildGroup::Roads, 1); },
                                          [] {
                                              current_screen = ScreenId::WorldMap;
                                              close_world_map();
                                          }};
    for (const auto& way : ways) {
        side_panel.panel_tab = PanelTab::Minimap;
        side_panel.advisor_open = true;
        way();
        EXPECT_EQ(side_panel.panel_tab, PanelTab::Report);
        EXPECT_FALSE(side_panel.advisor_open);
        EXPECT_EQ(current_screen, ScreenId::City);
    }
}

// The aesthetics page lists its monuments in rows of 12 pixels from (53, 114), each row answering where it is drawn.
TEST_F(SidePanelTest, TheAestheticsRowsStandFromTheirCorner) {
    commemorative_counts = {};
    commemorative_counts[1] = commemorative_counts[2] = 1;
    select_overseer(OVERSEER_AESTHETICS);
    draw_overseer_page();
    struct Case {
        Point at;  // from the panel's left edge and the screen's top
        bool on_a_row;
    };
    constexpr Case kCases[] = {{{53, 114}, true},  {{175, 137}, true},  {{53, 113}, false},
                               {{52, 120}, false}, {{176, 120}, false}, {{100, 138}, false}};
    for (const Case& c : kCases) {
        mouse.x = side_panel_x + c.at.x;
        mouse.y = c.at.y;
        EXPECT_EQ(page_buttons_input(), c.on_a_row) << c.at.x << ", " << c.at.y;
    }
    commemorative_counts = {};
}

// The world-map button leads from the city to the world map and back, and elsewhere does nothing.
TEST_F(SidePanelTest, TheWorldMapButtonLeadsOnlyBetweenTheCityAndTheWorldMap) {
    struct Case {
        ScreenId from;
        bool allowed;
        ScreenId to;
    };
    constexpr Case kCases[] = {
        {ScreenId::City, true, ScreenId::WorldMap},
        {ScreenId::WorldMap, true, ScreenId::City},
        {ScreenId::Advisors, true, ScreenId::Advisors},
        {ScreenId::CityCompanySelected, true, ScreenId::CityCompanySelected},
        {ScreenId::City, false, ScreenId::City},
    };
    world_map_lock = 0;
    for (const Case& c : kCases) {
        city.world_map_allowed = c.allowed;
        current_screen = c.from;
        toggle_world_map();
        EXPECT_EQ(current_screen, c.to) << static_cast<int>(c.from) << " " << c.allowed;
    }
}

// The hygiene page's line on unrest weighs the shares of the houses above 80 and from 71 to 80.
TEST_F(SidePanelTest, TheUnrestClassWeighsTheSharesOfRestlessHouses) {
    struct Case {
        std::vector<int> houses;
        int health_class;
        int message;
    };
    const Case kCases[] = {
        {{}, 23, 142},
        {{40, 50}, 23, 142},
        {{75, 75, 75, 75}, 18, 137},
        {{75, 75, 75, 75, 75, 60, 60, 60, 60, 60}, 22, 141},
        {{85, 85, 85, 60, 60, 60, 60, 60, 60, 60}, 19, 138},
        {{85, 85, 60, 60, 60, 60, 60, 60, 60, 60}, 21, 139},
        {{85, 60, 60, 60, 60, 60, 60, 60, 60, 60}, 22, 141},
    };
    for (const Case& c : kCases) {
        std::vector<int> ids;
        for (const int value : c.houses) {
            const int id = building_create(BUILD_HOUSE1, 10 + 2 * std::ssize(ids), 10);
            buildings[id].state = BuildingState::InUse;
            buildings[id].house_value = value;
            ids.push_back(id);
        }
        compute_housing_rating_class();
        EXPECT_EQ(city.health_class, c.health_class) << c.houses.size();
        EXPECT_EQ(city.housing_rating_class, c.message) << c.houses.size();
        for (const int id : ids) buildings[id].state = BuildingState::Free;
    }
}

TEST_F(SidePanelTest, AnAlertKeepsTwentyPlacesAndEndsAfterTheLast) {
    constexpr int kPlague = 8, kCategory = 1;
    add_alert_location_at(kPlague, 50, 50);
    for (int x = 0; x < 24; ++x) append_alert_location(kPlague, tile_index(40 + x, 52));
    for (int click = 0; click < 20; ++click) {
        expire_alert(kCategory, true, false);
        ASSERT_EQ(alert_kind(kCategory), kPlague);
        go_to_alert_location(kCategory);
    }
    expire_alert(kCategory, true, false);
    EXPECT_FALSE(has_alert(kCategory));
}

TEST_F(SidePanelTest, AnAlertWithADamagedCountIsDoneAtTheFirstClick) {
    for (const int count : {-1, 21}) {
        add_alert_location_at(0, 50, 50);
        alert_locations[0].count = count;
        alert_locations[0].cursor = -5;
        go_to_alert_location(0);
        EXPECT_EQ(alert_locations[0].count, 0);
        expire_alert(0, true, false);
        EXPECT_FALSE(has_alert(0)) << count;
    }
}

TEST_F(SidePanelTest, AnAlertFadesAfterNineDaysUnlessHovered) {
    calendar.day = 3;
    add_alert_location_at(0, 50, 50);
    calendar.day = 11;
    expire_alert(0, false, false);
    calendar.day = 12;
    expire_alert(0, true, false);
    EXPECT_TRUE(has_alert(0));
    expire_alert(0, false, false);
    EXPECT_FALSE(has_alert(0));
}

TEST_F(SidePanelTest, EmploymentLineFollowsJoblessAndVacancies) {
    constexpr int kCases[][4] = {{11, 0, 97, 106},  {6, 0, 99, 108},   {3, 2, 105, 114}, {3, 6, 100, 109},
                                 {0, 21, 101, 110}, {0, 11, 102, 111}, {0, 6, 103, 112}};
    for (const auto& [jobless, vacancies, page_text, panel_text] : kCases) {
        city.unemployment_percent = jobless;
        city.unfilled_jobs = vacancies;
        EXPECT_EQ(choose_status_text_employment(Wording::Page).text, page_text);
        EXPECT_EQ(choose_status_text_employment(Wording::Panel).text, panel_text);
    }
}

TEST_F(SidePanelTest, StatusLinesCopeWithTheExtremes) {
    city.food_needed_per_month = scenario.no_food_needed = 0;
    EXPECT_EQ(choose_status_text_food_production().text, 81);
    EXPECT_EQ(choose_status_text_food_stores(Wording::Page).text, 88);
    city.complaint_shown = COMPLAINT_DEBT;
    city.sentiment = 100;
    EXPECT_EQ(choose_status_text_mood(Wording::Page).text, 25);
    EXPECT_EQ(choose_status_text_mood(Wording::Page).second_line, -1);
    city.sentiment = 0;
    EXPECT_EQ(choose_status_text_mood(Wording::Page).text, 14);
    EXPECT_GT(choose_status_text_mood(Wording::Page).second_line, 0);
}

TEST_F(SidePanelTest, TheFoodPagesCommentChangesAtItsBandsEdges) {
    // The comment is text 3 + band of the food page.
    for (const auto& [percent, comment] : {std::pair{0, 3},
                                           {70, 3},
                                           {71, 4},
                                           {85, 4},
                                           {86, 5},
                                           {95, 5},
                                           {96, 6},
                                           {110, 6},
                                           {111, 7},
                                           {150, 7},
                                           {151, 8}}) {
        EXPECT_EQ(3 + food_supply_band(percent), comment) << percent;
    }
}

TEST_F(SidePanelTest, TheGodsLineCountsAngryGodsUpToFour) {
    // Five or more angry gods keep the line of four, where a count past the table would say that none troubles the
    // city.
    constexpr int kExpected[] = {175, 168, 167, 166, 165, 165, 165};
    for (int count = 0; count < std::ssize(kExpected); ++count) {
        for (int god = 0; god < GOD_COUNT; ++god) {
            gods[god].hostile = 1;
            gods[god].active = GOD_ACTIVE;
            gods[god].figure = 0;
            if (god < count) {
                const int id = create_figure(kPlayerRuler, FIG_GOD, 40 + 2 * god, 40, 0, true);
                figures[id].kind = static_cast<std::uint8_t>(god);
                gods[god].figure = id;
            }
        }
        const StatusText status = choose_status_text_gods();
        EXPECT_EQ(status.text, kExpected[count]) << count;
        EXPECT_EQ(status.tone, count == 0 ? Tone::Plain : Tone::Warning) << count;
    }
}

// With no room, whether or not any house stands yet, newcomers are told that no house has room for them.
TEST_F(SidePanelTest, HousingPageSaysNoHouseHasRoomWhenThereIsNone) {
    constexpr int kNoRoom = 13;
    city.immigration_state = 0;
    city.immigration_percent = 100;
    city.placed_this_pass = 0;
    city.housing_spare_room = 0;
    for (const int capacity : {0, 60}) {
        city.housing_capacity = capacity;
        EXPECT_EQ(housing_page_detail().index, kNoRoom) << capacity;
    }
}

}  // namespace
}  // namespace orvo
