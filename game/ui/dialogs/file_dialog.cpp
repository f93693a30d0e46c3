#include "game/ui/dialogs/file_dialog.h"

#include <span>
#include <string>

#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure.h"
#include "game/scenario/campaign/progress.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/map_files.h"
#include "game/ui/front_end/game_start.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

constexpr int kOverwriteBox = 110;
constexpr int kNotFoundFrames = 100;

enum Text {
    TEXT_SAVE = 0,
    TEXT_LOAD = 1,
    TEXT_NOT_FOUND = 2,
    TEXT_MAP_TITLES = 3,
    TEXT_GO_AHEAD = 5,
    TEXT_LOAD_MAP = 6
};

// The map dialog has no scroll bar: two arrows move its list, and a thumb beside it shows how far down it is.
constexpr Point kMapThumb = {471, 145};
constexpr int kMapThumbTravel = 130;

struct FileDialog {
    FileDialogMode mode = FileDialogMode::SaveGame;
    ScreenId return_screen = ScreenId::City;
    // The name under the mouse stands out in white from the gold of the others.
    NameList files{.corner = {144, 120},
                   .columns = 20,
                   .rows = kSavedGameRows,
                   .plain_font = Font::Gold,
                   .hovered_font = Font::Light,
                   .selected_font = Font::Gold,
                   .bar_under_selected = false,
                   .row_inset = {16, 8},
                   .text_drop = 2,
                   .bar_always_shown = true};
    int not_found = 0;        // frames for which the title still says so
    std::string last_name;    // of a game
    std::string name_before;  // of the map that is being edited
};

FileDialog dialog;

bool is_for_maps() { return dialog.mode == FileDialogMode::LoadMap; }

TextFieldId name_field() { return is_for_maps() ? FIELD_MAP_NAME : FIELD_SAVE_NAME; }

std::span<char> name_buffer() { return is_for_maps() ? current_map_name : save_name_buffer; }

bool save_game(const std::string& path) {
    if (file_exists_with_disc_fallback(path) &&
        run_modal_message_box(kOverwriteBox, ModalButtons::YesNo) != ModalAnswer::Yes) {
        return false;
    }
    if (save_game_file(path, true) != FileResult::Ok) return false;
    set_last_save_path(campaign_progress, path);
    write_campaign_progress(campaign_progress, get_profile_file_path());
    return true;
}

bool load(const std::string& path) {
    const bool loaded = file_exists_with_disc_fallback(path) &&
                        (is_for_maps() ? load_or_save_map(MapFileAction::Load) : resume_saved_game(path));
    if (!loaded) dialog.not_found = kNotFoundFrames;
    return loaded;
}

constexpr UiTextButton accept_button = answer_button(380, 335, kAcceptImage, [] { commit_save_game(true); });
constexpr UiTextButton decline_button = answer_button(425, 335, kDeclineImage, [] { commit_save_game(false); });

constexpr UiTextButton scroll_button(int y, int image, Handler on_click) {
    UiTextButton button = answer_button(464, y, image, on_click);
    button.kind = TextButtonKind::Repeating;
    return button;
}

UiTextButton game_buttons[] = {accept_button, decline_button};
UiTextButton map_buttons[] = {accept_button, decline_button,
                              scroll_button(119, kUpArrowImage, [] { scroll_file_list(false); }),
                              scroll_button(300, kDownArrowImage, [] { scroll_file_list(true); })};

std::span<UiTextButton> buttons() {
    return is_for_maps() ? std::span<UiTextButton>(map_buttons) : std::span<UiTextButton>(game_buttons);
}

// The colour is the font's own: white would vanish into the pale stone.
constexpr int kTitleWidth = 304;

void draw_game_title(int x, int y) {
    constexpr Text kTitles[] = {TEXT_SAVE, TEXT_LOAD, TEXT_LOAD_MAP};
    const bool failed = dialog.not_found > 0;
    if (failed) --dialog.not_found;
    draw_dialog_text_id_centered(TextGroup::FileDialog,
                                 failed ? TEXT_NOT_FOUND : kTitles[static_cast<int>(dialog.mode)], x, y, kTitleWidth,
                                 Font::Large, failed ? kRedColour : 0, dialog_origin());
}

