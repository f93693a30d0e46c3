#include "game/ui/editor/map_files.h"

#include "game/map/construction/tool.h"
#include "game/map/disasters/landslide.h"
#include "game/map/editor/brush.h"
#include "game/map/terrain/heights.h"
#include "game/render/city/geometry.h"
#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/world/world_map.h"
#include "game/shell/base/files.h"
#include "game/shell/base/fixed_text.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/saved_games.h"
#include "game/shell/save/scenario_start.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/construction/editor_palette.h"
#include "game/ui/dialogs/file_dialog.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/map/map_checks.h"
#include "game/ui/editor/picker_actions.h"
#include "game/ui/editor/world/map_objects.h"
#include "game/ui/editor/world_editor.h"
#include "game/ui/kit/list_box.h"

namespace orvo {
namespace {

std::string map_path() { return get_adventure_folder() + replace_file_extension(text_of(current_map_name), "map"); }

void reset_editor(std::string_view map_name) {
    set_text(current_map_name, strip_file_extension(map_name));
    editor_active = true;
    side_panel_collapsed = false;
    play_mode = PLAY_SINGLE_MAP;
    reset_game_state();
    construction.editor_tool = TOOL_DIRT;
    construction.brush_size = kFirstBrushSize;
}

bool may_drop_changes() { return !map_edited || ask_save_changes(kAskDiscardChanges); }

// True when the map was saved, needed no saving, or the author chose to drop the changes.
bool settle_map_changes() {
    const bool on_world_map = current_screen == ScreenId::WorldMapEditor;
    if (!(map_edited || on_world_map) || !ask_save_changes(kAskSaveChanges)) return true;
    validate_and_save_map();
    return map_saved;
}

void leave_editor() {
    editor_active = editor_map_from_command_line = false;
    open_screen(ScreenId::MainMenu);
}

// The colony sites lie on the world, so leaving the world's editor counts them again.
void leave_map() {
    if (!settle_map_changes()) return;
    const bool sites_edited = current_screen == ScreenId::WorldMapEditor;
    close_worldmap_editor();
    map_edited = false;
    if (editor_map_from_command_line) return leave_editor();
    if (sites_edited) count_colony_sites();
    open_screen(ScreenId::AdventureWindow);
}

}  // namespace

bool open_map_in_editor(std::string_view name) {
    reset_editor(std::string(name));
    if (!load_or_save_map(MapFileAction::Load)) return false;
    // A game gives a map without them an entry and an exit; its author must see that they are missing.
    const MapPoint entry = scenario.entry_point, exit = scenario.exit_point;
    init_scenario_view();
    scenario.entry_point = entry;
    scenario.exit_point = exit;
    return true;
}

void open_new_map_in_editor(std::string_view name, int preset) {
    scenario = {};
    scenario.allowed.fill(1);
    reset_editor(std::string(name));
    new_map_preset = preset;
    new_map_preset_chosen();
    refresh_build_availability();
}

bool load_or_save_map(MapFileAction action) {
    if (action == MapFileAction::Load) return load_map_and_start();
    if (height_tools.heights_edited || height_tools.ramps_edited) {
        scan_landslide_sites();
        height_tools.heights_edited = height_tools.ramps_edited = false;
    }
    return write_map_file(map_path()) == FileResult::Ok;
}

void validate_and_save_map() {
    map_saved = false;
    const auto fault = current_screen == ScreenId::WorldMapEditor ? std::nullopt : find_map_fault();
    if (fault) {
        run_modal_message_box(*fault, ModalButtons::Ok);
        return;
    }
    // A map that could not be written stays marked as changed, so that leaving still asks.
    if (load_or_save_map(MapFileAction::Save)) map_edited = false;
    request_redraw();
}

void choose_new_map() {
    if (!may_drop_changes()) return;
    pick_from(values_below(kMapPresetCount + 1), TextGroup::MapSizes, picker_target(new_map_preset), {50, 50},
              new_map_preset_chosen);
}

void choose_map_style() {
    constexpr int kClimates = 3;
    constexpr int kFirstClimateText = 76;
    pick_from(values_below(kClimates), TextGroup::Editor, picker_target(scenario.climate), {50, 50}, apply_map_style);
    listbox.text_remap = [](TextId label) { return TextId{label.group, kFirstClimateText + label.index}; };
}

void apply_map_style() {
    map_edited = true;
    redraw_city_minimap_if_needed(true);
    request_redraw();
}

void reload_map() {
    if (!load_or_save_map(MapFileAction::Load)) return;
    init_scenario_view();
    request_redraw();
    world_editor = {};
}

void choose_map_to_open() {
    if (may_drop_changes()) open_file_dialog(FileDialogMode::LoadMap);
}

void leave_to_main_menu() {
    request_redraw();
    if (current_screen == ScreenId::City || current_screen == ScreenId::WorldMapEditor) return leave_map();
    if (current_screen == ScreenId::AdventureWindow) {
        leave_editor_check();
        if (!adventure.saved) return;
    }
    leave_editor();
}

}  // namespace orvo
