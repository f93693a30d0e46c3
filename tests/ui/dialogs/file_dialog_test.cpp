#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scenario/campaign/progress.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/base/display.h"
#include "game/shell/base/file_list.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/text/text_field.h"
#include "game/ui/dialogs/file_dialog.h"
#include "game/ui/front_end/game_start.h"
#include "game/ui/kit/scroll_bar.h"
#include "tests/support/city_test.h"
#include "tests/support/scratch_roots.h"

namespace orvo {
namespace {

using testing::ElementsAre;

constexpr std::string_view kLastGame = "Save\\Ann\\Before.sav";

class FileDialogTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        roots = std::make_unique<ScratchRoots>();
        set_text(settings.player_name, "Ann");
        set_last_save_path(campaign_progress, kLastGame);
        current_screen = ScreenId::City;
    }

    static void commit(FileDialogMode mode, std::string_view name) {
        open_file_dialog(mode);
        set_text(save_name_buffer, name);
        commit_save_game(true);
    }

    std::unique_ptr<ScratchRoots> roots;
};

TEST_F(FileDialogTest, AFailedSaveOrLoadStaysInTheDialogAndKeepsTheLastGame) {
    roots->put("home/Save/Ann", "a file where the player's folder should be");
    commit(FileDialogMode::SaveGame, "Town");
    EXPECT_EQ(current_screen, ScreenId::SaveDialog);
    EXPECT_EQ(text_of(campaign_progress.last_save_path), kLastGame);
    EXPECT_FALSE(file_exists_with_disc_fallback("Save\\Ann.dat"));

    // Games are loaded in the dialog that saves them; the editor's maps have a dialog of their own.
    commit(FileDialogMode::LoadGame, "Nowhere");
    EXPECT_EQ(current_screen, ScreenId::SaveDialog);
    open_file_dialog(FileDialogMode::LoadMap);
    EXPECT_EQ(current_screen, ScreenId::LoadDialog);

    // The continue button of the choice of games likewise stays where it is.
    roots->put("home/Save/Bob/Broken.sav", "not a saved game");
    current_screen = ScreenId::ContinueMenu;
    EXPECT_FALSE(resume_saved_game("Save\\Bob\\Broken.sav"));
    EXPECT_EQ(current_screen, ScreenId::ContinueMenu);
}

TEST_F(FileDialogTest, ASavedGameGoesBackToTheCityAndBecomesTheLastGame) {
    commit(FileDialogMode::SaveGame, "Town.sav");
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(text_of(campaign_progress.last_save_path), "save\\Ann\\Town.sav");
    EXPECT_TRUE(file_exists_with_disc_fallback("Save\\Ann.dat"));
}

// The name is used as typed, blanks and all; only its extension is replaced.
TEST_F(FileDialogTest, ASavedGamesNameKeepsItsBlanks) {
    commit(FileDialogMode::SaveGame, " Old Town .txt");
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(text_of(campaign_progress.last_save_path), "save\\Ann\\ Old Town .sav");
}

