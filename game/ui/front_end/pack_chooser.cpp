#include "game/ui/front_end/pack_chooser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/render/draw/pictures.h"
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
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/panels.h"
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

// The chooser is one window object. Its state is set once, when the program starts; an opening keeps what tutorials
// are available and refills only their names.
class PackChooser final : public ScreenWindow {
public:
    PackChooser() { reset(); }

    void reset() {
        started = false;
        available = {};
        names = {};
        current = kNoTutorial;
    }

    void open() override;
    void handle_input() override;
    void redraw() override;
    void draw() override;

    bool started;
    Slots<bool, kTutorialCount> available;
    std::array<std::string, kTutorialCount> names;
    int current;
};

PackChooser chooser;

std::string tutorial_file_name(int tutorial) {
    return (tutorial < 10 ? "tutorial0" : "tutorial") + format_int(tutorial) + ".sav";
}

void fill_tutorial_names() {
    for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial) {
        if (!chooser.available[tutorial]) continue;
        chooser.names[tutorial] = text_peek(TextGroup::Tutorials, tutorial);
        if (chooser.names[tutorial].size() > 1) continue;
        chooser.names[tutorial] = tutorial_file_name(tutorial);
        platform::show_dialog("Tutorial File Error",
                              "Basic tutorial " + format_int(tutorial % kListLength) + " has no name",
                              platform::DialogButtons::Ok);
    }
}

// The tutorial becomes the current one even when it does not load.
bool start_tutorial(int tutorial) {
    chooser.current = tutorial;
    chooser.started = start_current_tutorial();
    return chooser.started;
}

void change_music() {
    audio_music_fade_out();
    if (settings.music_on) music_next_track();
}

// A tutorial button's parameter is its place in its list, the second one the list.
int tutorial_of_button() { return widget_param2 * kListLength + widget_param; }

// The music moves on whether or not the tutorial could start.
void choose_tutorial() {
    const int tutorial = tutorial_of_button();
    if (!chooser.available[tutorial]) return;
    list_mode = LIST_TUTORIALS;
    start_tutorial(tutorial);
    change_music();
}

void leave_pack_chooser() { open_continue_menu(); }

// The hovered numbers of the lists' buttons count on from these.
constexpr int kBasicHoverBase = 100;
constexpr int kAdvancedHoverBase = 200;
// A name is centred from a little way into its bar, the advanced ones starting nearer the edge.
constexpr int kBasicNameIndent = 15;
constexpr int kAdvancedNameIndent = 13;
constexpr int kLabelDrop = 6;

std::array<UiButton, kListLength> make_list_buttons(int list) {
    std::array<UiButton, kListLength> table;
    for (int index = 0; index < kListLength; ++index) {
        const int x = list == 0 ? 85 : 460;
        const int y = 108 + 51 * index;
        table[index] = {x, y, x + 256, y + 25, choose_tutorial, index, list};
        table[index].right_click_mode = RightClick::OnPress;
    }
    return table;
}

UiButton back_button[] = {{12, 561, 236, 586, leave_pack_chooser, 0, 0, nullptr, RightClick::OnPress}};
auto basic_buttons = make_list_buttons(0);
auto advanced_buttons = make_list_buttons(1);

void draw_row_button(const UiButton& button, std::string_view label, bool highlighted, int indent, int width) {
    const Point at = page_origin() + Point{button.x1, button.y1};
    mark_popup_panel_open();
    draw_open_animated_row(kPopupPanel, at.x, at.y, button.width() / kPanelTile, highlighted);
    draw_text_centered(label, at.x + indent, at.y + kLabelDrop, width, Font::Body);
}

void draw_list(std::span<const UiButton> buttons, int first, int hover_base, int indent) {
    for (int index = 0; index < kListLength; ++index) {
        const UiButton& button = buttons[index];
        draw_row_button(button, chooser.names[first + index], hovered_button == hover_base + 1 + index, indent,
                        button.width() + 1);
    }
}

}  // namespace

ScreenWindow& get_pack_chooser_window() { return chooser; }

void open_pack_chooser() { chooser.open(); }

std::string tutorial_game_path(int tutorial) { return get_adventures_root() + tutorial_file_name(tutorial); }

std::string_view tutorial_pack_name(int tutorial) { return kPackNames[tutorial]; }

