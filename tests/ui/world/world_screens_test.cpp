#include "game/ui/world/world_screens.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/myth/gods/god.h"
#include "game/scenario/goals/goal.h"
#include "game/shell/base/display.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/world/world_view.h"
#include "tests/scenario/world_test.h"

namespace orvo {
namespace {

class WorldScreens : public WorldTest {
protected:
    static constexpr Point kRelation{90, 145}, kAsk{38, 485}, kRequests{95, 485}, kGive{152, 485};
    static constexpr Point kRaid{50, 540}, kPrevious{35, 112}, kNext{150, 112}, kHistory{92, 108};

    static void click(Point at, bool PointerInput::*button = &PointerInput::left) {
        for (const bool down : {false, true, false}) {
            pointer_input.position = at;
            pointer_input.*button = down;
            run_frames(2);
        }
    }

    static void press(Point button) { click(get_worldmap_panel_origin() + button); }
    static void go_back() { click(pointer_input.position, &PointerInput::right); }

    static void select(Place place) {
        open_world_map_screen();
        click(world_to_screen({world_slots[place].x, world_slots[place].y}));
    }

    // Row `row` of a centred list of so many.
    static void choose(int row, int rows) {
        const int height = (rows * 28 + 60 + 15) / 16 * 16;
        click({screen_width / 2, (screen_height - height) / 2 + 54 + 28 * row});
    }
};

TEST_F(WorldScreens, CitiesArePickedByMouseOrInTurn) {
    select(RIVAL);
    EXPECT_EQ(selected_world_city(), &world_cities[RIVAL]);
    world_cities[OTHER_RIVAL].set_flag(CITY_FLAG_HIDDEN, true);
    press(kNext);
    EXPECT_EQ(selected_world_city(), &world_cities[VASSAL]);
    press(kPrevious);
    EXPECT_EQ(selected_world_city(), &world_cities[RIVAL]);
    select(OTHER_RIVAL);
    EXPECT_EQ(selected_world_city(), nullptr);
}

// The map takes a click at once, even while the button that the mouse has just left still fades.
TEST_F(WorldScreens, AClickOnTheMapStraightFromAButtonSelectsTheCity) {
    open_world_map_screen();
    pointer_input.position = get_worldmap_panel_origin() + kNext;
    run_frames(2);
    const WorldMapSlot& rival = world_slots[world_cities[RIVAL].slot];
    pointer_input.position = world_to_screen({rival.x, rival.y});
    for (const bool down : {true, false}) {
        pointer_input.left = down;
        run_frames(1);
    }
    EXPECT_EQ(selected_world_city(), &world_cities[RIVAL]);
}

TEST_F(WorldScreens, TheNearestObjectUnderTheMouseIsFoundAndExplained) {
    open_world_map_screen();
    const WorldMapSlot& rival = world_slots[world_cities[RIVAL].slot];
    const Point on_rival = world_to_screen({rival.x, rival.y});
    pointer_input.position = on_rival;
    run_frames(1);
    world_markers.clear();
    EXPECT_EQ(find_worldmap_objects_at_mouse().slot, world_cities[RIVAL].slot + 1);
    world_map_input();
    EXPECT_EQ(hovered_text_button, 2500);

    // A label can be picked, but it explains nothing.
    WorldMapSlot& label = world_slots[world_cities[RIVAL].slot];
    label.kind = SLOT_LABEL;
    hovered_text_button = 0;
    world_map_input();
    EXPECT_EQ(hovered_text_button, 0);

    // An army on the road nearer to the mouse wins over the city, and explains itself.
    world_markers.push_back({0, {on_rival.x - 2, on_rival.y - 2, 4, 4}, false, false});
    const WorldMapHit hit = find_worldmap_objects_at_mouse();
    EXPECT_EQ(hit.slot, 0);
    EXPECT_EQ(hit.marker, 0);
    world_map_input();
    EXPECT_EQ(hovered_text_button, 2500);
}

// The buttons that act on the selected city explain themselves only while they can be used; the others always.
TEST_F(WorldScreens, AGreyedCityButtonExplainsNothing) {
    constexpr int kAskId = 16, kPreviousId = 21, kTradeId = 24;
    constexpr Point kTrade{60, 210};
    const auto hover = [](Point button) {
        pointer_input.position = get_worldmap_panel_origin() + button;
        run_frames(2);
        hovered_text_button = 0;
        world_map_input();
        return hovered_text_button;
    };
    open_world_map_screen();
    EXPECT_EQ(hover(kAsk), 0);
    EXPECT_EQ(hover(kPrevious), kPreviousId);
    EXPECT_EQ(hover(kTrade), kTradeId);  // hidden, it says nothing but keeps the delay running
    select(ALLY);
    EXPECT_EQ(hover(kAsk), kAskId);
}

TEST_F(WorldScreens, ALoneCityIsItsOwnNeighbour) {
    for (int index = ALLY; index <= VASSAL; ++index) world_cities[index].set_flag(CITY_FLAG_HIDDEN, true);
    open_world_map_screen();
    world_map.selected_slot = world_cities[OTHER_ALLY].slot + 1;
    press(kNext);
    EXPECT_EQ(selected_world_city(), &world_cities[HOME]);
    press(kNext);
    EXPECT_EQ(selected_world_city(), &world_cities[HOME]);
    world_map.selected_slot = world_cities[VASSAL].slot + 1;
    press(kPrevious);
    EXPECT_EQ(selected_world_city(), &world_cities[HOME]);
}

TEST_F(WorldScreens, ThePanelStandsBesideTheCityPanelAndThePictureReachesUnderIt) {
    struct Case {
        int width, height, panel_x, picture_width;
    };
    const int saved_width = screen_width, saved_height = screen_height;
    for (const Case& c : {Case{800, 600, 614, 614}, {1024, 768, 838, 854}}) {
        screen_width = c.width;
        screen_height = c.height;
        set_side_panel_x();
        EXPECT_EQ(get_worldmap_panel_origin(), (Point{c.panel_x, 0})) << c.width;
        EXPECT_EQ(world_picture_area().width, std::min(c.picture_width, world_map.width)) << c.width;
    }
    screen_width = saved_width;
    screen_height = saved_height;
    set_side_panel_x();
}

TEST_F(WorldScreens, AForeignCityOfNoKnownStandingIsTakenForARivalOnceDrawn) {
    world_cities[VASSAL].status = STATUS_COLONY;
    select(ALLY);
    EXPECT_EQ(world_cities[VASSAL].status, STATUS_RIVAL);
    EXPECT_EQ(world_cities[ALLY].status, STATUS_ALLY);
}

TEST_F(WorldScreens, EveryPanelOpensWithItsTextsAndCloses) {
    schedule(EVENT_REQUEST, 0, ALLY, GOOD_WINE, 8);
    pass_months(1);
    log_city_history({.city = ALLY, .phrase = PHRASE_trade_resumed_history});
    select(ALLY);
    const int missing = missing_count();
    for (const Point button : {kRelation, kAsk, kRequests, kGive, kHistory}) {
        press(button);
        EXPECT_EQ(current_screen, ScreenId::WorldPanel);
        go_back();
        EXPECT_EQ(current_screen, ScreenId::WorldMap);
    }
    EXPECT_EQ(missing_count(), missing);
}

// A fresh line, whose change is not known, is drawn as a line of no change: with no mark of a loss.
TEST_F(WorldScreens, AHistoryLineWithNoChangeToShowHasNoMark) {
    constexpr int kWidth = 592, kHeight = 368;
    const auto panel_drawn = [&](int change) {
        city_history.count = 0;
        log_city_history({.city = ALLY, .phrase = PHRASE_trade_resumed_history, .favour_change = change});
        select(ALLY);
        press(kHistory);
        const int left = (screen_width - kWidth) / 2, top = (screen_height - kHeight) / 2;
        std::vector<std::uint16_t> pixels;
        for (int y = top; y < top + kHeight; ++y) {
            pixels.insert(pixels.end(), back_buffer + y * screen_width + left,
                          back_buffer + y * screen_width + left + kWidth);
        }
        go_back();
        return pixels;
    };
    const std::vector<std::uint16_t> unchanged = panel_drawn(0);
    EXPECT_EQ(panel_drawn(kNoFavourChange), unchanged);
    EXPECT_NE(panel_drawn(-70), unchanged);
}

// A call for troops shows no number, but its name is in the plural when it asks for more than one.
TEST_F(WorldScreens, ACallForTroopsIsNamedInThePluralForMoreThanOne) {
    constexpr int kWidth = 496, kHeight = 416, kRowTop = 96, kRowLeft = 38, kRowRight = 438, kRowHeight = 40;
    schedule(EVENT_REQUEST, 0, ALLY, ITEM_TROOPS, 1, REQUEST_UNDER_ATTACK);
    schedule(EVENT_REQUEST, 0, OTHER_ALLY, ITEM_TROOPS, 5, REQUEST_UNDER_ATTACK);
    schedule(EVENT_REQUEST, 0, VASSAL, ITEM_TROOPS, 9, REQUEST_UNDER_ATTACK);
    pass_months(1);
    const auto first_row_drawn = [&](Place place) {
        select(place);
        press(kRequests);
        EXPECT_EQ(current_screen, ScreenId::WorldPanel);
        const int left = (screen_width - kWidth) / 2, top = (screen_height - kHeight) / 2;
        std::vector<std::uint16_t> pixels;
        for (int y = top + kRowTop; y < top + kRowTop + kRowHeight; ++y) {
            pixels.insert(pixels.end(), back_buffer + y * screen_width + left + kRowLeft,
                          back_buffer + y * screen_width + left + kRowRight);
        }
        go_back();
        return pixels;
    };
    const std::vector<std::uint16_t> five = first_row_drawn(OTHER_ALLY);
    EXPECT_EQ(first_row_drawn(VASSAL), five) << "no number is shown";
    EXPECT_NE(first_row_drawn(ALLY), five);
}

TEST_F(WorldScreens, AGiftIsSentInTheSizesThatThePlayerCanAfford) {
    city.treasury = 1000;
    select(ALLY);
    press(kGive);
    choose(0, 1);
    choose(1, 2);
    EXPECT_EQ(city.treasury, 0);
    EXPECT_EQ(current_screen, ScreenId::WorldMap);
}

TEST_F(WorldScreens, MoneyIsOfferedAsAGiftFromFiveHundredDrachmas) {
    for (const auto& [treasury, left] : {std::pair{450, 450}, {500, 0}}) {
        city.treasury = treasury;
        select(ALLY);
        press(kGive);
        choose(0, 1);
        choose(0, 3);  // the sizes' panel is as high as one of three rows
        EXPECT_EQ(city.treasury, left) << treasury;
        open_screen(ScreenId::WorldMap);
    }
}

TEST_F(WorldScreens, AStrikeIsPickedAndConfirmed) {
    world_cities[ALLY].favour = 100;
    world_cities[ALLY].strength = 50;
    select(ALLY);
    press(kAsk);
    choose(2, 3);
    ASSERT_EQ(current_screen, ScreenId::ListPicker);
    click({listbox.x + 100, listbox.y + 42});
    ASSERT_EQ(current_screen, ScreenId::MessageBox);
    click(dialog_origin() + Point{350, 195});
    EXPECT_EQ(current_screen, ScreenId::WorldMap);
    ASSERT_EQ(event_list.count, 1);
    EXPECT_EQ(event_list.events[0].target, OTHER_RIVAL);

    pass_months(1);
    run_frames(1);
    EXPECT_EQ(world_markers.size(), 1u);
}

TEST_F(WorldScreens, OnlyAnEnemyCanBeRaided) {
    select(VASSAL);
    press(kRaid);
    EXPECT_EQ(event_list.count, 0);
    select(RIVAL);
    press(kRaid);
    EXPECT_TRUE(event_list.events[0].has(EVENT_FLAG_RAID));
}

TEST_F(WorldScreens, TheGoalEditorAddsAndRemovesAQuestWithItsEvent) {
    constexpr Point kAdd{200, 355}, kRemove{440, 355};
    const auto click_editor = [](Point at) {
        get_goal_editor_window().open();
        for (const bool down : {true, false}) {
            pointer_input = {dialog_origin() + at, down};
            update_mouse_state();
            get_goal_editor_window().handle_input();
        }
    };
    click_editor(kAdd);
    listbox_close();
    EXPECT_EQ(goal_list.count, 0);

    click_editor(kAdd);
    listbox_pick(GOAL_QUEST);
    EXPECT_EQ(event_list.count, 1);
    click_editor(kRemove);
    EXPECT_EQ(goal_list.count, 0);
    EXPECT_EQ(event_list.count, 0);
}

TEST_F(WorldScreens, ASelectionPastTheEndRemovesTheLastQuestWithItsEvent) {
    constexpr Point kAdd{200, 355}, kRemove{440, 355}, kElsewhere{0, 0};
    const auto click = [](Point at) {
        for (const bool down : {true, false}) {
            pointer_input = {dialog_origin() + at, down};
            update_mouse_state();
            get_goal_editor_window().handle_input();
        }
    };
    get_goal_editor_window().open();
    for (int quest = 0; quest < 2; ++quest) {
        click(kAdd);
        listbox_pick(GOAL_QUEST);
        click(kElsewhere);  // the countdown to the event dialog runs out
    }
    ASSERT_EQ(event_list.count, 2);
    const int first_event = goal_list.goals[0].p1;
    click(kRemove);
    EXPECT_EQ(goal_list.count, 1);
    EXPECT_EQ(goal_list.goals[0].p1, first_event);
    click(kRemove);
    EXPECT_EQ(goal_list.count, 0);
    EXPECT_EQ(event_list.count, 0);
    click(kRemove);
    EXPECT_EQ(goal_list.count, 0);
    goal_list = {};
}

// Only the goals of one number open the number entry; an old delivery pack, or a kind that no editor writes, opens
// nothing.
TEST_F(WorldScreens, AGoalOfAKindWithoutADialogOpensNothing) {
    constexpr Point kFirstRow{300, 115};
    for (const auto& [kind, entry] : {std::pair{GOAL_POPULATION, true},
                                      {GOAL_SURVIVE, true},
                                      {GOAL_DELIVERY_PACK, false},
                                      {static_cast<GoalKind>(15), false}}) {
        goal_list = {};
        goal_list.count = 1;
        goal_list.goals[0].kind = kind;
        get_goal_editor_window().open();
        for (const bool down : {true, false}) {
            pointer_input = {dialog_origin() + kFirstRow, down};
            update_mouse_state();
            get_goal_editor_window().handle_input();
        }
        EXPECT_EQ(current_screen == ScreenId::NumberEntry, entry) << kind;
    }
    goal_list = {};
}

TEST_F(WorldScreens, ADeliveryGoalTakesItsGoodIntoItsFirstByteOnly) {
    constexpr Point kAdd{200, 355}, kGoodButton{200, 240};
    const auto click = [](Point at) {
        for (const bool down : {true, false}) {
            pointer_input = {dialog_origin() + at, down};
            update_mouse_state();
            get_goal_editor_window().handle_input();
        }
    };
    get_goal_editor_window().open();
    click(kAdd);
    constexpr int kDeliveryRow = 11;  // after the kinds 0 to 10
    listbox_pick(kDeliveryRow);
    ASSERT_EQ(goal_list.goals[0].kind, GOAL_DELIVERY);
    goal_list.goals[0].p1 = 0x0a0b0c00;
    click({0, 0});  // the dialog opens two frames after the kind is chosen
    click(kGoodButton);
    listbox_pick(GOOD_TIMBER);
    EXPECT_EQ(goal_list.goals[0].p1, 0x0a0b0c00 | GOOD_TIMBER);
    goal_list = {};
}

TEST_F(WorldScreens, TheGoalDialogsKeepTheirCountsWithinBounds) {
    constexpr Point kAdd{200, 355}, kRemove{440, 355}, kSubject{200, 240}, kAmount{420, 240}, kElsewhere{0, 0};
    const auto click = [](Point at) {
        for (const bool down : {true, false}) {
            pointer_input = {dialog_origin() + at, down};
            update_mouse_state();
            get_goal_editor_window().handle_input();
        }
    };
    const auto enter = [](int number) {
        for (const char digit : std::to_string(number)) listbox_enter_digit(digit - '0');
        listbox_commit_number();
    };
    const auto close_dialog = [&] {
        mouse.right_pressed = true;
        get_goal_editor_window().handle_input();
        mouse.right_pressed = false;
    };
    constexpr int kAnyGod = GOD_COUNT;
    get_goal_editor_window().open();

    click(kAdd);
    listbox_pick(GOAL_SANCTUARY);
    click(kElsewhere);  // the dialog opens two frames after the kind is chosen
    ScenarioGoal& sanctuaries = goal_list.goals[0];
    click(kSubject);
    listbox_pick(kAnyGod);
    EXPECT_EQ(sanctuaries.p1, GOD_NONE);
    EXPECT_EQ(sanctuaries.p3, 0);  // choosing the god leaves the count of a goal for any god alone
    for (const auto& [typed, kept] : {std::pair{9, 4}, {0, 1}, {3, 3}}) {
        click(kAmount);
        enter(typed);
        EXPECT_EQ(sanctuaries.p3, kept) << typed;
    }
    click(kSubject);
    listbox_pick(GOD_ARES);
    EXPECT_EQ(sanctuaries.p1, GOD_ARES);
    EXPECT_EQ(sanctuaries.p3, 1);
    close_dialog();

    click(kAdd);
    listbox_pick(GOAL_MILITARY);
    click(kElsewhere);
    ScenarioGoal& army = goal_list.goals[1];
    ASSERT_EQ(army.p1, MILITARY_HOPLITES);
    ASSERT_EQ(army.p2, 8);
    for (const int next : {MILITARY_HORSEMEN, MILITARY_WARSHIPS, MILITARY_RABBLE, MILITARY_HOPLITES}) {
        click(kSubject);
        EXPECT_EQ(army.p1, next);
    }
    EXPECT_EQ(army.p2, 6);  // stepping to the warships lowered the count
    close_dialog();

    // Removing the last goal leaves the selection past the end, where the next removal takes the new last goal.
    click(kRemove);
    ASSERT_EQ(goal_list.count, 1);
    click(kRemove);
    EXPECT_EQ(goal_list.count, 0);
    goal_list = {};
}

}  // namespace
}  // namespace orvo
