#pragma once

#include <string_view>

// Opening, saving and leaving the map that the editor holds. Its name is `current_map_name`.
namespace orvo {

enum class MapFileAction { Save = 0, Load = 1 };

// Readies the editor's tools and loads the named map of the current folder. False when it could not be read.
bool open_map_in_editor(std::string_view name);
// The same for a map that does not exist yet.
void open_new_map_in_editor(std::string_view name, int preset);

// False when the file is missing, refused or not written.
bool load_or_save_map(MapFileAction action);
// Says what is wrong with the map, or saves it. `map_saved` then tells whether it was written.
void validate_and_save_map();

// A new map and another map ask before they drop any change; going back to the map as it was last written does not,
// as dropping the changes is what the author chose it for.
void choose_new_map();
void reload_map();
// Lists the maps of the current folder, and opens the one chosen in the editor.
void choose_map_to_open();
// The climate of the map, which is also its style: it colours the enemies on the minimap. The second takes the
// chosen one into the map and shows it.
void choose_map_style();
void apply_map_style();
// From a map or its world to the adventure, and from the adventure or a single map to the main menu.
void leave_to_main_menu();

}  // namespace orvo
