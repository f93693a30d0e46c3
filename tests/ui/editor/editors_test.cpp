#include <gtest/gtest.h>

#include <map>

#include "game/economy/city.h"
#include "game/economy/trade/traders.h"
#include "game/map/disasters/landslide.h"
#include "game/map/editor/brush.h"
#include "game/map/map_geometry.h"
#include "game/map/terrain/heights.h"
#include "game/myth/myth_table.h"
#include "game/scenario/campaign/adventure.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/goals/outcome.h"
#include "game/scenario/world/world_goods.h"
#include "game/shell/base/display.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/debug/code_entry.h"
#include "game/ui/editor/adventure/mission_goods.h"
#include "game/ui/editor/adventure/mission_slots.h"
#include "game/ui/editor/events/event_edits.h"
#include "game/ui/editor/events/event_pages.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/map/map_checks.h"
#include "game/ui/editor/map/point_resets.h"
#include "game/ui/editor/map_files.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/editor/picker_actions.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world/route_editor.h"
#include "game/ui/editor/world/side_panels.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/world/world_view.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class EditorTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        set_current_adventure("Test");
        reset_adventure();
        remove_file(get_adventure_map_path(0));
        edit_adventure_map(0);
    }

    void TearDown() override {
        close_worldmap_editor();
        editor_active = false;
    }

    // `offset` is from the middle of the picture.
    static bool place(WorldSlotKind kind, Point offset) {
        const Point at = Point{world_map.width / 2, world_map.height / 2} + offset;
        world_map.scroll_x = at.x - 100;
        world_map.scroll_y = at.y - 100;
        mouse.x = world_to_screen(at).x;
        mouse.y = world_to_screen(at).y;
        start_placing_object(kind);
        return place_world_map_object(world_map.slot_count);
    }

    static std::vector<int> steps() {
        std::vector<int> all;
        for (int i = 0; i < adventure.episode_count; ++i) all.push_back(adventure.records[i].end_step);
        return all;
    }
};

TEST(EventEdits, AnEndOfARangeKeepsTheOtherWhileTheyAreInOrder) {
    const struct {
        ValueSpec before;
        void (*set)(ValueSpec&, int);
        int value;
        ValueSpec after;
    } cases[] = {
        {ValueSpec::single(5), set_spec_low, 3, ValueSpec::range(3, 5)},
        {ValueSpec::single(5), set_spec_low, 7, ValueSpec::single(7)},
        {ValueSpec::range(5, 10), set_spec_high, 12, ValueSpec::range(5, 12)},
        {ValueSpec::range(5, 10), set_spec_high, 4, ValueSpec::single(4)},
        {{1, 2, 3}, set_spec_high, 9, ValueSpec::single(9)},
    };
    for (auto [spec, set, value, after] : cases) {
        set(spec, value);
        EXPECT_EQ(spec, after) << value;
    }
}

TEST(EventEdits, OnlySomeKindsMayRunAtTheMissionsEnd) {
    for (const auto& [kind, third] : {std::pair{EVENT_REQUEST, 0}, {EVENT_PRICE_RISE, EVENT_FLAG_END_OF_MISSION}}) {
        ScenarioEvent event{};
        event.kind = kind;
        for (const int expected : {int{EVENT_FLAG_REPEATING}, int{EVENT_FLAG_TRIGGERED_ONLY}, third}) {
            cycle_trigger_mode(event);
            EXPECT_EQ(int(event.flags), expected);
        }
    }
}

TEST(EventEdits, TheFailOutcomeCyclesPastWhatTheRequestCannotBring) {
    const struct {
        int type;
        std::vector<int> outcomes;
    } cases[] = {
        {REQUEST_UNDER_ATTACK, {1, 2, 0}},
        {REQUEST_ATTACKS_RIVAL, {2, 0, 2}},
        {REQUEST_TERRORIZED, {1, 0, 1}},
    };
    for (const auto& [type, outcomes] : cases) {
        ScenarioEvent event{};
        event.kind = EVENT_REQUEST;
        event.type = static_cast<std::uint8_t>(type);
        std::vector<int> seen;
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            cycle_fail_outcome(event);
            seen.push_back(event.fail_outcome);
        }
        EXPECT_EQ(seen, outcomes) << type;
    }
}

