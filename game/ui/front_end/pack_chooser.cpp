#include "game/ui/front_end/pack_chooser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/adventure_store.h"
#include "game/scenario/campaign/mission.h"
#include "game/shell/base/files.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/save/saved_games.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/page.h"
#include "platform/dialogs.h"

namespace orvo {
namespace {

constexpr int kListLength = 8;
constexpr int kNoTutorial = -1;

constexpr Slots<std::string_view, kTutorialCount> kPackNames = {{
    "housing",
    "food",
    "agora",
    "culture",
    "hygiene",
    "goods",
    "oliveoil",
    "firstcity",  //
    "interface",
    "trade",
    "palace",
    "warrior",
    "sanctuary",
    "colony",
    "peacewar",
    "bigcity",
}};

enum Text { TEXT_BASIC = 11, TEXT_ADVANCED = 12, TEXT_BACK = 13 };

Slots<bool, kTutorialCount> available;
std::array<std::string, kTutorialCount> names;
int current = kNoTutorial;
bool started = false;

std::string tutorial_file_name(int tutorial) {
    return (tutorial < 10 ? "tutorial0" : "tutorial") + format_int(tutorial) + ".sav";
}

void fill_tutorial_names() {
    for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial) {
        if (!available[tutorial]) continue;
        names[tutorial] = text_peek(TextGroup::Tutorials, tutorial);
        if (names[tutorial].size() > 1) continue;
        names[tutorial] = tutorial_file_name(tutorial);
        platform::show_dialog("Tutorial File Error",
                              "Basic tutorial " + format_int(tutorial % kListLength) + " has no name",
                              platform::DialogButtons::Ok);
    }
}

// The current tutorial stays when this one does not load.
bool start_tutorial(int tutorial) {
    const int before = std::exchange(current, tutorial);
    started = start_current_tutorial();
    if (!started) current = before;
    return started;
}

void change_music() {
    audio_music_fade_out();
    if (settings.music_on) music_next_track();
}

void choose_tutorial() {
    if (available[widget_param] && start_tutorial(widget_param)) change_music();
}

auto buttons = [] {
    std::array<UiButton, kTutorialCount + 1> table;
    for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial) {
        const int x = tutorial < kListLength ? 85 : 460;
        const int y = 108 + 51 * (tutorial % kListLength);
        table[tutorial] = {x, y, x + 256, y + 25, choose_tutorial, tutorial};
    }
    table.back() = {12, 561, 236, 586, open_continue_menu};
    return table;
}();

}  // namespace

std::string tutorial_game_path(int tutorial) { return get_adventures_root() + tutorial_file_name(tutorial); }

std::string_view tutorial_pack_name(int tutorial) { return kPackNames[tutorial]; }

int find_available_tutorials() {
    for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial)
        available[tutorial] = file_exists_with_disc_fallback(tutorial_game_path(tutorial));
    return static_cast<int>(std::ranges::count(available, true));
}

void open_pack_chooser() {
    current = kNoTutorial;
    started = false;
    fill_tutorial_names();
    open_screen(ScreenId::TutorialChooser);
}

void redraw_pack_chooser() {
    draw_frontend_background(FrontendPicture::Tutorials);
    draw_plaque(text_get(TextGroup::GameChoice, TEXT_BASIC), dialog_origin() + Point{-15, -10}, 296);
    if (std::count(available.begin() + kListLength, available.end(), true) == 0) return;
    draw_plaque(text_get(TextGroup::GameChoice, TEXT_ADVANCED), dialog_origin() + Point{360, -10}, 296);
}

void draw_pack_chooser() {
    for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial) {
        if (available[tutorial]) draw_bar_button(buttons[tutorial], names[tutorial], hovered_button == tutorial + 1);
    }
    draw_bar_button(buttons.back(), text_get(TextGroup::GameChoice, TEXT_BACK), hovered_button == kTutorialCount + 1);
}

void handle_pack_chooser_input() {
    if (mouse.right_released) return open_continue_menu();
    handle_buttons(page_origin().x, page_origin().y, buttons);
}

void find_pack_by_name(std::string_view name) {
    const auto found = std::ranges::find(kPackNames, name);
    if (found == kPackNames.end()) return;
    current = kPackNames.id_of(*found);
    load_adventure_settings(current_adventure_name());
}

void select_pack_of_loaded_game() {
    const std::string_view name = current_adventure_name();
    const bool tutorial = !settings.custom_game && !name.empty() && is_adventure_valid(name);
    list_mode = tutorial ? LIST_TUTORIALS : LIST_NONE;
    current = kNoTutorial;
    if (tutorial) find_pack_by_name(name);
}

bool has_current_tutorial() { return list_mode == LIST_TUTORIALS && current != kNoTutorial && is_adventure_valid(); }

bool start_current_tutorial() {
    if (current == kNoTutorial || load_saved_game(tutorial_game_path(current), true) != FileResult::Ok) return false;
    editor_active = false;
    list_mode = LIST_TUTORIALS;
    clear_mission_end_flags();
    load_adventure_settings(current_adventure_name());
    open_screen(ScreenId::City);
    return true;
}

bool pack_chooser_can_go_back() { return current != kNoTutorial && available[current - 1]; }

bool pack_chooser_can_go_on() { return current != kNoTutorial && available[current + 1]; }

void tutorial_navigation(int step) {
    if (step == TUTORIAL_CHOOSER) {
        audio_music_fade_out();
        play_menu_music();
        find_available_tutorials();
        return open_pack_chooser();
    }
    const int tutorial = step == TUTORIAL_AGAIN ? current : current + step;
    const bool after_ending = current_screen == ScreenId::AdventureWon;
    if (step != TUTORIAL_AGAIN && !available[tutorial]) return;
    if (start_tutorial(tutorial) && after_ending) change_music();
}

void check_tutorial_started() {
    if (std::exchange(started, false)) open_episode_window();
}

}  // namespace orvo
