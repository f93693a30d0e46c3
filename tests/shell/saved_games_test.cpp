#include "game/shell/save/saved_games.h"

#include <gmock/gmock.h>
#include <vector>

#include "game/economy/building.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/city.h"
#include "game/economy/games.h"
#include "game/figures/figure.h"
#include "game/map/disasters/landslide.h"
#include "game/map/grids.h"
#include "game/map/terrain/ground_images.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/app/command_line.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/chunk_file.h"
#include "game/shell/save/chunk_tables.h"
#include "game/shell/save/scenario_start.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

class SavedGames : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        modal_box_responder = [this](auto, auto) {
            ++boxes;
            return answer;
        };
    }

    void TearDown() override { modal_box_responder = nullptr; }

    static Bytes with_version(Bytes file, int version) {
        file[0] = version;
        return file;
    }

    static FileResult load(const Bytes& file) {
        write_whole_file("x.sav", file);
        return load_saved_game("x.sav", true);
    }

    // A saved game in which one variable has another value.
    static Bytes game_with(std::int32_t& variable, std::int32_t value) {
        std::swap(variable, value);
        const Bytes file = write_game_chunks();
        variable = value;
        return file;
    }

    ScratchRoots disk;
    int boxes = 0;
    ModalAnswer answer = ModalAnswer::Ok;
};

TEST_F(SavedGames, FilesBeginWithTheirVersionAndRowCount) {
    const Bytes game = write_game_chunks();
    EXPECT_EQ(Bytes(&game[0], &game[8]), (Bytes{0xF4, 0, 0, 0, 0x8A, 0, 0, 0}));
    const Bytes map = write_map_chunks();
    EXPECT_EQ(Bytes(&map[0], &map[12]), (Bytes{'M', 'A', 'P', 'S', 0xF4, 0, 0, 0, 33, 0, 0, 0}));
}

TEST_F(SavedGames, EveryRowOfBothTablesIsReadBack) {
    run_days(2);
    for (const ChunkTable& table : {game_chunk_table(), map_chunk_table()}) {
        const Bytes file = write_chunk_file(table);
        for (const SaveChunkEntry& row : table.rows) std::ranges::fill(row.bytes(), 0x55);
        ByteReader reader(file);
        const auto staged = StagedFile::read(reader, table);
        ASSERT_TRUE(staged);
        staged->commit();
        EXPECT_TRUE(reader.rest().empty());
        EXPECT_TRUE(write_chunk_file(table) == file);
    }
}

TEST_F(SavedGames, ALoadedGameGoesOnAsItWouldHave) {
    city.treasury = 4321;
    run_days(3);
    ASSERT_EQ(save_game_file("save\\bob\\a.sav", true), FileResult::Ok);
    run_months(2);
    const auto then = std::tuple(random_state.register_a, calendar.total_days, city.treasury);

    create_empty_map(MAP_56);
    ASSERT_EQ(load_saved_game("SAVE/Bob/A.sav", true), FileResult::Ok);
    EXPECT_EQ(map_width, kMapSide);
    EXPECT_NE(grids.terrain_image[tile_index(50, 50)], 0);
    run_months(2);
    EXPECT_EQ(std::tuple(random_state.register_a, calendar.total_days, city.treasury), then);
}

TEST_F(SavedGames, LoadingLetsNoDayPassForShowsOrFarms) {
    Building& theatre = buildings[building_create(BUILD_THEATRE, 40, 40)];
    Building& farm = buildings[building_create(BUILD_WHEAT_FARM, 50, 40)];
    theatre.show_days = 20;
    farm.show_days = 3;
    farm.second_countdown = 2;
    farm.third_countdown = 1;
    farm.shows = 3;
    const Bytes file = write_game_chunks();
    ASSERT_EQ(load(file), FileResult::Ok);
    EXPECT_EQ(theatre.show_days, 20);
    EXPECT_EQ(std::tuple(farm.show_days, farm.second_countdown, farm.third_countdown, farm.shows),
              std::tuple(3, 2, 1, 3));
}

TEST_F(SavedGames, ALoadedCityFadesItsTrailsOnTheDaysItWouldHave) {
    constexpr int kKind = 2;
    const int tile = tile_index(60, 60);
    run_days(5);
    mark_service_trail(kKind, tile);
    const Bytes file = write_game_chunks();
    const auto fading = [tile] {
        std::vector<int> trail;
        for (int day = 0; day < 8; ++day) {
            run_days(1);
            trail.push_back(get_service_trail(kKind, tile));
        }
        return trail;
    };
    const std::vector<int> went_on = fading();
    run_days(3);
    ASSERT_EQ(load(file), FileResult::Ok);
    EXPECT_EQ(fading(), went_on);
}