TEST(EventEdits, AChangeOfKindOrTypeLeavesValidChoices) {
    ScenarioEvent event{};
    change_event_kind(event, EVENT_CITY_STATUS);
    change_event_kind(event, EVENT_REQUEST);
    EXPECT_EQ(event.type, REQUEST_GENERAL);
    change_event_choice(event, 2, GOOD_WINE);
    EXPECT_EQ(event.subtype_spec, (ValueSpec{GOOD_TIMBER, GOOD_WINE, -1}));
    change_event_type(event, REQUEST_FAMINE);
    EXPECT_EQ(event.subtype_spec, ValueSpec::single(ITEM_FOOD));
}

TEST_F(EditorTest, AFullEventListTakesNoMoreAndScrollsToItsEnd) {
    event_list_init();
    for (int i = 0; i <= kMaxEditorEvents; ++i) event_list_add();
    EXPECT_EQ(event_list.count, kMaxEditorEvents);
    mouse.left_held = true;
    mouse.x = origin_x + 520, mouse.y = origin_y + 299;
    EXPECT_TRUE(event_list_scroll_drag());
    EXPECT_EQ(event_list.editor_first_row, kMaxEditorEvents - 12);
    mouse = {};
}

TEST_F(EditorTest, AShortEventListScrollsToItsLastRecordAndLosesTheSelectionWithIt) {
    event_list_init();
    for (int i = 0; i < 5; ++i) event_list_add();
    for (int i = 0; i < 10; ++i) event_list_arrow(1);
    EXPECT_EQ(event_list.editor_first_row, 4);
    event_list_arrow(0);
    EXPECT_EQ(event_list.editor_first_row, 3);

    event_list.editor_selection = 4;
    event_list_remove();
    EXPECT_EQ(event_list.count, 4);
    EXPECT_EQ(event_list.editor_selection, -1);
    event_list_row_clicked(5);
    EXPECT_EQ(event_list.editor_selection, -1) << "a row below the last record selects nothing";
}

// The dialog resets what another kind left too large in a field, and leaves a value below the range alone.
TEST_F(EditorTest, TheEventDialogResetsATargetBeyondItsRangeOnly) {
    event_list_init();
    event_list_add();
    event_list.editor_selection = 0;
    ScenarioEvent& invasion = event_list.events[0];
    set_event_kind(invasion, EVENT_INVASION);
    constexpr int kTargetKinds = 11;
    for (const auto& [target, shown] : {std::pair{-1, -1}, {kTargetKinds - 1, kTargetKinds - 1}, {kTargetKinds, 0}}) {
        invasion.myth_handle = static_cast<std::int16_t>(target);
        draw_event_dialog();
        EXPECT_EQ(invasion.myth_handle, shown) << target;
    }
    event_list_init();
}

TEST_F(EditorTest, EpisodesAreAddedInsertedAndDeleted) {
    cycle_episode_step(0);
    EXPECT_EQ(steps(), (std::vector<int>{END_FOUND_COLONY, END_CAMPAIGN}));
    cycle_episode_step(1);  // one colony step is already more than the world has sites
    EXPECT_EQ(steps(), (std::vector<int>{END_FOUND_COLONY, END_NEXT_EPISODE, END_CAMPAIGN}));

    adventure.cities[0].initial_funds = 777;
    apply_episode_pick(0, PICK_INSERT_EPISODE);
    EXPECT_EQ(adventure.cities[1].initial_funds, 777);
    EXPECT_EQ(adventure.records[0].start_mode, START_NEW_CITY);
    EXPECT_EQ(adventure.records[1].start_mode, START_RETURN_TO_PARENT);
    EXPECT_EQ(adventure.records[1].mission_number, 2);

    apply_episode_pick(3, PICK_DELETE_EPISODE);
    apply_episode_pick(0, PICK_DELETE_EPISODE);
    EXPECT_EQ(steps(), (std::vector<int>{END_FOUND_COLONY, END_CAMPAIGN}));
    EXPECT_EQ(adventure.records[0].start_mode, START_NEW_CITY);
}

TEST_F(EditorTest, EndingTheCampaignAtAnEpisodeKeepsTheMissionNumbers) {
    adventure.episode_count = 4;
    for (int episode = 0; episode < kEpisodeSlots; ++episode) adventure.records[episode].mission_number = 20 + episode;
    apply_episode_pick(1, PICK_END_HERE);
    EXPECT_EQ(adventure.episode_count, 2);
    EXPECT_EQ(adventure.records[1].end_step, END_CAMPAIGN);
    for (int episode = 0; episode < kEpisodeSlots; ++episode)
        EXPECT_EQ(adventure.records[episode].mission_number, 20 + episode);
}

