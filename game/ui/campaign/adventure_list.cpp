#include "game/ui/campaign/adventure_list.h"

#include <algorithm>
#include <string>

#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/adventure_store.h"
#include "game/scenario/campaign/progress.h"
#include "game/shell/base/display.h"
#include "game/shell/base/files.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/editor/adventure_editor.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/mission_list.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/message_box.h"
#include "game/ui/kit/panels.h"
#include "game/ui/messages/rich_text.h"

namespace orvo {
namespace {

enum Box { BOX_NAME_TAKEN = 92, BOX_NOTHING_CHOSEN = 94, BOX_DELETE = 179, BOX_BAD_NAME = 204 };
enum Text {
    TEXT_NEW = 0,
    TEXT_DELETE = 1,
    TEXT_EDIT_HINT = 2,
    TEXT_EDITOR_TITLE = 3,
    TEXT_MAPS = 4,
    TEXT_NAMES = 5,
    TEXT_PLAY_HINT = 6,
    TEXT_COPY = 7,
};
constexpr TextId kBuiltInTitle{TextGroup::GameChoice, 9};
constexpr TextId kPlayersTitle{TextGroup::GameChoice, 10};

constexpr Slots<ImageGroup, kAdventurePictures> kPictures = {{
    ImageGroup::AdventurePicture0,
    ImageGroup::AdventurePicture1,
    ImageGroup::AdventurePicture2,
    ImageGroup::AdventurePicture3,
    ImageGroup::AdventurePicture4,
    ImageGroup::AdventurePicture5,
    ImageGroup::AdventurePicture6,
    ImageGroup::AdventurePicture7,
    ImageGroup::AdventurePicture8,
}};

// ---- The list ----

// The box of names, and its scroll bar a little way off its right edge, drawn however few the names.
NameList adventures{.corner = {-16, 92}, .columns = 15, .rows = 12, .bar_gap = 2, .bar_always_shown = true};
AdventureStateCounts state_counts{};
bool described = false;  // `adventure` holds the selected one

void select_adventure_row(int index) {
    adventures.select(index);
    set_current_adventure(adventures.selected_name());
    described = load_adventure_settings(current_adventure_name());
    request_redraw();
}

// Outside the editor the rows choose only among built-in, players' and tutorial adventures.
bool rows_choose() { return editor_active || list_mode <= LIST_TUTORIALS; }

void adventure_list_back() { editor_active ? open_screen(ScreenId::MainMenu) : open_continue_menu(); }

void delete_adventure() {
    if (message_box_answer) delete_adventure_files(adventures.selected_name());
    get_adventure_list_window().open();
    set_screen_after_message_box(current_screen);
}

// Only a listed adventure is deleted.
void ask_delete_adventure() {
    if (!editor_active) return;
    adventures.selected >= 0 ? open_message_box(BOX_DELETE, delete_adventure, 2)
                             : open_message_box(BOX_NOTHING_CHOSEN, nullptr, 1);
}

UiTextButton list_buttons[] = {
    answer_button(-16, 372, kDeclineImage, adventure_list_back),
    answer_button(217, 372, kAcceptImage, open_selected_adventure),
};
// Each button's parameter is its label. The maps button is the editor's way to its single maps.
UiButton editor_buttons[] = {
    {-16, 308, 119, 333, new_adventure, TEXT_NEW},
    {121, 308, 256, 333, ask_delete_adventure, TEXT_DELETE},
    {-16, 338, 256, 363, open_map_list, TEXT_MAPS},
};

const char* list_title() {
    if (editor_active) return text_get(TextGroup::AdventureList, TEXT_EDITOR_TITLE);
    return list_mode == LIST_BUILT_IN  ? text_get(kBuiltInTitle)
           : list_mode == LIST_PLAYERS ? text_get(kPlayersTitle)
                                       : "";
}

// The hint under the list, from the dialog's origin.
constexpr Point kEditHintCorner = {154, 378};
constexpr Point kPlayHintCorner = {84, 378};
// Beside the list, from the dialog's origin: a frame, for the words to stand out from the scene behind; the picture,
// the title and the description.
constexpr Point kPanelCorner = {284, -48};
constexpr int kPanelColumns = 27;
constexpr int kPanelRows = 36;
constexpr Point kPictureCorner = {294, -35};
constexpr Point kTitleCorner = {304, 325};
constexpr int kTitleWidth = 380;
constexpr Point kDescriptionCorner = {304, 345};
constexpr int kDescriptionWidth = 390;

void draw_selected_adventure(int x, int y) {
    const std::string_view title = message_text_title(adventure.list_message);
    draw_framed_panel(x + kPanelCorner.x, y + kPanelCorner.y, kPanelColumns, kPanelRows);
    draw_image(kPictures[kPictures.holds(adventure.picture) ? adventure.picture : 0], 0, x + kPictureCorner.x,
               y + kPictureCorner.y);
    draw_text_centered(clip_text(title, kTitleWidth, Font::Large), x + kTitleCorner.x, y + kTitleCorner.y, kTitleWidth,
                       Font::Large);
    // The body is a briefing, with its breaks and links written in markup. It runs down to the foot of the screen.
    RichText body;
    body.visible_lines = std::max(0, (screen_height - (y + kDescriptionCorner.y)) / kRichLineHeight);
    layout_rich_text(body, message_text_body(adventure.list_message), x + kDescriptionCorner.x,
                     y + kDescriptionCorner.y, kDescriptionWidth, false);
}

void open_adventure_list() {
    leave_adventure_tab();
    editor_map_from_command_line = described = false;
    set_current_adventure("");
    open_screen(ScreenId::AdventureList);
    adventures.fill(list_adventures(editor_active ? LIST_PLAYERS : list_mode, editor_active, &state_counts));
    if (adventures.names.count() > 0) return select_adventure_row(0);
    editor_active ? new_adventure() : open_continue_menu();
}

class AdventureListScreen final : public ScreenWindow {
public:
    void open() override { open_adventure_list(); }

