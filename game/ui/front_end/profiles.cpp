#include "game/ui/front_end/profiles.h"

#include <algorithm>
#include <string>

#include "game/scenario/campaign/progress.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/message_box.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

enum Box {
    BOX_DELETE = 90,
    BOX_NAME_TAKEN = 92,
    BOX_NOTHING_CHOSEN = 94,
    BOX_WRITE_ERROR = 177,
    BOX_DAMAGED_PROFILE = 202,
};
enum Text { TEXT_NEW, TEXT_DELETE, TEXT_INTRODUCTION, TEXT_TITLE, TEXT_BACK, TEXT_CHOOSE_GAME };

// The chosen player and the one under the mouse stand out in white from the gold of the others.
NameList profiles{.corner = {144, 120},
                  .columns = 20,
                  .rows = 12,
                  .plain_font = Font::Gold,
                  .hovered_font = Font::Light,
                  .selected_font = Font::Light,
                  .bar_under_selected = false,
                  .row_inset = {16, 8},
                  .text_drop = 0};
// The list comes back with the same place chosen, whoever now stands there.
int remembered_index = 0;
bool profile_damaged = false;

bool has_player() { return !text_of(settings.player_name).empty(); }

// Nothing is chosen for a place outside the list.
void select_profile(int index) {
    if (index < 0 || index >= profiles.names.count()) return;
    profiles.selected = index;
    remembered_index = index;
    profile_damaged = !open_profile(profiles.selected_name());
}

// Going on with a damaged profile would write another player's progress over it.
bool check_profile() {
    if (has_player() && !profile_damaged) return true;
    open_message_box(has_player() ? BOX_DAMAGED_PROFILE : BOX_NOTHING_CHOSEN, nullptr, 1);
    return false;
}

void continue_with_profile() {
    if (check_profile()) start_introductory_campaign();
}

void open_continue_for_profile() {
    if (check_profile()) open_continue_menu();
}

void answer_delete() {
    if (message_box_answer) delete_profile();
    open_profile_list();
    set_screen_after_message_box(current_screen);
}

void ask_delete_profile() { open_message_box(BOX_DELETE, answer_delete, 2); }

void leave_profile_list() { open_screen(ScreenId::MainMenu); }

// Each button's parameter is its label.
UiButton buttons[] = {
    {142, 332, 267, 357, begin_new_profile, TEXT_NEW},
    {268, 332, 398, 357, ask_delete_profile, TEXT_DELETE},
    {399, 332, 499, 357, continue_with_profile, TEXT_INTRODUCTION},
    {142, 362, 343, 387, leave_profile_list, TEXT_BACK},
    {344, 362, 499, 387, open_continue_for_profile, TEXT_CHOOSE_GAME},
};

}  // namespace

bool open_profile(std::string_view name) {
    set_text(settings.player_name, std::string(name));
    const std::string path = get_profile_file_path();
    return read_campaign_progress(campaign_progress, path) || !file_exists_with_disc_fallback(path);
}

void open_profile_list() {
    set_text(settings.player_name, "");
    // Filling the list starts it at its first row.
    profiles.fill(list_file_names("Save\\", "dat", sizeof settings.player_name - 1));
    open_screen(ScreenId::ProfileList);
    if (profiles.names.count() == 0) return begin_new_profile();
    select_profile(remembered_index);
}

void create_profile() {
    const std::string name(trim_blanks(text_of(settings.player_name)));
    set_text(settings.player_name, name);
    if (name.empty()) return open_profile_list();
    if (file_exists_with_disc_fallback(get_profile_file_path())) return open_message_box(BOX_NAME_TAKEN, nullptr, 1);
    campaign_progress = {};
    progress_init(campaign_progress);
    if (!write_campaign_progress(campaign_progress, get_profile_file_path()))
        return open_message_box(BOX_WRITE_ERROR, nullptr, 1);
    create_folder(get_profile_dir_path());
    open_profile_list();
    // The new player is the one chosen.
    const auto& names = profiles.names.names;
    const auto found = std::ranges::find_if(names, [&](const std::string& entry) { return entry == name; });
    if (found != names.end()) select_profile(static_cast<int>(found - names.begin()));
}

void delete_profile() {
    if (!has_player()) return;
    remove_file(get_profile_file_path());
    remove_folder_of(get_profile_dir_path() + '\\', {"sav"});
}

void draw_profile_window() { draw_frontend_background(FrontendPicture::Victory); }

void draw_profile_list() {
    const auto [x, y] = dialog_origin();
    draw_framed_panel(x + 128, y + 40, 24, 23);
    draw_text_id_centered(TextGroup::Profiles, TEXT_TITLE, x + 128, y + 58, 384, Font::Large);
    profiles.draw();
    // A label is centred from a little inside its frame's corner.
    constexpr Point kLabelInset{4, 7};
    int number = 0;
    for (const UiButton& button : buttons) {
        draw_button_frame_at(button, hovered_button == ++number, x, y);
        draw_text_centered(text_get(TextGroup::Profiles, button.param), x + button.x1 + kLabelInset.x,
                           y + button.y1 + kLabelInset.y, button.width(), Font::Body);
    }
}

void handle_profile_input() {
    if (profiles.handle_input()) return select_profile(profiles.selected);
    if (!handle_buttons(origin_x, origin_y, buttons) && mouse.right_released) leave_profile_list();
}

void scroll_profile_list(bool down) { profiles.scroll(down); }

}  // namespace orvo