// The table comes from the adventure's file, so its values are checked as after any read; the event list is the
// slot's own, and a row chosen in another slot's list means nothing in it.
TEST_F(EditorTest, AMissionSlotTakesTheFirstEpisodesGodsCheckedAndNoOldSelection) {
    adventure.myth_tables[0].extra_monster = 999;
    adventure.event_counts[2] = 0;
    event_list.editor_selection = 5;
    adventure.editor.slot = 2;
    adventure.editor.is_colony = 0;
    open_mission_slot();
    EXPECT_EQ(myth_table.extra_monster, -1);
    EXPECT_EQ(event_list.count, 0);
    EXPECT_EQ(event_list.editor_selection, -1);
}

TEST_F(EditorTest, OnlyLeavingTheWorldMapCountsTheColonySitesAgain) {
    adventure.colony_site_count = 3;  // as an earlier count left it
    leave_to_main_menu();             // from the parent city's map
    EXPECT_EQ(current_screen, ScreenId::AdventureWindow);
    EXPECT_EQ(adventure.colony_site_count, 3);
    edit_adventure_world();
    ASSERT_EQ(current_screen, ScreenId::WorldMapEditor);
    leave_to_main_menu();
    EXPECT_EQ(current_screen, ScreenId::AdventureWindow);
    EXPECT_EQ(adventure.colony_site_count, 0) << "a new world holds no colony site";
}

TEST_F(EditorTest, AStepLeadsToAColonyOnlyWhileTheWorldHasSitesForIt) {
    adventure.colony_site_count = 2;
    adventure.episode_count = 5;
    for (int episode = 0; episode < 5; ++episode) adventure.records[episode].end_step = END_NEXT_EPISODE;
    adventure.records[4].end_step = END_CAMPAIGN;
    std::vector<int> seen;
    for (int click = 0; click < 4; ++click) {
        cycle_episode_step(2);
        seen.push_back(adventure.records[2].end_step);
    }
    EXPECT_EQ(seen, (std::vector<int>{END_FOUND_COLONY, END_NEXT_EPISODE, END_FOUND_COLONY, END_NEXT_EPISODE}));

    for (const int episode : {0, 1, 3}) adventure.records[episode].end_step = END_FOUND_COLONY;
    cycle_episode_step(2);
    EXPECT_EQ(adventure.records[2].end_step, END_NEXT_EPISODE);
    EXPECT_EQ(adventure.episode_count, 5);
    // More sites than there are colonies is no count of sites at all.
    for (const int episode : {0, 1, 3}) adventure.records[episode].end_step = END_NEXT_EPISODE;
    adventure.colony_site_count = kColonySlots + 1;
    cycle_episode_step(2);
    EXPECT_EQ(adventure.records[2].end_step, END_NEXT_EPISODE);
}

TEST(MissionRows, ACityThatInheritsFromItsParentLocksItsRows) {
    struct Case {
        StartMode mode;
        std::uint8_t campaign;
        AdventureState state;
        std::vector<int> locked;
    };
    const Case cases[] = {
        {START_NEW_CITY, 1, ADVENTURE_PLAYERS, {ROW_OVERSEERS}},
        {START_RETURN_TO_PARENT, 1, ADVENTURE_PLAYERS, {ROW_START_YEAR, ROW_ERA, ROW_FUNDS, ROW_OVERSEERS}},
        {START_COLONY, 1, ADVENTURE_TUTORIAL, {ROW_START_YEAR, ROW_ERA, ROW_FUNDS, ROW_TRADE_GOODS}},
        {START_COLONY, 0, ADVENTURE_PLAYERS, {}},
    };
    for (const Case& test : cases) {
        EpisodeRecord mission{};
        mission.start_mode = test.mode;
        mission.campaign_number = test.campaign;
        std::vector<int> locked;
        for (int row = ROW_START_YEAR; row <= ROW_OVERSEERS; ++row) {
            if (!mission_row_open(row, mission, test.state)) locked.push_back(row);
        }
        EXPECT_EQ(locked, test.locked) << "start mode " << test.mode << ", campaign " << int(test.campaign);
    }
}