int find_available_tutorials() {
    for (int tutorial = 0; tutorial < kTutorialCount; ++tutorial)
        chooser.available[tutorial] = file_exists_with_disc_fallback(tutorial_game_path(tutorial));
    return static_cast<int>(std::ranges::count(chooser.available, true));
}

void PackChooser::open() {
    chooser.current = kNoTutorial;
    chooser.started = false;
    fill_tutorial_names();
    open_screen(ScreenId::TutorialChooser);
}

void PackChooser::redraw() {
    // The picture covers the largest screen, so it needs no centring; a deeper redraw keeps what is drawn.
    if (redraw_request == 1) load_frontend_picture(FrontendPicture::Tutorials, 0, 0);
    buttons_dirty = true;
    draw();
}

void PackChooser::draw() {
    const Point origin = dialog_origin();
    constexpr int kHeadingWidth = 296;
    constexpr int kHeadingRow = 5;
    draw_text_id_centered(TextGroup::GameChoice, TEXT_BASIC, origin.x - 16, origin.y + kHeadingRow, kHeadingWidth,
                          Font::Body);
    draw_text_id_centered(TextGroup::GameChoice, TEXT_ADVANCED, origin.x + 360, origin.y + kHeadingRow, kHeadingWidth,
                          Font::Body);
    const UiButton& back = back_button[0];
    draw_row_button(back, text_get(TextGroup::GameChoice, TEXT_BACK), hovered_button == 1, 0, back.width());
    draw_list(basic_buttons, 0, kBasicHoverBase, kBasicNameIndent);
    draw_list(advanced_buttons, kListLength, kAdvancedHoverBase, kAdvancedNameIndent);
}

void PackChooser::handle_input() {
    if (mouse.right_released) {
        request_redraw();
        return open_continue_menu();
    }
    const Point at = page_origin();
    struct Group {
        std::span<UiButton> buttons;
        int hover_base;
    };
    hovered_button = 0;
    for (const Group& group :
         {Group{back_button, 0}, Group{basic_buttons, kBasicHoverBase}, Group{advanced_buttons, kAdvancedHoverBase}}) {
        if (const int hovered = button_index_at_mouse(at.x, at.y, group.buttons)) {
            hovered_button = group.hover_base + hovered;
            dispatch_button_click(at.x, at.y, group.buttons);
            return;
        }
    }
}

void find_pack_by_name(std::string_view name) {
    const auto found = std::ranges::find(kPackNames, name);
    if (found == kPackNames.end()) return;
    chooser.current = kPackNames.id_of(*found);
    load_adventure_settings(current_adventure_name());
}

void select_pack_of_loaded_game() {
    const std::string_view name = current_adventure_name();
    const bool tutorial = !settings.custom_game && !name.empty() && is_adventure_valid(name);
    list_mode = tutorial ? LIST_TUTORIALS : LIST_NONE;
    chooser.current = kNoTutorial;
    if (tutorial) find_pack_by_name(name);
}

bool has_current_tutorial() {
    return list_mode == LIST_TUTORIALS && chooser.current != kNoTutorial && is_adventure_valid();
}

bool start_current_tutorial() {
    if (chooser.current == kNoTutorial || load_saved_game(tutorial_game_path(chooser.current), true) != FileResult::Ok)
        return false;
    clear_mission_end_flags();
    load_adventure_settings(current_adventure_name());
    open_screen(ScreenId::City);
    return true;
}

bool pack_chooser_can_go_back() { return chooser.current != kNoTutorial && chooser.available[chooser.current - 1]; }

bool pack_chooser_can_go_on() { return chooser.current != kNoTutorial && chooser.available[chooser.current + 1]; }

void tutorial_navigation(int step) {
    if (step == TUTORIAL_CHOOSER) {
        audio_music_fade_out();
        play_menu_music();
        return open_pack_chooser();
    }
    const int tutorial = step == TUTORIAL_AGAIN ? chooser.current : chooser.current + step;
    const bool after_ending = current_screen == ScreenId::AdventureWon;
    if (after_ending) audio_music_fade_out();
    if (step != TUTORIAL_AGAIN && !chooser.available[tutorial]) return;
    if (start_tutorial(tutorial) && after_ending && settings.music_on) music_next_track();
}

void check_tutorial_started() {
    if (std::exchange(chooser.started, false)) open_episode_window();
}

}  // namespace orvo
