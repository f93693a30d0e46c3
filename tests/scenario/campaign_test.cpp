#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "game/economy/city.h"
#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/scenario/campaign/adventure_store.h"
#include "game/scenario/campaign/high_scores.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/scenario/goals/goal_sets.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_city.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/save/saved_games.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/main_menu.h"
#include "game/ui/front_end/pack_chooser.h"
#include "game/ui/front_end/profiles.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

constexpr std::string_view kIntroduction = "A City is Born";
constexpr int kFirstColony = kEpisodeSlots;

class CampaignTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        roots = std::make_unique<ScratchRoots>();
        set_current_adventure("Saga");
        reset_adventure();
    }

    static bool begin(int slot) {
        settings.custom_game = 0;
        settings.campaign_episode = static_cast<std::int8_t>(slot);
        set_current_adventure(kIntroduction);
        return begin_mission();
    }

    static void put_word(Bytes& file, std::size_t offset, std::int32_t value) {
        std::memcpy(&file[offset], &value, sizeof value);
    }

    std::unique_ptr<ScratchRoots> roots;
};

TEST_F(CampaignTest, TheSettingsFileHasItsFixedLayout) {
    adventure.state = ADVENTURE_TUTORIAL;
    adventure.picture = 7;
    adventure.event_counts[kFirstColony] = 9;
    const Bytes file = write_adventure_with_goals();
    ASSERT_EQ(file.size(), 841'863u);
    EXPECT_EQ(file[299'272], 2);
    EXPECT_EQ(file[799'337], 9);
    EXPECT_EQ(file[831'033], 50);
    EXPECT_EQ(file[835'185], 7);
}

TEST_F(CampaignTest, AnOldSettingsFileHasPaddingAndNoPicture) {
    adventure.favour[0] = 77;
    Bytes file = write_adventure_with_goals();
    file.insert(file.begin() + 299'273, 3, 0);
    file.resize(831'076);
    put_word(file, 4, 1);
    reset_adventure();
    adventure.picture = 4;
    ByteReader reader(file);
    ASSERT_TRUE(read_adventure_settings(adventure, reader));
    EXPECT_EQ(adventure.favour[0], 77);
    EXPECT_EQ(adventure.picture, 4);
}

TEST_F(CampaignTest, AVersion3FileKeepsTheFlagsItLacksAndIsLoadedAsVersion5) {
    constexpr std::size_t kPictureEnd = 835'189;
    adventure.picture = 6;
    Bytes file = write_adventure_with_goals();
    file.resize(kPictureEnd);
    put_word(file, 4, 3);
    write_whole_file(get_adventure_settings_path(), file);
    reset_adventure();
    adventure.overseer_flags[kFirstColony][3] = 0;
    adventure.world_map_flags[2] = 0;
    ASSERT_TRUE(load_adventure_settings(current_adventure_name()));
    EXPECT_EQ(adventure.version, kAdventureVersion);
    EXPECT_EQ(adventure.picture, 6);
    EXPECT_EQ(adventure.overseer_flags[kFirstColony][3], 0);
    EXPECT_EQ(adventure.world_map_flags[2], 0);
    EXPECT_EQ(get_adventure_map_name(12, "Saga"), "SagaC3.map");
    EXPECT_EQ(get_adventure_map_name(5, "Saga"), "Saga");
}

TEST_F(CampaignTest, ADamagedSettingsFileChangesNothing) {
    const Bytes sound = write_adventure_with_goals();
    adventure.picture = 3;
    const auto is_refused = [](const Bytes& file) {
        write_whole_file("x.set", file);
        return !read_adventure_with_goals("x.set") && adventure.picture == 3;
    };
    const std::pair<std::size_t, int> kBadWords[] = {{8, 0}, {8, 11}, {16, 5}, {799'297, 141}, {835'423, 7}};
    for (const auto& [offset, value] : kBadWords) {
        Bytes file = sound;
        put_word(file, offset, value);
        EXPECT_TRUE(is_refused(file)) << offset;
    }
    EXPECT_TRUE(is_refused(Bytes(sound.begin(), sound.end() - 1)));
    EXPECT_FALSE(is_refused(sound));
}

TEST_F(CampaignTest, AnUnsoundNameReachesNoFile) {
    write_whole_file("Adventures\\Kept.pak", Bytes(1));
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a\\b"),
                                    std::string("a/b"), std::string("c:"), std::string("a\n"), std::string(259, 'a')}) {
        EXPECT_EQ(get_adventure_package_path(name), "");
        EXPECT_FALSE(load_adventure_settings(name));
        delete_adventure_files(name);
    }
    EXPECT_TRUE(file_exists_with_disc_fallback("Adventures\\Kept.pak"));
    EXPECT_EQ(list_adventures(ADVENTURE_BUILT_IN, false).names, std::vector<std::string>{std::string(kIntroduction)});
}

TEST_F(CampaignTest, EachListShowsOnlyTheAdventuresOfItsState) {
    const auto put = [](std::string_view path, AdventureState state) {
        adventure.state = state;
        ASSERT_TRUE(write_whole_file(path, write_adventure_with_goals()));
    };
    put(get_adventure_package_path("Old Saga"), ADVENTURE_BUILT_IN);
    put(get_adventure_package_path("My Saga"), ADVENTURE_PLAYERS);
    put(get_adventure_package_path("Lesson"), ADVENTURE_TUTORIAL);
    for (const std::string_view name : {"Draft", "Mine"}) create_folder(get_adventure_file_path("", name));
    put(get_adventure_settings_path("Draft"), ADVENTURE_BUILT_IN);
    put(get_adventure_settings_path("Mine"), ADVENTURE_PLAYERS);
    const auto listed = [](ListMode mode, bool for_editor, std::string_view name) {
        return std::ranges::count(list_adventures(mode, for_editor).names, name) == 1;
    };
    EXPECT_TRUE(listed(LIST_TUTORIALS, false, "Lesson"));
    EXPECT_FALSE(listed(LIST_TUTORIALS, false, "Old Saga") || listed(LIST_TUTORIALS, false, "My Saga"));
    EXPECT_TRUE(listed(LIST_PLAYERS, false, "My Saga"));
    EXPECT_FALSE(listed(LIST_PLAYERS, false, "Mine"));  // it has no package yet
    EXPECT_TRUE(listed(LIST_PLAYERS, true, "Mine"));
    EXPECT_FALSE(listed(LIST_PLAYERS, true, "Draft"));

    // The counts are of every adventure looked at, before the list keeps those of one state.
    AdventureStateCounts counts{};
    list_adventures(LIST_PLAYERS, true, &counts);
    EXPECT_EQ(counts, (AdventureStateCounts{1, 1, 0}));
    create_folder(get_adventure_file_path("", "Unreadable"));
    EXPECT_EQ(list_adventures(LIST_PLAYERS, true, &counts).names, std::vector<std::string>{"Mine"});
    EXPECT_EQ(counts, (AdventureStateCounts{1, 1, 0}));

    // The editor lists the folders: a packed adventure, whose folder and package strip to one name, is listed once,
    // and a package without its folder has nothing to edit.
    put(get_adventure_package_path("Mine"), ADVENTURE_PLAYERS);
    EXPECT_EQ(list_adventures(LIST_PLAYERS, true).names, std::vector<std::string>{"Mine"});
}

TEST_F(CampaignTest, ACopyTakesTheFilesThatExistAndOverwritesNone) {
    create_folder(get_adventure_file_path("", "A"));
    create_folder(get_adventure_file_path("", "B"));
    write_whole_file(get_adventure_settings_path("A"), Bytes(3, 1));
    write_whole_file(get_adventure_map_path(0, "A"), Bytes(4, 2));
    write_whole_file(get_adventure_map_path(kFirstColony + 1, "A"), Bytes(5, 3));
    write_whole_file(get_adventure_map_path(kFirstColony + 1, "B"), Bytes(6, 9));
    copy_adventure_files("A", "B");
    EXPECT_EQ(read_file(get_adventure_settings_path("B")), Bytes(3, 1));
    EXPECT_EQ(read_file(get_adventure_map_path(0, "B")), Bytes(4, 2));
    EXPECT_EQ(read_file(get_adventure_map_path(kFirstColony + 1, "B")), Bytes(6, 9));
    EXPECT_FALSE(file_exists_with_disc_fallback(get_adventure_map_path(kFirstColony, "B")));

    write_whole_file(get_adventure_package_path("B"), Bytes(1));
    delete_adventure_files("B");
    EXPECT_FALSE(folder_exists(get_adventure_file_path("", "B")));
    EXPECT_TRUE(file_exists_with_disc_fallback(get_adventure_package_path("B")));
    EXPECT_TRUE(file_exists_with_disc_fallback(get_adventure_map_path(0, "A")));
}

TEST_F(CampaignTest, APackageHoldsItsMapsWholeAndFourFoodsAtMost) {
    EXPECT_EQ(check_adventure_package().fault, PackageFault::NoParentMap);
    write_whole_file(get_adventure_map_path(0), Bytes(600'000));
    EXPECT_EQ(write_adventure_package().size(), 841'863u + 600'000u);
    EXPECT_EQ(map_offset_of(0), 841'863);
    EXPECT_EQ(map_offset_of(kFirstColony), 0);

    adventure.episode_count = 2;
    adventure.cities[0].own_goods = {{GOOD_WHEAT, GOOD_FISH, GOOD_ONIONS, GOOD_GAME}};
    EXPECT_EQ(check_adventure_package().fault, PackageFault::None);
    adventure.cities[1].buy_list[0] = GOOD_CARROTS;
    EXPECT_EQ(check_adventure_package().fault, PackageFault::TooManyFoods);
    EXPECT_EQ(check_adventure_package().slot, 1);
}

TEST_F(CampaignTest, ASaveOfANewAdventureMakesItsFolderAndTheWholeFile) {
    set_current_adventure("Fresh");
    reset_adventure();
    ASSERT_FALSE(folder_exists(get_adventure_file_path("")));
    adventure.colony_site_count = 3;  // as a world of an earlier adventure left it
    EXPECT_TRUE(save_adventure_settings());
    EXPECT_EQ(adventure.colony_site_count, 0)
        << "the sites are counted in the loaded world when there is no parent map";
    EXPECT_TRUE(folder_exists(get_adventure_file_path("")));
    EXPECT_EQ(file_length(get_adventure_settings_path()), 841'863);
    EXPECT_TRUE(adventure.saved);
}

TEST_F(CampaignTest, ASaveThatFailsLeavesTheAdventureModified) {
    roots->put("home/Adventures/Saga", "a file in the folder's place");
    adventure.modified = true;
    EXPECT_FALSE(save_adventure_settings());
    EXPECT_TRUE(adventure.modified);
}

TEST_F(CampaignTest, AColonyTakesTheParentsMoneyAndThenPaysTribute) {
    city_history.count = 2;
    ASSERT_TRUE(begin(0));
    EXPECT_EQ(city_history.count, 0);  // a new city starts without a history
    const int parent = find_player_world_city();
    const int site = nth_colony(1);
    city.treasury = 3000;
    calendar.year = -790;
    city_history.count = 1;
    constexpr int kDamagedRoute = 7;
    world_routes[kDamagedRoute].node_count = kRouteNodes + 1;
    world_routes[kDamagedRoute].step = 9;
    ASSERT_TRUE(save_parent_city());

    settings.difficulty = DIFFICULTY_VERY_EASY;
    ASSERT_TRUE(begin(kFirstColony));
    EXPECT_EQ(settings.difficulty, DIFFICULTY_VERY_EASY);
    EXPECT_EQ(city.treasury, 3000);
    EXPECT_EQ(scenario.start_year, -790);
    EXPECT_EQ(world_cities[parent].kind, CITY_PARENT);
    EXPECT_EQ(world_cities[site].kind, CITY_PLAYER);
    EXPECT_EQ(city_history.count, 1);
    EXPECT_EQ(world_routes[kDamagedRoute].step, 5);
    EXPECT_EQ(world_routes[kDamagedRoute].node_count, 0);

    city.treasury = 500;
    ASSERT_TRUE(save_parent_city());
    EXPECT_EQ(city.treasury, 500);
    EXPECT_EQ(world_cities[parent].kind, CITY_PLAYER);
    EXPECT_EQ(world_cities[site].kind, CITY_COLONY);
    EXPECT_EQ(world_cities[site].tribute_mode, TRIBUTE_PAYS);
}

TEST_F(CampaignTest, WithoutItsParentCityAMissionDoesNotStartAndNothingIsWritten) {
    EXPECT_FALSE(begin(1));
    EXPECT_FALSE(begin(kFirstColony));
    ASSERT_TRUE(begin(0) && save_parent_city() && begin(kFirstColony));
    write_whole_file(kParentCityFile, Bytes(10));
    EXPECT_FALSE(save_parent_city());
    EXPECT_EQ(file_length(kParentCityFile), 10);
}

TEST_F(CampaignTest, APackageWithoutTheSlotsMapStartsNoMissionAndKeepsTheCity) {
    // On cleared grids there would be no land, no entry and no player city, and its save would become the parent.
    constexpr std::int32_t kTreasury = 1234;
    write_whole_file(get_adventure_package_path(), write_adventure_package());
    ASSERT_TRUE(reload_adventure_package_settings());
    ASSERT_EQ(get_mission_city_record(0).episode.start_mode, START_NEW_CITY);
    ASSERT_EQ(map_offset_of(0), 0);
    city.treasury = kTreasury;
    settings.custom_game = 0;
    settings.campaign_episode = 0;
    EXPECT_FALSE(begin_mission());
    EXPECT_EQ(city.treasury, kTreasury);
}

TEST_F(CampaignTest, AShortProgressFileIsRefusedAndKept) {
    set_last_save_path(campaign_progress, "save\\a.sav");
    write_whole_file("Save\\Ann.dat", Bytes(48'275));
    EXPECT_FALSE(open_profile("Ann"));
    EXPECT_EQ(text_of(campaign_progress.last_save_path), "save\\a.sav");
    EXPECT_EQ(file_length("Save\\Ann.dat"), 48'275);
    set_last_save_path(campaign_progress, std::string(64, 'a'));
    EXPECT_EQ(text_of(campaign_progress.last_save_path), "");
}

TEST_F(CampaignTest, AFreshRecordKeepsItsNameAndTheBytesAfterItsCampaign) {
    EpisodeRecord record;
    std::memset(&record, 0x5A, sizeof record);
    set_text(record.adventure_name, "Saga");
    episode_record_init(record);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[7], 0);
    for (int i = 2; i < 7; ++i) EXPECT_EQ(bytes[i], 0x5A) << i;
    EXPECT_EQ(record.mission_number, -1);
    EXPECT_EQ(record.end_step, END_NEXT_EPISODE);
    EXPECT_EQ(record.start_mode, START_NEW_CITY);
    EXPECT_EQ(record.thresholds[3].first, 200);
    EXPECT_EQ(record.thresholds[3].marker, -1);
    EXPECT_EQ(text_of(record.adventure_name), "Saga");
}

TEST_F(CampaignTest, AMissionResultRewritesTheWholeFileWithItsRow) {
    set_text(settings.player_name, "Ann");
    progress_init(campaign_progress);
    city.population = 1234;
    city.treasury = 567;
    store_mission_result(5, 9, 30);
    const auto file = read_file(get_profile_file_path());
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 48'276u);
    constexpr std::size_t kRow = 40'676 + 5 * 76;
    const auto word = [&](std::size_t offset) {
        std::int32_t value;
        std::memcpy(&value, file->data() + offset, sizeof value);
        return value;
    };
    EXPECT_EQ(word(kRow), 9);
    EXPECT_EQ(word(kRow + 4), 5);
    EXPECT_STREQ(reinterpret_cast<const char*>(file->data() + kRow + 8), "Ann");
    EXPECT_EQ(word(kRow + 52), 1234);
    EXPECT_EQ(word(kRow + 56), 567);
    EXPECT_EQ(word(kRow + 60), 30);
    EXPECT_EQ(word(kRow + 72), 1);
    EXPECT_EQ(word(kRow - 76 + 72), 0);  // the row before is untouched
}

TEST_F(CampaignTest, DeletingAPlayerTouchesOnlyTheirOwnGames) {
    for (const char* file : {"Save\\loose.sav", "Save\\Ann.dat", "Save\\Ann\\a.sav", "Save\\Ann\\notes.txt"})
        write_whole_file(file, Bytes(1));
    write_whole_file("Save\\" + std::string(32, 'x') + ".dat", Bytes(1));
    set_text(settings.player_name, "");
    delete_profile();
    open_profile_list();
    ASSERT_EQ(text_of(settings.player_name), "Ann");
    delete_profile();
    EXPECT_FALSE(file_exists_with_disc_fallback("Save\\Ann\\a.sav"));
    EXPECT_TRUE(file_exists_with_disc_fallback("Save\\Ann\\notes.txt"));
    EXPECT_TRUE(file_exists_with_disc_fallback("Save\\loose.sav"));
    open_profile_list();
    EXPECT_EQ(current_screen, ScreenId::ProfileNameEntry);  // the name that is too long is not listed
}

TEST_F(CampaignTest, ANameThatIsTakenIsRefusedAndNothingIsWritten) {
    write_whole_file("Save\\Ann.dat", Bytes(3));
    set_text(settings.player_name, "Ann");
    create_profile();
    EXPECT_EQ(current_screen, ScreenId::MessageBox);
    EXPECT_EQ(file_length("Save\\Ann.dat"), 3);
    EXPECT_FALSE(file_exists_with_disc_fallback("Save\\Ann\\"));

    set_text(settings.player_name, "Bea");
    create_profile();
    EXPECT_EQ(current_screen, ScreenId::ProfileList);
    EXPECT_TRUE(file_exists_with_disc_fallback("Save\\Bea.dat"));
    EXPECT_EQ(text_of(settings.player_name), "Bea");  // the new player is the one chosen
}

// The list comes back with the same place chosen: after Bea is deleted that is Cid, and after the last place goes,
// nobody. Blanks around a typed name are dropped, as a file name could not keep them.
TEST_F(CampaignTest, TheProfileListKeepsThePlaceThatWasChosen) {
    write_whole_file("Save\\Ann.dat", Bytes(3));
    write_whole_file("Save\\Cid.dat", Bytes(3));
    set_text(settings.player_name, "Bea");
    create_profile();
    ASSERT_EQ(text_of(settings.player_name), "Bea");
    delete_profile();
    open_profile_list();
    EXPECT_EQ(text_of(settings.player_name), "Cid");
    delete_profile();
    open_profile_list();
    EXPECT_EQ(text_of(settings.player_name), "");
    EXPECT_EQ(current_screen, ScreenId::ProfileList);
    set_text(settings.player_name, "  Dan ");
    create_profile();
    EXPECT_TRUE(file_exists_with_disc_fallback("Save\\Dan.dat"));
    EXPECT_EQ(text_of(settings.player_name), "Dan");
}

TEST_F(CampaignTest, OnlyTheFirstHonestResultOfAMissionIsRecorded) {
    const auto result_of = [](std::string_view player) {
        set_text(settings.player_name, player);
        record_mission_result();
        return high_scores.result;
    };
    high_scores = {};
    settings.custom_game = settings.campaign_episode = 0;
    cheat_use_count = 1;
    EXPECT_EQ(result_of("Ann"), ScoreResult::Cheated);
    EXPECT_EQ(result_of("Ann"), ScoreResult::First);
    EXPECT_EQ(result_of("ANN"), ScoreResult::OwnNotBeaten);
    EXPECT_EQ(result_of("Bob"), ScoreResult::OtherNotBeaten);
}

TEST_F(CampaignTest, EpisodesFollowEachOtherAColonyLeadsBackAndTheLastEnds) {
    settings.previous_episode = 3;
    struct Case {
        int index, step, next;
    };
    for (const Case& c : {Case{-1, -1, 0},
                          {9, END_NEXT_EPISODE, 10},
                          {12, END_NEXT_EPISODE, 4},
                          {4, END_CAMPAIGN, -1},
                          {4, END_FOUND_COLONY, 5}}) {
        EXPECT_EQ(next_mission(0, c.index, c.step), c.next) << c.index;
    }
}

TEST_F(CampaignTest, AMissionCanBeReplayedOnlyFromWhatItStartedFrom) {
    set_text(settings.player_name, "Ann");
    const std::string start_save = get_profile_dir_path() + "\\Episode start.sav";
    settings.custom_game = 0;
    play_mode = PLAY_ADVENTURE_LIST;
    EXPECT_FALSE(replay_possible());
    ASSERT_TRUE(write_whole_file(start_save, Bytes(1)));
    EXPECT_TRUE(replay_possible());
    remove_file(start_save);
    play_mode = PLAY_ADVENTURE_TAB;  // the briefing starts it again from its map
    EXPECT_TRUE(replay_possible());

    settings.custom_game = 1;
    set_text(current_map_name, "Hill");
    EXPECT_FALSE(replay_possible());
    ASSERT_TRUE(write_whole_file(get_adventure_folder() + "Hill.map", Bytes(1)));
    EXPECT_TRUE(replay_possible());
    settings.custom_game = 0;
    play_mode = PLAY_SINGLE_MAP;
}

TEST_F(CampaignTest, AWonSingleMapLeadsToTheContinueMenuAndCountsTheWin) {
    settings.custom_game = 1;
    editor_active = true;
    const int won = settings.missions_won;
    current_screen = ScreenId::City;
    mission_won();
    EXPECT_EQ(current_screen, ScreenId::ContinueMenu);
    EXPECT_FALSE(editor_active);
    EXPECT_EQ(settings.missions_won, won + 1);
    settings.custom_game = 0;
}

TEST_F(CampaignTest, BeforeAMissionBeginsOnlyItsTimeLimitIsMarkedAsKept) {
    settings.custom_game = 0;
    settings.campaign_episode = 0;
    goal_sets.episode_counts[0] = 3;
    const auto set_goal = [](int index, GoalKind kind, int p1) {
        ScenarioGoal& goal = goal_sets.episode_goals[0][index];
        goal = {};
        goal.kind = kind;
        goal.p1 = p1;
    };
    set_goal(0, GOAL_POPULATION, 100);
    set_goal(1, GOAL_TIME_LIMIT, 5);
    set_goal(2, GOAL_TREASURY, 0);
    city.population = 500;  // the last mission's city
    city.treasury = 1000;
    open_briefing(adventure.records[0]);
    EXPECT_EQ(current_screen, ScreenId::GoalsWindow);
    ASSERT_EQ(goal_list.size(), 3);
    EXPECT_FALSE(goal_list.met[0]);
    EXPECT_TRUE(goal_list.met[1]);
    EXPECT_FALSE(goal_list.met[2]);
}

// Without a site left to found a colony on, the campaign map would offer nothing to click.
TEST_F(CampaignTest, AColonyStepWithNoOpenSiteGoesOnToTheNextEpisode) {
    settings.custom_game = 0;
    set_current_adventure(kIntroduction);
    play_mode = PLAY_ADVENTURE_LIST;
    settings.campaign_episode = 1;
    ASSERT_EQ(get_mission_record(1).end_step, END_FOUND_COLONY);
    current_screen = ScreenId::MissionEnd;  // this city has no colony site on its world map
    mission_won();
    EXPECT_EQ(current_screen, ScreenId::GoalsWindow);
    EXPECT_EQ(settings.campaign_episode, 2);
    play_mode = PLAY_SINGLE_MAP;
}

// The briefing that a replay opens must stay up: it begins the mission again, which the city alone would not.
TEST_F(CampaignTest, AReplayFromTheAdventureTabWaitsOnItsBriefing) {
    settings.custom_game = 0;
    set_current_adventure(kIntroduction);
    play_mode = PLAY_ADVENTURE_TAB;
    current_screen = ScreenId::MissionEnd;
    continue_after_defeat();
    EXPECT_EQ(current_screen, ScreenId::GoalsWindow);
    EXPECT_EQ(play_mode, PLAY_REPLAY);
    play_mode = PLAY_SINGLE_MAP;
}

TEST_F(CampaignTest, ALostTutorialBeginsAgainFromItsGameInTheCity) {
    settings.custom_game = 0;
    ASSERT_GT(find_available_tutorials(), 0);
    set_current_adventure(tutorial_pack_name(0));
    select_pack_of_loaded_game();
    ASSERT_TRUE(has_current_tutorial());
    city.treasury = -12345;  // the lost game's
    current_screen = ScreenId::MissionEnd;
    continue_after_defeat();
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_NE(city.treasury, -12345);
    check_tutorial_started();  // the city's first frame
    EXPECT_EQ(current_screen, ScreenId::City);
}

TEST_F(CampaignTest, OnlyARightClickTurnsTheClosingPictures) {
    current_screen = ScreenId::ClosingPicture1;
    mouse = {};
    mouse.left_pressed = true;
    closing_picture_input();
    EXPECT_EQ(current_screen, ScreenId::ClosingPicture1);
    mouse = {};
    mouse.right_released = true;
    closing_picture_input();
    EXPECT_EQ(current_screen, ScreenId::ClosingPicture2);
    closing_picture_input();
    EXPECT_EQ(current_screen, ScreenId::ClosingPicture3);
    EXPECT_FALSE(quit_requested);
    closing_picture_input();
    EXPECT_TRUE(quit_requested);
    quit_requested = false;
    mouse = {};
}

TEST(FillMarkers, TakesOnlyItsOwnMarkers) { EXPECT_EQ(fill_markers("%s %n %d %s%", {"a", "1"}), "a %n 1 %"); }

}  // namespace
}  // namespace orvo