TEST_F(EditorTest, ACopiedColonyKeepsItsOwnMissionNumber) {
    adventure.cities[kEpisodeSlots + 1].games_delay = 7;
    apply_colony_pick(3, PICK_FIRST_COLONY + 1);
    EXPECT_EQ(adventure.cities[kEpisodeSlots + 3].games_delay, 7);
    EXPECT_EQ(adventure.records[kEpisodeSlots + 3].mission_number, 14);
}

TEST_F(EditorTest, TheListsOfGoodsStaySortedAndWithinTheirLimits) {
    std::uint8_t list[] = {7, 3, 3, 0, 12};
    sort_goods_list(list);
    EXPECT_TRUE(std::ranges::equal(list, std::array{3, 7, 12, 0, 0}));

    for (int good = 18; good >= 1; --good) toggle_own_good(good);
    EXPECT_EQ(scenario.own_goods[0], 5);

    for (const int good : {9, 8, 10, 11, 12, 9}) cycle_list_good(good);
    EXPECT_TRUE(std::ranges::equal(scenario.buy_list, std::array{8, 10, 11, 0}));
    EXPECT_TRUE(std::ranges::equal(scenario.sell_list, std::array{9, 0, 0, 0}));

    WorldCity partner{};
    partner.buy_list = {{8, 9, 10, 0}};
    EXPECT_EQ(offered_trade_goods(partner, 0).size(), 15u);
    partner.sell_list[0] = 11;
    EXPECT_EQ(offered_trade_goods(partner, 0), std::vector<int>{0});
}

// A picked own good, and an overseer or the world map that a tutorial allows, are written in the font of emphasis;
// the rest, and every good while the trade lists are edited, in the plain one. The mouse is off the page.
TEST_F(EditorTest, WhatIsChosenOnTheGoodsAndOverseerPagesIsWrittenInItsOwnFont) {
    const auto colours_in = [](Rect area) {
        std::map<std::uint16_t, int> counts;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) ++counts[back_buffer[y * screen_width + x]];
        }
        return counts;
    };
    clear_back_buffer();
    const std::uint16_t blank = back_buffer[0];
    draw_text("Urchins Housing", 0, 0, Font::Gold);
    auto gold = colours_in({0, 0, 200, 30});
    gold.erase(blank);
    ASSERT_FALSE(gold.empty());
    const std::uint16_t emphasis =
        std::ranges::max_element(gold, {}, &std::pair<const std::uint16_t, int>::second)->first;
    const auto written_in_emphasis = [&](Rect row) {
        return colours_in({dialog_origin().x + row.x, dialog_origin().y + row.y, row.width, row.height})
            .contains(emphasis);
    };
    const auto good_row = [](int good) { return Rect{24, 26 + 20 * good, 166, 19}; };
    const auto overseer_row = [](int kind) { return Rect{30, 44 + 20 * kind, 260, 19}; };

    pointer_input = {{0, 0}, false};
    update_mouse_state();
    adventure.editor.slot = 2;
    adventure.editor.is_colony = 0;
    scenario.own_goods = {};
    scenario.own_goods[0] = GOOD_GOAT_PRODUCE;
    enter_goods_screen(GoodsPage::Own);
    clear_back_buffer();
    draw_item_picker();
    EXPECT_TRUE(written_in_emphasis(good_row(GOOD_GOAT_PRODUCE)));
    EXPECT_FALSE(written_in_emphasis(good_row(GOOD_URCHIN)));
    enter_goods_screen(GoodsPage::Trade);
    clear_back_buffer();
    draw_item_picker();
    EXPECT_FALSE(written_in_emphasis(good_row(GOOD_GOAT_PRODUCE)));

    adventure.overseer_flags[2] = {};
    adventure.overseer_flags[2][3] = 1;
    adventure.world_map_flags[2] = 1;
    clear_back_buffer();
    draw_settings_rows();
    EXPECT_TRUE(written_in_emphasis(overseer_row(3)));
    EXPECT_FALSE(written_in_emphasis(overseer_row(0)));
    EXPECT_TRUE(written_in_emphasis(overseer_row(kOverseerKinds)));
}