TEST_F(FileDialogTest, SavingOverAGameAsksFirstAndNoKeepsTheOldOne) {
    constexpr std::string_view kOldGame = "the old game";
    roots->put("home/Save/Ann/Town.sav", kOldGame);
    const auto saved = [this] {
        std::ifstream file(roots->path("home/Save/Ann/Town.sav"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    int asked = 0;
    for (const ModalAnswer answer : {ModalAnswer::No, ModalAnswer::Yes}) {
        modal_box_responder = [&](auto, auto) -> std::optional<ModalAnswer> {
            ++asked;
            return answer;
        };
        commit(FileDialogMode::SaveGame, "Town");
        EXPECT_EQ(current_screen, answer == ModalAnswer::No ? ScreenId::SaveDialog : ScreenId::City);
        EXPECT_EQ(saved() == kOldGame, answer == ModalAnswer::No);
    }
    modal_box_responder = nullptr;
    EXPECT_EQ(asked, 2);
}

TEST_F(FileDialogTest, TheNameOfLastTimeIsOfferedAgainWithTheCursorAfterIt) {
    commit(FileDialogMode::SaveGame, "Town");
    const auto reopened = [] {
        open_file_dialog(FileDialogMode::SaveGame);
        return std::string(text_of(save_name_buffer));
    };
    ASSERT_FALSE(text_insert_mode);
    EXPECT_EQ(reopened(), "Town");
    text_field_type('s');
    EXPECT_EQ(text_of(save_name_buffer), "Towns");

    reopened();
    text_field_backspace();
    EXPECT_EQ(text_of(save_name_buffer), "Tow");

    // Typing over the name ends it where the typing stops.
    reopened();
    text_field_cursor_to_start();
    for (const char letter : std::string("Po")) text_field_type(letter);
    EXPECT_EQ(text_of(save_name_buffer), "Po");
}

// The game dialog lists its files whole, so a name must fit the name field with its extension.
TEST_F(FileDialogTest, ListsLeaveOutTheNamesThatCouldNotBeOpenedAgain) {
    const std::string longest(sizeof save_name_buffer - 1 - std::string_view(".sav").size(), 'y');
    for (const std::string& name : {std::string("Town"), longest + 'y', std::string("two.dots"), longest})
        roots->put("home/Save/Ann/" + name + ".sav", "x");
    refresh_saved_game_list(false);
    EXPECT_THAT(saved_game_list.files.names, ElementsAre("Town.sav", longest + ".sav"));
}

TEST_F(FileDialogTest, AChosenRowCountsFromTheFirstShownAndGivesItsNameToType) {
    constexpr int kGames = 14;
    for (int i = 0; i < kGames; ++i) roots->put("home/Save/Ann/Game" + std::to_string(10 + i) + ".sav", "x");
    open_file_dialog(FileDialogMode::SaveGame);
    scroll_file_list(true);
    choose_file_row(2);
    EXPECT_EQ(text_of(save_name_buffer), "Game13.sav");
    choose_file_row(kGames - 1);  // one past the last name
    EXPECT_EQ(text_of(save_name_buffer), "Game13.sav");
    choose_file_row(kGames - 2);
    EXPECT_EQ(text_of(save_name_buffer), "Game23.sav");
}

// Row k takes its clicks from (160, 128 + 16k) to just short of (448, 144 + 16k); the row's top pixels are its own.
TEST_F(FileDialogTest, ARowTakesClicksOverItsWholeStripOfTheList) {
    for (const char* name : {"Alpha", "Beta"}) roots->put(std::string("home/Save/Ann/") + name + ".sav", "x");
    const struct {
        Point at;
        const char* chosen;
    } cases[] = {
        {{160, 128}, "Alpha.sav"}, {{447, 143}, "Alpha.sav"}, {{300, 144}, "Beta.sav"}, {{300, 159}, "Beta.sav"},
        {{300, 127}, ""},          {{448, 130}, ""},          {{159, 150}, ""},         {{300, 160}, ""},
    };
    for (const auto& [at, chosen] : cases) {
        open_file_dialog(FileDialogMode::SaveGame);
        set_text(save_name_buffer, "");
        mouse.x = origin_x + at.x;
        mouse.y = origin_y + at.y;
        mouse.left_pressed = true;
        save_game_dialog_input();
        clear_mouse_clicks();
        mouse.left_released = true;
        save_game_dialog_input();
        clear_mouse_clicks();
        EXPECT_EQ(text_of(save_name_buffer), chosen) << at.x << ", " << at.y;
    }
}

// A listed map lies in the maps folder, not among the player's games; Cancel leaves the edited map's name as it was.
TEST_F(FileDialogTest, TheMapDialogOpensListedMapsAndCancelKeepsTheMapsName) {
    settings.custom_game = 1;  // the maps of the maps folder
    ASSERT_EQ(write_map_file("maps\\Isle.map"), FileResult::Ok);
    set_text(current_map_name, "Harbour");
    open_file_dialog(FileDialogMode::LoadMap);
    for (const char letter : std::string("Cove")) text_field_type(letter);
    commit_save_game(false);
    EXPECT_EQ(text_of(current_map_name), "Harbour");

    open_file_dialog(FileDialogMode::LoadMap);
    set_text(current_map_name, "Isle");
    commit_save_game(true);
    EXPECT_EQ(current_screen, ScreenId::City);
    EXPECT_EQ(text_of(current_map_name), "Isle");
    settings.custom_game = 0;
}

TEST_F(FileDialogTest, TheMapListsThumbStandsAtTheTopOnTheFirstPageAndAtTheFootOnTheLast) {
    constexpr int kMaps = 20;
    settings.custom_game = 1;  // the maps of the maps folder
    for (int i = 0; i < kMaps; ++i) roots->put("home/Maps/Map" + std::to_string(10 + i) + ".map", "x");
    open_file_dialog(FileDialogMode::LoadMap);
    const auto drawn = [] {
        clear_back_buffer();
        draw_file_dialog();
        return std::vector<std::uint16_t>(back_buffer, back_buffer + screen_width * screen_height);
    };
    const std::vector<std::uint16_t> top = drawn();
    // Down to the foot, past the game's own maps too.
    for (int i = 0; i < 2 * kMaps; ++i) scroll_file_list(true);
    const std::vector<std::uint16_t> foot = drawn();
    // The thumb is 24 rows high; its track runs 130 rows down from row 145, beside the list.
    const auto differs = [&](int row) {
        const int at = (origin_y + row) * screen_width + origin_x + 471 + 13;
        return top[at] != foot[at];
    };
    for (const int row : {146, 167, 276, 297}) EXPECT_TRUE(differs(row)) << row;
    for (const int row : {140, 200, 250, 302}) EXPECT_FALSE(differs(row)) << row;
    settings.custom_game = 0;
}

// The save dialog's scroll bar stands beside its list even when the list fits: a bar drawn over it changes nothing.
TEST_F(FileDialogTest, TheSaveDialogShowsItsScrollBarAlsoForAShortList) {
    open_file_dialog(FileDialogMode::SaveGame);
    const auto drawn = [](bool with_bar) {
        clear_back_buffer();
        draw_save_game_dialog();
        if (with_bar) {
            ScrollBar bar;
            scrollbar_reinit(bar, origin_x + 464, origin_y + 120, 208, 0, 12);
            scrollbar_draw(bar);
        }
        return std::vector<std::uint16_t>(back_buffer, back_buffer + screen_width * screen_height);
    };
    EXPECT_EQ(drawn(false), drawn(true));
}

}  // namespace
}  // namespace orvo
