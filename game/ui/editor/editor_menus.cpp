#include "game/ui/editor/editor_menus.h"

#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/ui/campaign/adventure_list.h"
#include "game/ui/city/game_menus.h"
#include "game/ui/editor/map/point_resets.h"
#include "game/ui/editor/map_files.h"

namespace orvo {
namespace {

constexpr int kFirstTitleX = 10;
constexpr int kTitleY = 6;
constexpr int kOptionItems = 3;  // display, sound and speed
constexpr int kHelpItems = 1;

// The list and the name screen both put another adventure in this one's place.
template <Handler leave>
void after_asking() {
    if (!adventure.modified || ask_save_changes(kAskDiscardChanges)) leave();
}

void open_adventure_from_editor() { get_adventure_list_window().open(); }

// "World map" does nothing here: the adventure editor opens the world. The climate and the file dialog have no
// other way in.
MenuItem map_file_items[] = {
    {0, 1, choose_new_map},      {20, 2, reload_map},         {40, 3, validate_and_save_map}, {60, 4, nullptr},
    {80, 5, leave_to_main_menu}, {100, 11, choose_map_style}, {120, 12, choose_map_to_open},
};

MenuItem world_file_items[] = {
    {0, 2, reload_map},
    {20, 3, validate_and_save_map},
    {40, 4, nullptr},
    {60, 5, leave_to_main_menu},
};

MenuItem adventure_file_items[] = {
    {0, 6, after_asking<new_adventure>},         {20, 7, after_asking<open_adventure_from_editor>},
    {40, 8, [] { save_adventure_settings(); }},  {60, 9, copy_adventure},
    {80, 10, [] { build_adventure_package(); }}, {100, 5, leave_to_main_menu},
};

MenuItem point_items[] = {
    {0, 1, reset_killer_points},     {20, 2, reset_fishing_points},       {40, 3, reset_invasion_points},
    {60, 4, reset_disembark_points}, {80, 5, reset_prey_points},          {100, 6, reset_disaster_points},
    {120, 10, reset_monster_points}, {140, 13, rebuild_terrain_graphics},
};

MenuBarEntry title(TextGroup group, std::span<MenuItem> items) { return {kFirstTitleX, 0, kTitleY, group, items}; }
MenuBarEntry options() { return title(TextGroup::OptionsMenu, option_menu_items().first(kOptionItems)); }
MenuBarEntry help() { return title(TextGroup::HelpMenu, help_menu_items().first(kHelpItems)); }

}  // namespace

std::span<MenuBarEntry> editor_menu_bar(ScreenId screen) {
    static MenuBarEntry map_bar[] = {title(TextGroup::EditorFileMenu, map_file_items), options(), help(),
                                     title(TextGroup::PointsMenu, point_items)};
    static MenuBarEntry world_bar[] = {title(TextGroup::EditorFileMenu, world_file_items)};
    static MenuBarEntry adventure_bar[] = {title(TextGroup::EditorFileMenu, adventure_file_items), options(), help()};
    switch (screen) {
        case ScreenId::City:
        case ScreenId::BuildSubMenu: return map_bar;
        case ScreenId::WorldMapEditor: return world_bar;
        default: return adventure_bar;
    }
}

}  // namespace orvo