// A favour is a share of 0 to 100; one typed beyond it would match none of a city's moods.
TEST_F(EditorTest, TheFavourOfTheHomeCityIsTypedWithinItsScale) {
    constexpr Point kFavourButton{300, 375};
    adventure.editor.slot = 2;
    adventure.editor.is_colony = 0;
    enter_goods_screen(GoodsPage::Trade);
    for (const bool down : {true, false}) {
        pointer_input = {dialog_origin() + kFavourButton, down};
        update_mouse_state();
        item_picker_input();
    }
    ASSERT_EQ(current_screen, ScreenId::NumberEntry);
    for (const int digit : {2, 5, 0}) listbox_enter_digit(digit);
    listbox_commit_number();
    EXPECT_EQ(adventure.favour[2], 100);
}

TEST_F(EditorTest, EachMisplacedPointKeepsTheMapFromBeingSaved) {
    constexpr TilePos kLand{56, 56}, kWater{50, 56};
    grids.terrain[tile_index(kWater)] = TERRAIN_WATER;
    const std::pair<void (*)(), std::optional<int>> cases[] = {
        {[] {}, std::nullopt},
        {[] {
             scenario.killer_points.set(0, {50, 56});
         },
         108},
        {[] {
             scenario.fishing_points.set(0, {50, 56});
         },
         127},
        {[] {
             scenario.urchin_points.set(7, {56, 56});
         },
         137},
        {[] {
             scenario.exit_point.set({50, 56});
         },
         129},
        {[] {
             scenario.river_entry.set({56, 56});
         },
         131},
        {[] {
             scenario.invasion_points.set(7, {50, 56});
         },
         133},
        {[] {
             scenario.invasion_points.set(8, {56, 56});
         },
         135},
        {[] {
             scenario.invasion_points.set(8, {50, 56});
         },
         std::nullopt},
    };
    scenario.entry_point.set(kLand);
    const ScenarioSettings sound = scenario;
    for (const auto& [spoil, box] : cases) {
        scenario = sound;
        spoil();
        EXPECT_EQ(find_map_fault(), box);
    }
}

TEST_F(EditorTest, AMapThatWasNotWrittenStaysChanged) {
    validate_and_save_map();
    EXPECT_TRUE(map_saved);
    EXPECT_FALSE(map_edited);

    set_current_adventure("");  // nowhere to write to
    set_text(current_map_name, "..\\..\\..\\x");
    map_edited = true;
    validate_and_save_map();
    EXPECT_FALSE(map_saved);
    EXPECT_TRUE(map_edited);
}

TEST_F(EditorTest, FishKeepFourTilesFromThePlayableEdge) {
    constexpr int kRow = 56;
    int edge = 0;
    while (!is_playable(edge, kRow)) ++edge;
    for (const int x : {edge + 3, edge + 10}) {
        for (const TilePos water : {TilePos{x, kRow}, {x - 1, kRow}, {x + 1, kRow}, {x, kRow - 1}, {x, kRow + 1}}) {
            grids.terrain[tile_index(water)] = TERRAIN_WATER;
        }
    }
    scenario.fishing_points.set(0, {edge + 10, kRow});
    EXPECT_EQ(find_map_fault(), std::nullopt);  // the entry and the exit are not set, and need not be
    scenario.fishing_points.set(1, {edge + 3, kRow});
    EXPECT_EQ(find_map_fault(), 127);

    // The world-map editor saves without looking at the points.
    get_worldmap_editor_window().open();
    validate_and_save_map();
    EXPECT_TRUE(map_saved);
}

TEST_F(EditorTest, AResetClearsTheWholeGroupAndMarksTheMap) {
    for (int i = 0; i < scenario.invasion_points.size(); ++i) scenario.invasion_points.set(i, {10 + i, 20});
    scenario.killer_points.set(0, {5, 5});
    map_edited = false;
    reset_invasion_points();
    for (int i = 0; i < scenario.invasion_points.size(); ++i) EXPECT_FALSE(scenario.invasion_points.is_set(i)) << i;
    EXPECT_TRUE(scenario.killer_points.is_set(0));
    EXPECT_TRUE(map_edited);
}

TEST_F(EditorTest, RedrawingTheTerrainMovesNoShore) {
    for (int y = 50; y < 56; ++y) {
        for (int x = 50; x < 56; ++x) {
            if ((x + y) % 2 == 0) grids.terrain[tile_index(x, y)] |= TERRAIN_BEACH;
        }
    }
    grids.terrain[tile_index(60, 52)] |= TERRAIN_WATER;
    const auto land_and_water = [] {
        std::vector<TerrainFlags> kinds;
        for (const TerrainFlags flags : grids.terrain.cells) kinds.push_back(flags & (TERRAIN_BEACH | TERRAIN_WATER));
        return kinds;
    };
    const std::vector<TerrainFlags> before = land_and_water();
    map_edited = false;
    rebuild_terrain_graphics();
    EXPECT_TRUE(map_edited);
    EXPECT_EQ(land_and_water(), before);
}