    void redraw() override {
        draw_frontend_background(FrontendPicture::CampaignSelection);
        if (described) draw_selected_adventure(origin_x, origin_y);
    }

    void draw() override {
        const auto [x, y] = dialog_origin();
        draw_framed_panel(x - 32, y + 32, 19, 24);
        draw_text_centered(list_title(), x - 32, y + 46, 304, Font::Large);
        draw_text_id(TextGroup::AdventureList, TEXT_NAMES, x - 12, y + 76, Font::Body);
        adventures.draw();
        const Point hint = editor_active ? kEditHintCorner : kPlayHintCorner;
        draw_text_id(TextGroup::AdventureList, editor_active ? TEXT_EDIT_HINT : TEXT_PLAY_HINT, x + hint.x, y + hint.y,
                     Font::Body);
        draw_answer_buttons({x, y}, list_buttons);
        if (!editor_active) return;
        int number = 0;
        for (const UiButton& button : editor_buttons) {
            const char* label = text_get(TextGroup::AdventureList, button.param);
            draw_framed_button(button, label, hovered_button == ++number, {x, y});
        }
    }

    void handle_input() override {
        if (adventures.handle_input() && rows_choose()) return select_adventure_row(adventures.selected);
        if (answer_buttons_input(dialog_origin(), list_buttons)) return;
        if (editor_active && handle_buttons(origin_x, origin_y, editor_buttons)) return;
        if (mouse.right_released) adventure_list_back();
    }
};

// ---- The name of a new adventure ----

std::string source_name;  // of the adventure being copied
bool copying = false;

void leave_name_screen() {
    if (copying) {
        set_current_adventure(source_name);
        return open_screen(ScreenId::AdventureWindow);
    }
    get_adventure_list_window().open();
    // An empty list must show all the same: it leads to the maps and to the main menu.
    open_screen(ScreenId::AdventureList);
}

void reopen_name_screen();

void confirm_adventure_name() {
    const std::string name(trim_blanks(current_adventure_name()));
    if (name.empty()) return get_adventure_list_window().open();
    // A name that would lead out of the adventures' folder, or whose maps' names would end at its first dot.
    if (!is_adventure_name_sound(name) || name.find_first_of(".?") != name.npos)
        return open_message_box(BOX_BAD_NAME, nullptr, 1);
    if (folder_exists(get_adventure_file_path("", name)))
        return open_message_box(BOX_NAME_TAKEN, reopen_name_screen, 1);
    set_current_adventure(name);
    if (!copying) return open_selected_adventure();
    copy_adventure_files(source_name, name);
    open_screen(ScreenId::AdventureWindow);
}

constexpr Point kNameButton = {464, 249};
UiTextButton name_button[] = {ok_button(kNameButton.x, kNameButton.y, confirm_adventure_name)};

void open_adventure_name_screen() {
    set_current_adventure("");
    open_screen(ScreenId::AdventureName);
    begin_text_entry(FIELD_ADVENTURE_NAME);
}

class AdventureNameScreen final : public ScreenWindow {
public:
    void open() override { open_adventure_name_screen(); }

    void redraw() override { draw_frontend_background(FrontendPicture::CampaignSelection); }

    void draw() override {
        draw_name_panel({TextGroup::AdventureList, copying ? TEXT_COPY : TEXT_NEW}, current_adventure_name());
        draw_answer_buttons(dialog_origin(), name_button);
    }

    void handle_input() override {
        text_field_begin(FIELD_ADVENTURE_NAME);
        if (take_text_confirmation()) return confirm_adventure_name();
        if (!answer_buttons_input(dialog_origin(), name_button) && mouse.right_released) leave_name_screen();
    }
};

AdventureListScreen list_screen;
AdventureNameScreen name_screen;

void reopen_name_screen() {
    name_screen.open();
    set_screen_after_message_box(current_screen);
}

}  // namespace

ScreenWindow& get_adventure_list_window() { return list_screen; }

ScreenWindow& get_adventure_name_window() { return name_screen; }

void open_selected_adventure() {
    if (current_adventure_name().empty()) return open_message_box(BOX_NOTHING_CHOSEN, nullptr, 1);
    if (!editor_active) return start_selected_campaign();
    reset_adventure();
    // Saving over a file that could not be read would lose it.
    if (file_exists_with_disc_fallback(get_adventure_settings_path()) && !load_current_adventure_settings()) return;
    get_adventure_editor_window().open();
}

void new_adventure() {
    copying = false;
    name_screen.open();
}

void copy_adventure() {
    source_name = current_adventure_name();
    copying = true;
    name_screen.open();
}

}  // namespace orvo