TEST_F(SavedGames, ABadFileIsRefusedWithAMessageAndChangesNothing) {
    const Bytes good = write_game_chunks();
    const Bytes files[] = {
        {},
        Bytes(good.begin(), good.begin() + good.size() / 2),
        Bytes(good.begin(), good.end() - 1),
        with_version(good, 201),
        write_map_chunks(),
        game_with(settings.difficulty, 5),
        game_with(scenario.map_width, 227),
        game_with(scenario.map_offset, 50000),
        game_with(calendar.month, 12),
        game_with(highest_building_id, 1 << 30),
        game_with(event_list.count, -1),
    };
    run_days(1);
    const Bytes running = write_game_chunks();
    for (const Bytes& file : files) EXPECT_EQ(load(file), FileResult::Failed) << &file - files;
    EXPECT_EQ(boxes, std::ssize(files));
    EXPECT_TRUE(write_game_chunks() == running);
}

// A file's count of landslide sites is taken into range rather than refused, and the spare bytes of its records are
// not saved back.
TEST_F(SavedGames, LandslideSitesFromAFileAreTakenIntoRangeAndSavedWithoutTheirSpareBytes) {
    for (const auto& [count, kept] : {std::pair{9999, kMaxLandslideSites}, {-5, 0}, {4, 4}}) {
        EXPECT_EQ(load(game_with(landslide_sites.site_count, count)), FileResult::Ok) << count;
        EXPECT_EQ(landslide_sites.site_count, kept) << count;
    }
    EXPECT_EQ(boxes, 0);

    for (LandslideSite& site : landslide_sites.sites) site.reserved_32 = 0x5a5a5a5a;
    const Bytes with_spare_bytes = write_game_chunks();
    ASSERT_EQ(load(with_spare_bytes), FileResult::Ok);
    const Bytes saved_file = write_game_chunks();
    ByteReader file(saved_file);
    const auto saved = StagedFile::read(file, game_chunk_table())->value_of(landslide_sites.sites);
    ASSERT_TRUE(saved.has_value());
    for (const LandslideSite& site : *saved) EXPECT_EQ(site.reserved_32, 0) << &site - saved->data();
}

// A file that is not there is refused as well, but it is no bad file: no box is shown for it.
TEST_F(SavedGames, AFileThatCannotBeOpenedIsRefusedWithoutAMessage) {
    run_days(1);
    const Bytes running = write_game_chunks();
    EXPECT_EQ(load_saved_game("absent.sav", true), FileResult::Failed);
    EXPECT_EQ(load_saved_game_keep_difficulty("absent.sav"), FileResult::Failed);
    EXPECT_EQ(load_map_file("maps\\absent.map", false), FileResult::Failed);
    EXPECT_FALSE(check_map_file("maps\\absent.map"));
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(write_game_chunks() == running);
}

TEST_F(SavedGames, AFailedWriteIsReported) {
    disk.put("home/save", "a file where the folder should be");
    EXPECT_EQ(save_game_file("save\\a.sav", false), FileResult::Failed);
    EXPECT_EQ(boxes, 1);
}