TEST_F(EditorTest, ASaveSeeksLandslideSitesOnlyAfterTheGroundChanged) {
    constexpr int kKept = 3;
    landslide_sites.site_count = kKept;
    validate_and_save_map();
    ASSERT_TRUE(map_saved);
    EXPECT_EQ(landslide_sites.site_count, kKept);

    height_tools.ramps_edited = true;
    validate_and_save_map();
    EXPECT_EQ(landslide_sites.site_count, 0);  // the ground is flat
    EXPECT_FALSE(height_tools.ramps_edited);
    EXPECT_FALSE(height_tools.heights_edited);
}

TEST_F(EditorTest, AReloadDropsTheChangesAndStartsTheViewAgain) {
    validate_and_save_map();
    ASSERT_TRUE(map_saved);
    ASSERT_FALSE(scenario.entry_point.is_set());
    scenario.killer_points.set(0, {50, 56});
    map_edited = true;
    world_editor.mode = WorldMode::Routes;
    reload_map();
    EXPECT_FALSE(scenario.killer_points.is_set(0));
    EXPECT_FALSE(map_edited);
    EXPECT_TRUE(scenario.entry_point.is_set());  // as a game would start it
    EXPECT_EQ(world_editor.mode, WorldMode::Objects);
}

TEST_F(EditorTest, CitiesStayNearTheMiddleAndWithinTheirNumber) {
    get_worldmap_editor_window().open();
    EXPECT_FALSE(place(SLOT_CITY, {300, 0}));
    EXPECT_TRUE(place(SLOT_LABEL, {300, 0}));
    for (int i = 0; i < kWorldCities; ++i) EXPECT_TRUE(place(SLOT_CITY, {20 * i - 200, 0}));
    EXPECT_FALSE(place(SLOT_CITY, {0, 100}));
    EXPECT_EQ(count_world_map_slots(), kWorldCities + 1);
    EXPECT_EQ(current_screen, ScreenId::MessageBox);
}

TEST_F(EditorTest, AClickOnTheMapMovesTheSelectedCityThereAndSelectsWhatLiesThere) {
    ScreenWindow& window = get_worldmap_editor_window();
    window.open();
    place(SLOT_CITY, {-100, 0});
    place(SLOT_CITY, {100, 0});
    ASSERT_EQ(world_editor.tool, WorldTool::Selected);
    ASSERT_EQ(world_editor.slot, 1);
    world_map.scroll_x = world_map.width / 2 - 200;
    world_map.scroll_y = world_map.height / 2 - 100;
    world_editor_input_delay = 0;
    const Point first{world_slots[0].x, world_slots[0].y};
    const Point at = world_to_screen(first);
    mouse.x = at.x;
    mouse.y = at.y;
    for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
        clear_mouse_clicks();
        *edge = true;
        window.handle_input();
    }
    EXPECT_EQ(world_slots[1].x, first.x);
    EXPECT_EQ(world_slots[1].y, first.y);
    EXPECT_EQ(world_editor.tool, WorldTool::Selected);
    EXPECT_EQ(world_editor.slot, find_worldmap_slot_at_mouse() - 1);
}

// Only a size that the new-map list offers starts a new map: any other leaves the world and the map as they are,
// where going on would clear the world without making a map.
TEST_F(EditorTest, ANewMapSizeOutsideTheListChangesNothing) {
    get_worldmap_editor_window().open();
    ASSERT_TRUE(place(SLOT_CITY, {0, 0}));
    const int slots = world_map.slot_count;
    const int width = map_width;
    editor_active = true;
    for (const int preset : {-1, 6}) {
        new_map_preset = preset;
        new_map_preset_chosen();
        EXPECT_EQ(world_map.slot_count, slots) << preset;
        EXPECT_EQ(map_width, width) << preset;
    }
    new_map_preset = 0;
    new_map_preset_chosen();
    EXPECT_LT(world_map.slot_count, slots);
}

