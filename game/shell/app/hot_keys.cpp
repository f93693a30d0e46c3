#include "game/shell/app/hot_keys.h"

#include <algorithm>
#include <optional>

#include "game/map/construction/tool.h"
#include "game/map/terrain/heights.h"
#include "game/render/city/geometry.h"
#include "game/scenario/messages/advice.h"
#include "game/shell/app/display_mode.h"
#include "game/shell/base/bmp.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/text/text_field.h"
#include "game/ui/construction/view_rotation.h"
#include "game/ui/debug/code_entry.h"
#include "game/ui/debug/debug_panels.h"
#include "game/ui/dialogs/file_dialog.h"
#include "game/ui/editor/model_editor.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/front_end/main_menu.h"
#include "game/ui/front_end/mission_list.h"
#include "game/ui/front_end/profiles.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/military/military_input.h"
#include "game/ui/side_panel/side_panel.h"
#include "platform/mixer.h"
#include "platform/window.h"

namespace orvo {
namespace {

constexpr int kQuitQuestion = 0;
constexpr int kSpeedStep = 10;
constexpr int kSlowestSpeed = 10;
constexpr int kFastestSpeed = 100;
constexpr int kLongNudge = 8;
// '-' lowers the fragment count only from this value up; '+' raises it only below the mixer's most.
constexpr int kLowestFragsToLower = 5;
constexpr uint32_t kSoundFragsShownMs = 1000;

struct ListScreen {
    ScreenId screen;
    void (*scroll)(bool down);
    int page_rows;
};

constexpr ListScreen kListScreens[] = {
    {ScreenId::SaveDialog, scroll_file_list, kSavedGameRows},
    {ScreenId::LoadDialog, scroll_file_list, kSavedGameRows},
    {ScreenId::ProfileList, scroll_profile_list, 12},
    {ScreenId::MissionList, scroll_mission_list, 15},
};

bool on_screen(ScreenId screen) { return current_screen == screen; }

// False when the current screen has no list.
bool scroll_list(bool down, bool whole_page) {
    const auto list = std::ranges::find(kListScreens, current_screen, &ListScreen::screen);
    if (list == std::end(kListScreens)) return false;
    for (int row = whole_page ? list->page_rows : 1; row > 0; --row) list->scroll(down);
    request_redraw();
    return true;
}

// The keys 1 to 9 stand for groups 0 to 8.
std::optional<int> group_of_key(Key key) {
    if (key < character_key('1') || key > character_key('9')) return std::nullopt;
    return static_cast<int>(key) - '1';
}

void ask_to_quit() {
    if (on_screen(ScreenId::MainMenu) ||
        run_modal_message_box(kQuitQuestion, ModalButtons::YesNo) == ModalAnswer::Yes) {
        open_screen(ScreenId::ClosingPicture1);
    }
    pointer_input.left = pointer_input.right = false;
}

void turn_view(ViewTurn turn) {
    if (is_city_screen(current_screen)) rotate_view_button(turn);
}

// The editor turns its map only from the plain city view.
void turn_view_by_page(ViewTurn turn) {
    if (on_screen(ScreenId::City) || !editor_active) turn_view(turn);
}

void on_arrow(Direction direction, bool& scroll_request) {
    const bool vertical = direction == DIR_N || direction == DIR_S;
    const bool forward = direction == DIR_E || direction == DIR_S;
    if (vertical && scroll_list(forward, false)) return;
    forward ? text_field_cursor_right() : text_field_cursor_left();
    if (on_screen(ScreenId::WorldMapEditor)) nudge_world_map_slot(direction, keyboard.ctrl_held ? kLongNudge : 1);
    scroll_request = true;
}

void on_bookmark_key(int bookmark) { keyboard.ctrl_held ? store_bookmark(bookmark) : jump_to_bookmark(bookmark); }

// Every building and every overseer becomes available, whatever the mission allows, or goes back to the mission's.
void toggle_all_buildings() {
    debug_mode_flag = !debug_mode_flag;
    refresh_build_availability();
    refresh_overseer_buttons();
}

// The ways into the screens that are for developers; the monument model editor opens only from a city in play. True
// when the key was one of them.
bool on_developer_key(Key key) {
    if (!on_screen(ScreenId::City)) return false;
    if (keyboard.shift_held && key == Key::F12 && !editor_active) {
        open_model_editor();
    } else if (keyboard.shift_held && key == Key::F9) {
        toggle_all_buildings();
    } else if (key == Key::F9 && !editor_active) {
        open_code_entry();
    } else {
        return keyboard.shift_held && toggle_debug_panel(key);
    }
    return true;
}

void change_game_speed_by(int change) {
    if (!on_screen(ScreenId::City) || editor_active) return;
    const int speed = std::clamp(settings.game_speed, 0, kFastestSpeed);
    settings.game_speed = std::clamp(speed + change, kSlowestSpeed, kFastestSpeed);
    request_redraw();
}

void toggle_pause() {
    if (!is_city_screen(current_screen) || editor_active) return;
    settings.game_paused = !settings.game_paused;
    layout_popup_messages();
}

// True when "+" or "-" has a meaning of its own just now.
bool on_plus_or_minus(int step) {
    if (editor_active) {
        height_tools.brush_height = std::clamp(height_tools.brush_height + step, 0, kMaxHeight);
    } else if (sound_tuning) {
        const bool may_change =
            step > 0 ? sound_frags < platform::kMostMixFragments : sound_frags >= kLowestFragsToLower;
        if (!may_change) return true;  // at its end, nothing changes and nothing is shown
        sound_frags += step;
        audio_set_mix_fragments(sound_frags);
        show_popup_text("Sound Frags " + format_int(sound_frags), kSoundFragsShownMs);
    }
    return editor_active || sound_tuning;
}

void on_space() {
    if (editor_active) return;
    if (on_screen(ScreenId::CityFigureSelected)) open_screen(ScreenId::City);
    if (on_screen(ScreenId::City)) toggle_overlay();
}

void on_overseer_key(char key) {
    if (!editor_active && (on_screen(ScreenId::City) || on_screen(ScreenId::Advisors))) select_overseer_by_key(key);
}

}  // namespace

void on_key(Key key) {
    if (is_closing_picture_shown()) return show_next_closing_picture();
    if (on_screen(ScreenId::ModelEditor)) return model_editor_key(key);
    if (on_developer_key(key)) return;
    if (key == character_key('R')) keyboard.rotate_pressed = true;
    switch (key) {
        case Key::Backspace: text_field_backspace(); break;
        case Key::Insert: text_field_toggle_insert(); break;
        case Key::End: text_field_cursor_to_end(); break;
        case Key::Home:
            text_field_cursor_to_start();
            turn_view(ViewTurn::ToNorth);
            break;
        case Key::Delete: on_screen(ScreenId::NumberEntry) ? listbox_cancel() : text_field_delete(); break;
        case Key::Enter:
            if (on_screen(ScreenId::NumberEntry)) listbox_commit_number();
            text_field_confirm();
            break;
        case Key::Tab: toggle_panel_tab(); break;
        case Key::Escape: ask_to_quit(); break;
        case Key::PageUp:
            if (!scroll_list(false, true)) turn_view_by_page(ViewTurn::Forward);
            break;
        case Key::PageDown:
            if (!scroll_list(true, true)) turn_view_by_page(ViewTurn::Back);
            break;
        case Key::Left: on_arrow(DIR_W, keyboard.scroll_left); break;
        case Key::Right: on_arrow(DIR_E, keyboard.scroll_right); break;
        case Key::Up: on_arrow(DIR_N, keyboard.scroll_up); break;
        case Key::Down: on_arrow(DIR_S, keyboard.scroll_down); break;
        case Key::F1:
        case Key::F2:
        case Key::F3:
        case Key::F4: on_bookmark_key(static_cast<int>(key) - static_cast<int>(Key::F1)); break;
        case Key::F5: toggle_full_screen(); break;
        case Key::F6: switch_resolution(SCREEN_800X600); break;
        case Key::F7: switch_resolution(SCREEN_1024X768); break;
        case Key::F8:
            if (!settings.full_screen) platform::centre_window();
            break;
        default:
            if (const auto group = group_of_key(key);
                group && keyboard.ctrl_held && on_screen(ScreenId::CityCompanySelected)) {
                store_company_group(*group);
            }
    }
}

void on_alt_key(Key key) {
    if (key == character_key('X')) return on_key(Key::Escape);
    const auto group = group_of_key(key);
    if (!group) return;
    constexpr const char* kShotFiles[] = {"shot1.bmp", "shot2.bmp"};
    if (on_screen(ScreenId::City) && *group < std::ssize(kShotFiles)) save_screenshot_bmp(kShotFiles[*group]);
    if (on_screen(ScreenId::City) || on_screen(ScreenId::CityCompanySelected)) recall_company_group(*group);
}

void on_character(int character) {
    if (on_screen(ScreenId::ModelEditor)) return model_editor_key(static_cast<char>(character));
    // While a name is typed, its letters are not commands.
    if (text_field_cursor() >= 0) return text_field_type(character);
    switch (character) {
        case '[': change_game_speed_by(-kSpeedStep); break;
        case ']': change_game_speed_by(kSpeedStep); break;
        case 'P':
        case 'p': toggle_pause(); break;
        case 'M':
        case 'm':
            if (!editor_active) construction.cursor_locked = !construction.cursor_locked;
            break;
        case '+': on_plus_or_minus(1); break;
        case '-':
            if (!on_plus_or_minus(-1)) on_overseer_key('-');
            break;
        case ' ': on_space(); break;
        default:
            if (character < '0' || character > '9') break;
            on_screen(ScreenId::NumberEntry) ? listbox_enter_digit(character - '0') : on_overseer_key(character);
    }
}

}  // namespace orvo