// The map dialog names what the editor is about to do with the map; it has no line for a name that is not found.
void draw_map_title(int x, int y) {
    draw_dialog_text_id_centered(TextGroup::FileDialog, TEXT_MAP_TITLES + static_cast<int>(MapFileAction::Load), x, y,
                                 kTitleWidth, Font::Large, 0, dialog_origin());
}

// How far down the list its first row is, in per cent.
int list_percent(const NameList& list) {
    const int hidden = list.names.count() - list.rows;
    if (list.bar.first <= 0) return 0;
    if (list.bar.first >= hidden) return 100;
    return list.bar.first * 100 / hidden;
}

// What the two dialogs share: the panel, the list, the question and the typed name.
void draw_dialog_body(int x, int y) {
    draw_dialog_framed_panel(x + 128, y + 40, 24, 21, {x, y});
    dialog.files.draw();
    draw_dialog_text_id(TextGroup::FileDialog, TEXT_GO_AHEAD, x + 224, y + 342, Font::Warning, 0, {x, y});
    draw_answer_buttons({x, y}, buttons());
    constexpr int kNameDrop = 10;
    draw_text_entry(clip_text(text_of(name_buffer()), 296, Font::Light), {x + 144, y + 80}, 20, kNameDrop);
}

void dialog_input(bool cancelled) {
    text_field_begin(name_field());
    if (take_text_confirmation()) return commit_save_game(true);
    if (cancelled) return commit_save_game(false);
    if (answer_buttons_input(dialog_origin(), buttons()) || !dialog.files.handle_input()) return;
    choose_file_row(dialog.files.selected - dialog.files.bar.first);
}

}  // namespace

void open_file_dialog(FileDialogMode mode) {
    dialog.mode = mode;
    dialog.return_screen = current_screen == ScreenId::DropDownMenu ? screen_under_menu : current_screen;
    dialog.not_found = 0;
    dialog.name_before = text_of(current_map_name);
    refresh_saved_game_list(is_for_maps());
    dialog.files.fill(saved_game_list.files);
    dialog.files.with_scroll_bar = !is_for_maps();
    set_text(save_name_buffer, dialog.last_name);
    // Games are saved and loaded in one dialog; the editor's maps have their own.
    open_screen(is_for_maps() ? ScreenId::LoadDialog : ScreenId::SaveDialog);
    begin_text_entry(name_field());
}

void commit_save_game(bool accepted) {
    reset_alert_locations();
    hovered_button = hovered_button_b = hovered_button_c = hovered_text_button = hovered_image_button = 0;
    if (!accepted) {
        set_text(current_map_name, dialog.name_before);
        return open_screen(dialog.return_screen);
    }
    const std::string name(strip_file_extension(text_of(name_buffer())));
    if (name.empty()) return;
    const std::string path =
        is_for_maps() ? get_adventure_folder() + name + ".map" : get_profile_dir_path() + '\\' + name + ".sav";
    set_text(name_buffer(), name);
    if (!(dialog.mode == FileDialogMode::SaveGame ? save_game(path) : load(path))) return request_redraw();
    if (!is_for_maps()) dialog.last_name = name;
    open_screen(ScreenId::City);
}

void redraw_file_dialog() {
    const bool over_menu = dialog.return_screen == ScreenId::ContinueMenu;
    over_menu ? draw_frontend_background(FrontendPicture::ChooseGame) : draw_city_background();
}

void draw_save_game_dialog() {
    const auto [x, y] = dialog_origin();
    draw_dialog_body(x, y);
    draw_game_title(x + 160, y + 50);
}

void draw_file_dialog() {
    const auto [x, y] = dialog_origin();
    draw_dialog_body(x, y);
    draw_map_title(x + 128, y + 50);
    const NameList& list = dialog.files;
    if (list.names.count() <= list.rows) return;
    draw_sprite(first_image(ImageGroup::ScrollThumb), x + kMapThumb.x,
                y + kMapThumb.y + list_percent(list) * kMapThumbTravel / 100);
}

void save_game_dialog_input() { dialog_input(mouse.right_released); }

void file_dialog_input() { dialog_input(mouse.right_pressed); }

void scroll_file_list(bool down) { dialog.files.scroll(down); }

void choose_file_row(int row) {
    const int index = dialog.files.bar.first + row;
    if (row < 0 || index >= dialog.files.names.count()) return;
    dialog.files.select(index);
    set_text(name_buffer(), dialog.files.selected_name());
    begin_text_entry(name_field());
}

}  // namespace orvo
