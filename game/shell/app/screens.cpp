#include "game/shell/app/screens.h"

#include <algorithm>

#include "game/map/construction/tool.h"
#include "game/render/city/city_view.h"
#include "game/shell/app/city_screens.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/slots.h"
#include "game/ui/advisors/advisor_window.h"
#include "game/ui/campaign/adventure_list.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/campaign/mission_windows.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/city/game_menus.h"
#include "game/ui/debug/code_entry.h"
#include "game/ui/dialogs/file_dialog.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/dialogs/options_dialog.h"
#include "game/ui/editor/adventure_editor.h"
#include "game/ui/editor/events/event_pages.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/high_scores.h"
#include "game/ui/front_end/main_menu.h"
#include "game/ui/front_end/mission_list.h"
#include "game/ui/front_end/pack_chooser.h"
#include "game/ui/front_end/page.h"
#include "game/ui/front_end/profiles.h"
#include "game/ui/front_end/video_screen.h"
#include "game/ui/info/info_window.h"
#include "game/ui/kit/list_box.h"
#include "game/ui/kit/menus.h"
#include "game/ui/kit/message_box.h"
#include "game/ui/kit/modal_box.h"
#include "game/ui/messages/message_list.h"
#include "game/ui/messages/message_window.h"
#include "game/ui/military/dispatch_window.h"
#include "game/ui/side_panel/build_submenu.h"
#include "game/ui/side_panel/side_panel.h"
#include "game/ui/world/world_screens.h"