TEST_F(EditorTest, TheEditorFindsAnObjectAnywhereInsideItsBox) {
    get_worldmap_editor_window().open();
    ASSERT_TRUE(place(SLOT_LABEL, {0, 0}));
    const WorldMapSlot& label = world_slots[world_editor.slot];
    // 40 pixels right of its middle: too far for a pick in the game, but inside the box.
    const Point at = world_to_screen({label.x + label.width / 2 + 40, label.y + label.height / 2});
    mouse.x = at.x;
    mouse.y = at.y;
    EXPECT_EQ(find_worldmap_slot_at_mouse(), world_editor.slot + 1);
    EXPECT_EQ(find_worldmap_objects_at_mouse().slot, 0);
    mouse.x += label.width / 2;
    EXPECT_EQ(find_worldmap_slot_at_mouse(), 0);
}

TEST_F(EditorTest, TheStatusButtonCyclesAForeignCityAndGivesAColonyItsOwn) {
    ScreenWindow& window = get_worldmap_editor_window();
    window.open();
    place(SLOT_CITY, {100, 0});
    WorldCity& city = *get_slot_world_city(world_slots[world_editor.slot]);
    const Point on_status = world_editor_panel_origin() + Point{40, 364};
    const auto click_status = [&] {
        world_editor_input_delay = 0;
        mouse.x = on_status.x;
        mouse.y = on_status.y;
        for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
            clear_mouse_clicks();
            *edge = true;
            window.handle_input();
        }
        return city.status;
    };
    city.kind = CITY_FOREIGN;
    city.status = STATUS_ALLY;
    EXPECT_EQ(click_status(), STATUS_RIVAL);
    EXPECT_EQ(click_status(), STATUS_VASSAL);
    EXPECT_EQ(click_status(), STATUS_ALLY);
    city.kind = CITY_COLONY;
    EXPECT_EQ(click_status(), STATUS_COLONY);
    EXPECT_EQ(click_status(), STATUS_COLONY);
}

// A press and release on a spot of the world editor's panel, with the mouse resting there first.
void click_world_panel(ScreenWindow& window, Point at) {
    const Point on = world_editor_panel_origin() + at;
    mouse.x = on.x;
    mouse.y = on.y;
    clear_mouse_clicks();
    window.handle_input();
    for (bool* edge : {&mouse.left_pressed, &mouse.left_released}) {
        clear_mouse_clicks();
        *edge = true;
        window.handle_input();
    }
}

TEST_F(EditorTest, TheAddButtonsStartPlacingACityOrALabel) {
    ScreenWindow& window = get_worldmap_editor_window();
    window.open();
    world_editor.mode = WorldMode::Objects;
    // 116 x 34 bars at (61, 66) and (61, 107); their right and bottom edges lie outside.
    for (const auto& [at, kind] : {std::pair{Point{62, 67}, SLOT_CITY},
                                   {Point{176, 99}, SLOT_CITY},
                                   {Point{62, 108}, SLOT_LABEL},
                                   {Point{176, 140}, SLOT_LABEL}}) {
        world_editor.tool = WorldTool::None;
        world_editor.placing = kind == SLOT_CITY ? SLOT_LABEL : SLOT_CITY;
        click_world_panel(window, at);
        EXPECT_EQ(world_editor.tool, WorldTool::Placing) << at.x << "," << at.y;
        EXPECT_EQ(world_editor.placing, kind) << at.x << "," << at.y;
    }
    world_editor.tool = WorldTool::None;
    click_world_panel(window, {177, 101});
    EXPECT_NE(world_editor.tool, WorldTool::Placing);
}

TEST_F(EditorTest, ThePictureArrowsGoRoundAllTenPictures) {
    ScreenWindow& window = get_worldmap_editor_window();
    window.open();
    world_editor.mode = WorldMode::Picture;
    const auto click = [&](Point at) {
        click_world_panel(window, at);
        return world_map.picture_number;
    };
    // Two 12 x 24 arrows either side of the 157-pixel bar that takes the picture.
    const Point previous{11, 234}, next{181, 234};
    world_map.picture_number = 1;
    EXPECT_EQ(click(previous), 10);
    EXPECT_EQ(click(previous), 9);
    world_map.picture_number = 10;
    EXPECT_EQ(click(next), 1);
    // A damaged map's number outside 1..10: before 1 comes 10, after 10 comes 1.
    for (const auto& [number, arrow, after] :
         {std::tuple{0, previous, 10}, {11, next, 1}, {0, next, 1}, {15, previous, 14}}) {
        world_map.picture_number = number;
        EXPECT_EQ(click(arrow), after) << number;
    }
}

