#include "game/ui/city/game_menus.h"

#include <algorithm>

#include "game/myth/army/war_footing.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/settings.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/city/tooltips.h"
#include "game/ui/dialogs/file_dialog.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/editor/editor_menus.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/mission_list.h"

namespace orvo {
namespace {

constexpr int kLeaveQuestion = 0;  // in TextGroup::MessageBoxes
constexpr int kHelpIndexMessage = 1;
constexpr int kAboutMessage = 0;
constexpr int kTitleY = 6;

// The items that toggle something, and the texts of their states.
constexpr int kAutosaveItem = 4, kAutosaveOff = 9, kAutosaveOn = 10;
constexpr int kDefenceItem = 5, kDefenceOn = 11, kDefenceOff = 12;
constexpr int kTooltipsItem = 1, kTooltipsOff = 2;
constexpr int kAdviceItem = 2, kAdviceOff = 5, kAdviceOn = 6;

template <Handler leave>
void after_asking() {
    if (run_modal_message_box(kLeaveQuestion, ModalButtons::YesNo) == ModalAnswer::Yes) leave();
}

template <Handler toggle>
void keeping_menu_open() {
    toggle();
    set_option_menu_labels();
    menu_keep_open = true;
}

void toggle_tooltips() {
    settings.tooltip_level = settings.tooltip_level == TOOLTIPS_ALL ? TOOLTIPS_NONE : TOOLTIPS_ALL;
}
void toggle_advice() { settings.popup_messages_on = !settings.popup_messages_on; }
void toggle_third_option() { settings.autosave_on = settings.spare_option = !settings.spare_option; }
void toggle_war_footing() { toggle_auto_war_footing(); }
void leave_city() { after_asking<back_to_main_menu>(); }
void open_help_index() { open_message_window(kHelpIndexMessage, false, false); }
void open_about() { open_message_window(kAboutMessage, false, false); }

MenuItem file_items[] = {
    {0, 1, after_asking<open_continue_menu>},
    {20, 2, after_asking<continue_after_defeat>},
    {40, 3, [] { open_file_dialog(FileDialogMode::LoadGame); }},
    {60, 4, [] { open_file_dialog(FileDialogMode::SaveGame); }},
    {80, 6, after_asking<open_map_list>},
    {100, 5, leave_city},
};

MenuItem option_items[] = {
    {0, 1, open_display_options},
    {20, 2, open_sound_options},
    {40, 3, open_speed_options},
    {60, 6, open_screen_69},
    {80, kAutosaveOff, keeping_menu_open<toggle_third_option>},
    {100, kDefenceOff, keeping_menu_open<toggle_war_footing>},
    {120, 13, open_message_settings},
};

MenuItem help_items[] = {
    {0, 1, open_help_index},
    {20, kTooltipsOff, keeping_menu_open<toggle_tooltips>},
    {40, kAdviceOff, keeping_menu_open<toggle_advice>},
    {60, 7, open_about},
};

MenuBarEntry game_menu_bar[] = {
    {10, 0, kTitleY, TextGroup::FileMenu, file_items},
    {0, 0, kTitleY, TextGroup::OptionsMenu, option_items},
    {0, 0, kTitleY, TextGroup::HelpMenu, help_items},
};

}  // namespace

std::span<MenuItem> option_menu_items() { return option_items; }
std::span<MenuItem> help_menu_items() { return help_items; }

std::span<MenuBarEntry> menu_bar_of(ScreenId screen) {
    // The side panel and a loaded game change these settings too.
    set_option_menu_labels();
    return editor_active ? editor_menu_bar(screen) : game_menu_bar;
}

void set_option_menu_labels() {
    option_items[kAutosaveItem].text_index = settings.spare_option ? kAutosaveOn : kAutosaveOff;
    option_items[kDefenceItem].text_index = auto_defence ? kDefenceOn : kDefenceOff;
    help_items[kTooltipsItem].text_index =
        kTooltipsOff + std::clamp<int>(settings.tooltip_level, TOOLTIPS_NONE, TOOLTIPS_ALL);
    help_items[kAdviceItem].text_index = settings.popup_messages_on ? kAdviceOn : kAdviceOff;
}

}  // namespace orvo
