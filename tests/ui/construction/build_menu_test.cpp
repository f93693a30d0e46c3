#include "game/ui/construction/build_menu.h"

#include "game/economy/city.h"
#include "game/map/construction/tool.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/construction/editor_palette.h"
#include "tests/support/city_test.h"

namespace orvo {
namespace {

class BuildMenuTest : public CityTest {
protected:
    void TearDown() override {
        debug_mode_flag = editor_active = false;
        mouse = {};
    }
};

TEST_F(BuildMenuTest, AHeadingIsAllowedOnlyWhileItsGroupOffersSomething) {
    set_overseer_build_entries({BUILD_TEMP_SMALL1, BUILD_SMALL_SANC, 0, BUILD_PALACE});
    scenario.allowed[ALLOW_GYMNASIUM] = 0;
    refresh_build_availability();
    EXPECT_EQ(offered_build_entries(BuildGroup::Athletics), std::vector{1});
    EXPECT_TRUE(is_build_entry_allowed(BuildGroup::Overseer, 1));
    EXPECT_FALSE(is_build_entry_allowed(BuildGroup::Overseer, 2));
    EXPECT_FALSE(is_build_entry_allowed(BuildGroup::Overseer, 3));
    EXPECT_TRUE(is_build_entry_allowed(BuildGroup::Overseer, 4));

    city.stadium_present = 1;
    refresh_build_availability();
    EXPECT_FALSE(is_build_entry_allowed(BuildGroup::Overseer, 1));

    debug_mode_flag = true;
    refresh_build_availability();
    EXPECT_EQ(offered_build_entries(BuildGroup::SmallSanctuaries).size(), 12u);
}

TEST_F(BuildMenuTest, AClickOnARowChoosesTheEntryShownThere) {
    scenario.allowed[ALLOW_WALL] = 0;
    set_overseer_build_entries({BUILD_TEMP_SMALL2});
    refresh_build_availability();
    choose_build_entry(BuildGroup::Overseer, 1);
    EXPECT_EQ(current_screen, ScreenId::BuildSubMenu);
    EXPECT_EQ(construction.build_type, BUILD_NOTHING);

    mouse.x = build_submenu_origin().x;
    mouse.y = 110 + 306 + 24;
    mouse.left_pressed = true;
    EXPECT_TRUE(build_submenu_input());
    EXPECT_EQ(construction.build_type, BUILD_GATEHOUSE);
    EXPECT_EQ(construction.orientation, 1);
    EXPECT_EQ(current_screen, ScreenId::City);

    open_build_submenu(BuildGroup::Clear);
    EXPECT_EQ(construction.build_type, BUILD_DIG);
    EXPECT_EQ(current_screen, ScreenId::City);
}

// 30 is also the number of a heading.
TEST_F(BuildMenuTest, MonumentPermissionsAreCountedUpToTen) {
    EXPECT_FALSE(choose_build_type(BUILD_COMMEMORATIVE, 30));
    for (int grant = 0; grant < 11; ++grant) add_build_permission(30);
    ASSERT_TRUE(choose_build_type(BUILD_COMMEMORATIVE, 30));
    for (int placed = 0; placed < 10; ++placed) {
        EXPECT_EQ(construction.build_type, BUILD_COMMEMORATIVE);
        remove_build_permission(30);
    }
    EXPECT_EQ(construction.build_type, BUILD_NOTHING);

    for (int monument = 1; monument <= 33; ++monument) add_build_permission(monument);
    open_build_submenu(BuildGroup::Monuments);
    EXPECT_EQ(build_menu.rows.size(), 30u);
}

TEST_F(BuildMenuTest, EditorEntriesSetTheirToolAndTheirPoint) {
    struct Case {
        BuildGroup group;
        int position;
        BuildingType type;
        const int& setting;
        int value;
    };
    const Case kCases[] = {
        {BuildGroup::EditorDisasters, 11, BUILD_MAP_DISASTER_POINT, construction.disaster_point, 8},
        {BuildGroup::EditorInvasion, 17, BUILD_MAP_DISEMBARK_POINT, construction.disembark_point, 1},
        {BuildGroup::EditorInvasion, 22, BUILD_MAP_MONSTER_POINT, construction.monster_point, 3},
        {BuildGroup::EditorAnimals, 14, BUILD_MAP_PREY_POINT, construction.animal_point, 2},
        {BuildGroup::EditorRocks, 5, BUILD_MAP_QUARRY, construction.editor_tool, TOOL_ROCKS},
        {BuildGroup::EditorBrushSizes, 4, BUILD_MAP_QUARRY, construction.brush_size, 3},
    };
    editor_active = true;
    for (const Case& c : kCases) {
        choose_build_entry(c.group, c.position);
        EXPECT_EQ(construction.build_type, c.type);
        EXPECT_EQ(c.setting, c.value);
    }
}

// A colony won earlier lets the next mission's city raise its monument once, with an announcement.
TEST_F(BuildMenuTest, TheColonyGrantAnnouncesOneMonumentOnce) {
    scenario.permission_grant = 1;
    grant_scenario_build_permission();
    EXPECT_EQ(message_log.count, 0) << "a single map has no colony behind it";
    EXPECT_EQ(scenario.permission_grant, 1);

    play_mode = PLAY_ADVENTURE_LIST;
    grant_scenario_build_permission();
    grant_scenario_build_permission();
    EXPECT_EQ(scenario.permission_grant, 0);
    EXPECT_EQ(build_permission_counters[3], 1);
    ASSERT_EQ(message_log.count, 1);
    const CityMessage& posted = message_log.entries[0];
    EXPECT_EQ(posted.type, MESSAGE_GENERAL);
    EXPECT_EQ(posted.value, 0);
    EXPECT_EQ(posted.location, 0);
    EXPECT_EQ(posted.context.title_phrase, 1306);
    EXPECT_EQ(posted.context.announcement_phrase, 1307);
    EXPECT_EQ(posted.context.god, 255);
    EXPECT_EQ(posted.context.event_index, -1);
    EXPECT_EQ(offered_build_entries(BuildGroup::Monuments), std::vector{3});
}

// The rows keep their number while the menu is open, and each shows what the group offers in its place now.
TEST_F(BuildMenuTest, AnOpenSubMenuShowsWhatIsOfferedNow) {
    add_build_permission(3);
    add_build_permission(5);
    open_build_submenu(BuildGroup::Monuments);
    ASSERT_EQ(build_menu.rows, (std::vector{3, 5}));
    remove_build_permission(3);

    mouse.x = build_submenu_origin().x;
    mouse.y = 110 + 306;
    mouse.left_pressed = true;
    EXPECT_TRUE(build_submenu_input());
    EXPECT_EQ(build_menu.rows, std::vector{5});
    EXPECT_EQ(construction.build_type, BUILD_COMMEMORATIVE);
    EXPECT_EQ(construction.sub_kind, 5);

    for (int monument = 1; monument <= 3; ++monument) add_build_permission(monument);
    open_build_submenu(BuildGroup::Monuments);
    ASSERT_EQ(build_menu.rows, (std::vector{1, 2, 3, 5}));
    add_build_permission(4);
    mouse.left_pressed = false;
    build_submenu_input();
    EXPECT_EQ(build_menu.rows, (std::vector{1, 2, 3, 4})) << "no more rows than the menu opened with";
}

}  // namespace
}  // namespace orvo