namespace orvo {
namespace {

using enum ScreenId;

constexpr int kRepeatIntervalMs = 30;

constexpr ScreenId kRunningScreens[] = {
    City,      BuildSubMenu,        CityWithoutInterface, CityState30, CityFigureSelected,
    EventList, CityCompanySelected, CityState73,          ModelEditor, AdventureWindow};

struct ScreenRoutines {
    ScreenId screen = MainMenu;
    Handler redraw = nullptr;
    Handler draw = nullptr;
    Handler input = nullptr;
};

// One routine that runs these in turn.
template <auto... routines>
void all() {
    (routines(), ...);
}

template <ScreenWindow& (*window)()>
constexpr ScreenRoutines window_screen(ScreenId screen) {
    return {screen, [] { window().redraw(); }, [] { window().draw(); }, [] { window().handle_input(); }};
}

void redraw_adventure_editor() { get_adventure_editor_window().redraw(); }

// Under a page of its own the adventure window lights no button, wherever the mouse is: none of them is live there.
void redraw_adventure_editor_unlit() {
    constexpr Point kNowhere{-1, -1};
    const Point pointer = mouse.position();
    mouse.x = kNowhere.x;
    mouse.y = kNowhere.y;
    redraw_adventure_editor();
    mouse.x = pointer.x;
    mouse.y = pointer.y;
}
void draw_editor_settings() { get_editor_settings_screen().draw(); }

void redraw_under_menu() {
    if (screen_under_menu == WorldMapEditor) {
        get_worldmap_editor_window().redraw();
    } else {
        screen_under_menu == WorldMap ? draw_worldmap_side_panel() : draw_side_panel();
    }
}

void draw_under_menu() {
    if (is_city_screen(screen_under_menu)) scroll_view_to_current();
    if (screen_under_menu == WorldMap) all<draw_world_map, draw_worldmap_side_panel>();
}

void open_menu_input() {
    if (!process_open_menu(menu_bar_of(screen_under_menu)) && mouse.right_released) close_menu();
    // A dialog that the menu opens draws only itself.
    if (current_screen != DropDownMenu) draw_under_menu();
}

void redraw_under_info_window() { info_window_is_over_world_map() ? draw_worldmap_side_panel() : draw_side_panel(); }

void world_map_screen_input() {
    if (!handle_menu_bar(menu_bar_of(WorldMap))) world_map_input();
}

void draw_tooltip_screen() {
    if (screen_under_tooltip == City) scroll_view_to_current();
}

// The option dialogs and the page of prices draw only themselves each frame; a full redraw (after a change of screen
// mode) paints what lies under them first.
void redraw_under_options();
void redraw_under_prices();

void food_limit_notice_input() {
    if (mouse.right_pressed) open_screen(WorldMapEditor);
}

// The screens that are not listed have no routines.
constexpr ScreenRoutines kScreenRows[] = {
    {MainMenu, redraw_main_menu, draw_main_menu, main_menu_input},
    {City, draw_side_panel, all<check_tutorial_started, draw_city_screen>, handle_city_input},
    window_screen<get_pack_chooser_window>(TutorialChooser),
    {DropDownMenu, redraw_under_menu, all<draw_under_menu, draw_open_menu>, open_menu_input},
    {TimedPicture, redraw_timed_screen, nullptr, timed_screen_input},
    {MessageWindow, draw_message_window, all<draw_side_panel_variable, draw_message_window_buttons>,
     message_window_input},
    {BuildSubMenu, redraw_build_submenu, all<scroll_view_to_current, draw_build_submenu>, handle_build_submenu_input},
    {Advisors, all<clear_side_panel_hovers, draw_side_panel, draw_advisor_window>,
     all<draw_advisor_window, draw_advisor_window_buttons>, advisor_window_input},
    {InfoWindow, all<redraw_under_info_window, draw_info_window>, draw_info_subpage, info_window_input},
    {GameOptions, redraw_under_options, draw_options_dialog_10, display_options_input},
    {SoundOptions, redraw_under_options, draw_options_dialog_11, sound_options_input},
    {SpeedOptions, redraw_under_options, draw_options_dialog_12, speed_options_input},
    {SaveDialog, redraw_file_dialog, draw_save_game_dialog, save_game_dialog_input},
    {NumberEntry, nullptr, draw_number_entry, number_entry_input},
    {ListPicker, nullptr, draw_listbox, listbox_input},
    {LoadDialog, redraw_file_dialog, draw_file_dialog, file_dialog_input},
    {MessageLog, all<draw_side_panel, draw_message_list_window>, draw_message_list_entries, handle_message_list_input},
    {CityPopup, nullptr, nullptr, handle_city_popup_input},
    {WorldMap, draw_worldmap_side_panel, all<draw_world_map, draw_worldmap_side_panel>, world_map_screen_input},
    window_screen<get_worldmap_editor_window>(WorldMapEditor),
    {CampaignSelection, redraw_campaign_selection, draw_campaign_selection, campaign_selection_input},
    {EventDialog, redraw_adventure_editor, draw_event_dialog, event_dialog_input},
    {WorldPanel, all<draw_world_map, draw_worldmap_side_panel, draw_world_panel>, draw_world_panel,
     handle_world_panel_input},
    {AllowedBuildings, redraw_adventure_editor_unlit, draw_dialog_screen_27, allowed_buildings_input},
    window_screen<get_goal_editor_window>(ScenarioGoals),
    {MessageOptions, redraw_under_options, draw_option_list, message_options_input},
    window_screen<get_adventure_list_window>(AdventureList),
    {CityFigureSelected, draw_side_panel, draw_city_screen, handle_figure_screen_input},
    window_screen<get_dispatch_window>(MilitaryDispatch),
    window_screen<get_adventure_name_window>(AdventureName),
    {Tooltip, nullptr, draw_tooltip_screen, nullptr},
    {CityAttributes, nullptr, draw_city_attribute_dialog, city_attribute_input},
    {EventList, redraw_adventure_editor, draw_event_list, event_list_input},
    {EditorSettings, nullptr, all<redraw_adventure_editor_unlit, draw_editor_settings>,
     [] { get_editor_settings_screen().handle_input(); }},
    {SettingsRows, redraw_adventure_editor, all<redraw_adventure_editor_unlit, draw_settings_rows>,
     settings_rows_input},
    {ItemPicker, redraw_adventure_editor, all<redraw_adventure_editor_unlit, draw_item_picker>, item_picker_input},
    {ProfileList, draw_profile_window, draw_profile_list, handle_profile_input},
    {ContinueMenu, redraw_continue_menu, draw_continue_menu_buttons, continue_menu_input},
    {MissionEnd, redraw_mission_end, draw_mission_end, mission_end_input},
    {CampaignMap, redraw_campaign_map, draw_campaign_map, campaign_map_input},
    window_screen<get_mission_start_window>(GoalsWindow),
    {ProfileNameEntry, redraw_profile_name_entry, draw_profile_name_entry, profile_name_input},
    {ClosingPicture1, redraw_closing_picture, nullptr, closing_picture_input},
    {ClosingPicture2, redraw_closing_picture, nullptr, closing_picture_input},
    {ClosingPicture3, redraw_closing_picture, nullptr, closing_picture_input},
    window_screen<get_episode_window>(EpisodeWindow),
    {MissionList, redraw_mission_list, draw_mission_list_rows, mission_list_input},
    {TimedNotice, redraw_notice_screen, draw_notice_screen, notice_screen_input},
    {MessageBox, draw_message_box, draw_message_box_buttons, message_box_input},
    window_screen<get_victory_window>(Victory),
    window_screen<get_continue_window>(AdventureWon),
    {Start, nullptr, nullptr, [] { open_screen(MainMenu); }},
    {DifficultyOptions, redraw_under_options, draw_difficulty_dialog, difficulty_dialog_input},
    {MythologyTable, redraw_adventure_editor, draw_text_box_layout, mythology_table_input},
    {FoodLimitNotice, nullptr, nullptr, food_limit_notice_input},
    {CityCompanySelected, draw_side_panel, draw_city_screen, handle_city_input},
    {Video, nullptr, video_copy_frame, video_screen_input},
    window_screen<get_quest_details_window>(ChoiceWindow),
    {GoodsPrices, redraw_under_prices, draw_goods_prices, goods_prices_input},
    {NamePicker, redraw_profile_name_entry, draw_name_picker, name_picker_input},
    {HighScores, redraw_high_scores, draw_high_scores, high_scores_input},
    {ModalBox, nullptr, nullptr, modal_box_input},
    {CodeEntry, nullptr, draw_code_entry, code_entry_input},
    {ModelEditor, redraw_model_editor_panel, scroll_view_to_current, handle_model_editor_input},
    {AdventureWindow, redraw_adventure_editor, all<draw_side_panel, redraw_adventure_editor>,
     [] { get_adventure_editor_window().handle_input(); }},
};

constexpr auto kScreens = [] {
    Slots<ScreenRoutines, kScreenCount> by_id{};
    for (const ScreenRoutines& row : kScreenRows) by_id[row.screen] = row;
    return by_id;
}();

void run(Handler routine) {
    if (routine) routine();
}

void redraw_beneath(ScreenId under) {
    if (is_city_screen(under)) return draw_city_background();
    // A dialog that was opened from another has nothing of its own to paint beneath.
    if (kScreens[under].redraw == redraw_under_options || kScreens[under].redraw == redraw_under_prices) return;
    run(kScreens[under].redraw);
    run(kScreens[under].draw);
}

void redraw_under_options() { redraw_beneath(options_return_screen()); }

void redraw_under_prices() { redraw_beneath(goods_prices_opened_from()); }

void begin_input_pass() {
    static std::uint32_t last_repeat_time = 0;
    mouse.previous = tooltip_anchor = mouse.position();
    hovered_button = hovered_button_b = hovered_button_c = 0;
    hovered_text_button = hovered_image_button = hovered_menu_entry = 0;
    clear_side_panel_hovers();
    construction.preview_shown = false;
    if (mouse.drag == MouseDrag::Dragging) {
        mouse.drag = MouseDrag::None;
        request_redraw();
    }
    repeat_tick = elapsed_since(last_repeat_time) >= kRepeatIntervalMs;
    if (repeat_tick) last_repeat_time = clock_ms();
}

}  // namespace

void redraw_screen(bool force) {
    if (force) request_redraw();
    if (!redraw_request) return;
    run(kScreens[current_screen].redraw);
    redraw_request = 0;
}

void draw_screen() {
    run(kScreens[current_screen].draw);
    buttons_dirty = false;
}

void handle_screen_input() {
    begin_input_pass();
    // Only the screens that scroll update the flag, and it must not hold up the simulation on another.
    if (!is_city_screen(current_screen) && current_screen != ModelEditor) mouse.edge_scrolling = false;
    run(kScreens[current_screen].input);
}

bool screen_runs_simulation(ScreenId screen) {
    if (screen == CityPopup || screen == Tooltip) return screen_under_tooltip == City;
    return std::ranges::count(kRunningScreens, screen) > 0;
}

}  // namespace orvo
