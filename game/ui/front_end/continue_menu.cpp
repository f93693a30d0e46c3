#include "game/ui/front_end/continue_menu.h"

#include <string>
#include <vector>

#include "game/scenario/campaign/adventure_store.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/ui/campaign/adventure_list.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/dialogs/file_dialog.h"
#include "game/ui/front_end/game_start.h"
#include "game/ui/front_end/main_menu.h"
#include "game/ui/front_end/mission_list.h"
#include "game/ui/front_end/pack_chooser.h"
#include "game/ui/front_end/page.h"
#include "game/ui/front_end/profiles.h"

namespace orvo {
namespace {

enum Text {
    TEXT_CONTINUE = 0,
    TEXT_TUTORIALS = 1,
    TEXT_TUTORIAL_PACKS = 2,
    TEXT_LOAD = 3,
    TEXT_BUILT_IN = 4,
    TEXT_BACK = 6,
    TEXT_TITLE = 7,
    TEXT_ADVENTURES = 9,
    TEXT_PLAYERS = 10,
    TEXT_MAPS = 18,
    TEXT_CAMPAIGNS = 19,
};

// Those that have something to offer. The first parameter is the label.
std::vector<UiButton> buttons;

std::string last_game() { return std::string(text_of(campaign_progress.last_save_path)); }

// A game, unlike a map, is never played in the editor.
void continue_last_game() {
    editor_active = false;
    resume_saved_game(last_game());
}

void load_game() {
    editor_active = false;
    open_file_dialog(FileDialogMode::LoadGame);
}

void choose_adventure() {
    list_mode = static_cast<ListMode>(widget_param2);
    selected_campaign = completed_campaign_count = 0;
    get_adventure_list_window().open();
}

bool has_adventures(ListMode mode) { return list_adventures(mode, false).count() > 0; }

void offer_buttons() {
    const auto offer = [](bool offered, UiButton button) {
        if (offered) buttons.push_back(button);
    };
    FileList saves;
    const bool has_own = has_adventures(LIST_PLAYERS);
    buttons.clear();
    offer(file_exists_with_disc_fallback(last_game()), {294, 105, 518, 130, continue_last_game, TEXT_CONTINUE});
    offer(find_available_tutorials() > 0, {533, 512, 757, 537, open_pack_chooser, TEXT_TUTORIALS});
    offer(has_adventures(LIST_TUTORIALS), {533, 542, 757, 567, choose_adventure, TEXT_TUTORIAL_PACKS, LIST_TUTORIALS});
    offer(file_list_fill(saves, get_profile_dir_path() + "\\*.sav"), {123, 235, 347, 260, load_game, TEXT_LOAD});
    offer(has_adventures(LIST_BUILT_IN),
          {480, 248, 704, 273, choose_adventure, has_own ? TEXT_BUILT_IN : TEXT_ADVENTURES, LIST_BUILT_IN});
    offer(has_own, {480, 277, 704, 302, choose_adventure, TEXT_PLAYERS, LIST_PLAYERS});
    offer(true, {12, 542, 236, 567, open_profile_list, TEXT_BACK});
    offer(true, {480, 219, 704, 244, open_map_list, TEXT_MAPS});
    offer(true, {533, 482, 757, 507, show_adventure_tab, TEXT_CAMPAIGNS});
}

}  // namespace

void open_continue_menu() {
    list_mode = LIST_NONE;
    offer_buttons();
    open_screen(ScreenId::ContinueMenu);
}

void redraw_continue_menu() {
    draw_frontend_background(FrontendPicture::ChooseGame);
    draw_plaque(substitute_text_tokens(text_get(TextGroup::GameChoice, TEXT_TITLE)), dialog_origin() + Point{162, -40},
                316);
}

void draw_continue_menu_buttons() {
    audio_stream_close(SoundStream::Voice);
    keep_menu_music_playing();
    int number = 0;
    for (const UiButton& button : buttons)
        draw_bar_button(button, text_get(TextGroup::GameChoice, button.param), hovered_button == ++number);
}

void continue_menu_input() {
    if (!handle_buttons(page_origin().x, page_origin().y, buttons) && mouse.right_released) open_profile_list();
}

}  // namespace orvo