TEST_F(SavedGames, AColonyCarriesItsWholeParentCity) {
    const Bytes parent(700'000, 9);
    write_whole_file(kParentCityFile, parent);
    save_game_file("city.sav", true);
    scenario.episode.mission_number = kFirstColonyMission;
    save_game_file("colony.sav", true);
    remove_file(kParentCityFile);

    ASSERT_EQ(load_saved_game("city.sav", true), FileResult::Ok);
    EXPECT_FALSE(read_file(kParentCityFile));
    ASSERT_EQ(load_saved_game("colony.sav", true), FileResult::Ok);
    EXPECT_TRUE(read_file(kParentCityFile) == parent);
    EXPECT_EQ(settings.campaign_episode, 10);

    // The same holds for a game loaded at the player's chosen difficulty.
    remove_file(kParentCityFile);
    settings.difficulty = 4;
    ASSERT_EQ(load_saved_game_keep_difficulty("colony.sav", true), FileResult::Ok);
    EXPECT_TRUE(read_file(kParentCityFile) == parent);
    EXPECT_EQ(settings.difficulty, 4);
}

TEST_F(SavedGames, OldVersionsGetTheirUpgradesInOrder) {
    figures[5].type = FIG_GOD;
    figures[5].action = 44;
    city.world_map_allowed = 0;
    heroes[HERO_JASON].quest_value = 3;
    city.defeat_phrase = 5;
    chosen_god = GOD_DEMETER;
    const Bytes file = write_game_chunks();

    ASSERT_EQ(load(with_version(file, 243)), FileResult::Ok);
    EXPECT_EQ(std::tuple(+figures[5].action, +city.world_map_allowed, heroes[HERO_JASON].quest_value),
              std::tuple(44, 0, 3));
    ASSERT_EQ(load(with_version(file, 202)), FileResult::Ok);
    EXPECT_EQ(std::tuple(+figures[5].action, +city.world_map_allowed, heroes[HERO_JASON].quest_value),
              std::tuple(54, 1, -1));
    // The goal result of a game older than 217 starts afresh; the god who may act unasked is kept.
    EXPECT_EQ(std::tuple(city.defeat_phrase, chosen_god), std::tuple(-1, int{GOD_DEMETER}));
    EXPECT_EQ(file_version, kFileVersion);
}

// Rotations index tables of four quarter turns, so an odd one from a damaged file is taken as none.
TEST_F(SavedGames, ALoadedGameKeepsAQuarterTurnAndDropsAnythingElse) {
    for (const auto& [saved, loaded] : {std::pair{2, 2}, {6, 6}, {0, 0}, {3, 0}, {5, 0}, {7, 0}, {-2, 0}}) {
        std::int32_t rotation = view_rotation;
        ASSERT_EQ(load(game_with(view_rotation, saved)), FileResult::Ok);
        EXPECT_EQ(std::tuple(view_rotation, map_settings.map_orientation), std::tuple(loaded, loaded)) << saved;
        view_rotation = rotation;
    }
}

TEST_F(SavedGames, APackHoldsMainMissionsAndThenColonies) {
    const Bytes episode = game_with(city.treasury, 111);
    Bytes pack;
    append_value(pack, std::array<std::int32_t, 5>{2, 0, 0, 20, 20 + static_cast<int>(episode.size())});
    append_bytes(pack, episode);
    append_bytes(pack, game_with(city.treasury, 222));
    write_whole_file("campaign02.pak", pack);
    settings.difficulty = DIFFICULTY_HARD;

    settings.campaign_episode = 0;
    EXPECT_FALSE(load_campaign_pack_game(1, false, false));
    settings.campaign_episode = 1;
    ASSERT_TRUE(load_campaign_pack_game(1, true, false));
    EXPECT_EQ(city.treasury, 111);
    settings.campaign_episode = 10;
    ASSERT_TRUE(load_campaign_pack_game(1, false, true));
    EXPECT_EQ(city.treasury, 222);
    EXPECT_EQ(settings.difficulty, DIFFICULTY_HARD);
}

TEST_F(SavedGames, AMissionIsSavedOnceAtItsStart) {
    mission_start_save_state = START_SAVE_DUE;
    run_frames(2);
    refresh_saved_game_list(false);
    ASSERT_EQ(saved_game_list.files.count(), 1);
    // The game dialog's list holds the files' whole names.
    EXPECT_EQ(delete_saved_game(get_profile_dir_path() + '\\' + saved_game_list.files.name(0)), FileResult::Ok);
    run_frames(2);
    refresh_saved_game_list(false);
    EXPECT_EQ(saved_game_list.files.count(), 0);
}

// A campaign's start save that fails is not recorded as the place to go on from.
TEST_F(SavedGames, AFailedMissionStartSaveIsNotRecordedInTheProgress) {
    play_mode = PLAY_ADVENTURE_LIST;
    set_text(settings.player_name, "Ann");
    disk.put("home/save/Ann", "a file where the folder should be");
    mission_start_save_state = START_SAVE_DUE;
    save_mission_start_game();
    EXPECT_EQ(std::tuple(boxes, mission_start_save_state, +campaign_progress.last_save_path[0]),
              std::tuple(1, START_SAVE_MADE, 0));
    EXPECT_FALSE(file_exists_with_disc_fallback(get_profile_file_path()));
}

TEST_F(SavedGames, AMapIsReplacedOnlyAfterAYes) {
    disk.put("home/maps/m.map", "old");
    answer = ModalAnswer::No;
    scenario.river_flag = 1;
    EXPECT_EQ(write_map_file("maps\\m.map"), FileResult::Failed);
    EXPECT_EQ(std::tuple(file_length("maps\\m.map"), +scenario.river_flag), std::tuple(3, 0));
    answer = ModalAnswer::Yes;
    EXPECT_EQ(write_map_file("maps\\m.map"), FileResult::Ok);
    EXPECT_TRUE(check_map_file("maps\\m.map"));
}

TEST_F(SavedGames, AMapStartsWithTheFundsOfTheDifficultyAndDefaultPoints) {
    create_empty_map(MAP_84);
    goal_list.count = 1;
    goal_list.goals[0].kind = GOAL_TIME_LIMIT;
    goal_list.goals[0].p1 = 7;
    ASSERT_EQ(write_map_file("maps\\small.map"), FileResult::Ok);
    for (const auto& [difficulty, funds] : {std::pair{0, 1500}, {2, 1000}, {4, 800}}) {
        settings.difficulty = difficulty;
        games.games_on = games.holder = 1;  // the games of the city left behind
        ASSERT_TRUE(start_scenario("small", false));
        EXPECT_EQ(std::tuple(city.treasury, +games.games_on, +games.holder), std::tuple(funds, 0, 0));
    }
    EXPECT_EQ(scenario.exit_point.pos(), (TilePos{83, 42}));
    EXPECT_EQ(std::pair(calendar.year, scenario_end_year), std::pair(-500, -493));
    EXPECT_TRUE(city.world_map_allowed && city.overseer_enabled[10]);
}

// Every new map starts its view at one place, even where that lies beyond a small map's scroll limits.
TEST_F(SavedGames, ANewMapsFirstViewIsTheSameForEverySize) {
    for (const int preset : {MAP_56, MAP_112, MAP_226}) {
        view_rotation = 2;
        create_empty_map(preset);
        EXPECT_EQ(std::tuple(map_settings.view_origin_column, map_settings.view_origin_row, view_rotation,
                             map_settings.map_orientation),
                  std::tuple(109, 218, 0, 0))
            << preset;
    }
}

TEST_F(SavedGames, TheCommandLineEntersTheCityOnlyWithAFileThatLoads) {
    write_map_file("maps\\good.map");
    disk.put("home/maps/cut.map", "MAPS");
    disk.put("home/save/cut.sav", "");
    city.treasury = 77;
    for (const char* line : {"/custom=maps\\cut.map", "/rq=save\\cut.sav", "/map=maps\\cut.map"}) {
        EXPECT_EQ(city.treasury, 77);
        parse_command_line(line);
        run_pending_command();
        EXPECT_EQ(current_screen, ScreenId::MainMenu) << line;
        EXPECT_FALSE(editor_active);
    }
    settings.custom_game = 0;
    parse_command_line("/custom=maps\\good.map");
    run_pending_command();
    EXPECT_EQ(std::pair(current_screen, city.treasury), std::pair(ScreenId::City, kFunds));
    parse_command_line("/map=maps\\good.map");
    run_pending_command();
    EXPECT_TRUE(editor_active && map_width == kMapSide);
}

// A game marks the way in and out with rocks on the map's edge. A map opened for its author must not get them, or a
// save would write them into the map.
TEST_F(SavedGames, AMapOpenedForTheEditorFromTheCommandLineGetsNoMarkers) {
    scenario.entry_point.set({0, map_height / 2});
    scenario.exit_point.set({map_width - 1, map_height / 2});
    ASSERT_EQ(write_map_file("maps\\edge.map"), FileResult::Ok);
    const auto rocks = [] {
        return std::ranges::count_if(grids.terrain, [](auto t) { return (t & TERRAIN_ROCK) != 0; });
    };
    parse_command_line("/custom=maps\\edge.map");
    run_pending_command();
    ASSERT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(rocks(), 2);
    parse_command_line("/map=maps\\edge.map");
    run_pending_command();
    ASSERT_TRUE(editor_active);
    EXPECT_EQ(std::tuple(rocks(), entry_exit_markers.entry_tile, entry_exit_markers.exit_tile), std::tuple(0, 0, 0));
    EXPECT_EQ(scenario.entry_point.pos(), (TilePos{0, map_height / 2}));
}

}  // namespace
}  // namespace orvo