// The prices are saved with the map: the author is asked before they are dropped, as for any other change.
TEST_F(EditorTest, TheDefaultPricesAreThoseOfTheEighteenGoodsAndChangeTheMap) {
    constexpr int kDefaults[] = {36, 36, 45, 45, 40, 40, 30, 75, 110, 84, 42, 38, 60, 0, 200, 640, 145, 160};
    good_prices.fill(777);
    map_edited = false;
    reset_goods_prices();
    for (int good = 1; good <= 18; ++good) EXPECT_EQ(good_prices[good], kDefaults[good - 1]) << good;
    EXPECT_EQ(good_prices[0], 777);
    EXPECT_EQ(good_prices[19], 777);
    EXPECT_TRUE(map_edited);
}

TEST_F(EditorTest, ARouteFollowsItsCityAndKeepsTwoToFiftyNodes) {
    get_worldmap_editor_window().open();
    place(SLOT_CITY, {-100, 0});
    place(SLOT_CITY, {100, 0});
    mouse.x = mouse.y = 0;
    nudge_world_map_slot(DIR_E, 8);
    WorldRoute& route = *find_world_route(0, 1);
    EXPECT_EQ(route.nodes[route.city_a == 1 ? 0 : 1].x, world_map.width / 2 + 108);

    while (insert_route_node(route, 0, {900, 500})) {
    }
    EXPECT_EQ(route.node_count, kRouteNodes);
    for (int i = 0; i < kRouteNodes; ++i) remove_route_node(route, 1);
    EXPECT_EQ(route.node_count, 2);
}

TEST_F(EditorTest, TheWorldOffersNoMoreThanFourFoods) {
    get_worldmap_editor_window().open();
    place(SLOT_CITY, {-100, 0});
    place(SLOT_CITY, {100, 0});
    for (WorldCity& city : world_cities) city.own_goods.fill(GOOD_NONE);
    WorldCity& first = *get_slot_world_city(world_slots[0]);
    WorldCity& second = *get_slot_world_city(world_slots[1]);
    first.sell_list = {{GOOD_URCHIN, GOOD_FISH, GOOD_NONE, GOOD_NONE}};
    second.sell_list = {{GOOD_GAME, GOOD_GOAT_PRODUCE, GOOD_NONE, GOOD_NONE}};
    ASSERT_EQ(count_world_goods(), 4);

    const auto pick = [](std::uint8_t& entry, int good) {
        open_screen(ScreenId::WorldMapEditor);
        pick_from({GOOD_NONE, good}, TextGroup::Goods, picker_target(entry), {200, 0, 9}, check_world_food_pick);
        listbox.check_food_limit = true;
        listbox_pick(1);
        return current_screen;
    };
    EXPECT_EQ(pick(second.sell_list[2], GOOD_CARROTS), ScreenId::FoodLimitNotice);
    EXPECT_EQ(second.sell_list[2], GOOD_NONE);
    EXPECT_EQ(pick(second.sell_list[2], GOOD_FISH), ScreenId::WorldMapEditor);
    EXPECT_EQ(second.sell_list[2], GOOD_FISH);
    // The food that a pick replaces no longer counts.
    EXPECT_EQ(pick(second.sell_list[0], GOOD_CARROTS), ScreenId::WorldMapEditor);
    EXPECT_EQ(second.sell_list[0], GOOD_CARROTS);
    EXPECT_EQ(pick(second.sell_list[3], GOOD_TIMBER), ScreenId::WorldMapEditor);
    EXPECT_EQ(second.sell_list[3], GOOD_TIMBER);
}

TEST_F(CityTest, CodesWorkOnlyWhileTheyAreOn) {
    codes_enabled = false;
    EXPECT_FALSE(run_code(find_code("Winged Victory")));
    codes_enabled = true;
    EXPECT_FALSE(run_code(find_code("Winged")));
    EXPECT_FALSE(victory_forced);
    city.treasury = 14999;
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(run_code(find_code("Midas Touch")));
    EXPECT_EQ(city.treasury, 15999);
    codes_enabled = false;
}

}  // namespace
}  // namespace orvo
