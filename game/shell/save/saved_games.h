#pragma once

#include <string_view>

#include "game/shell/base/byte_io.h"
#include "game/shell/base/file_list.h"

// A load that fails changes nothing, and a write that fails leaves the old file whole. Both tell the player.
namespace orvo {

enum class FileResult { Ok = 0, Failed = 1 };

// The parent city's saved game, while one of its colonies is played.
constexpr std::string_view kParentCityFile = "parent.dat";

// `with_parent`: a colony's file carries its parent city with it.
FileResult save_game_file(std::string_view path, bool with_parent);
FileResult load_saved_game(std::string_view path, bool with_parent);
FileResult load_saved_game_keep_difficulty(std::string_view path, bool with_parent = false);
FileResult delete_saved_game(std::string_view path);

// Loads the settings' episode from a campaign pack; `header_only` reads just enough to describe it.
bool load_campaign_pack_game(int pack_index, bool header_only, bool colony);

// Saves once a mission, so that it can be replayed.
void save_mission_start_game();

// Asks before it replaces a file.
FileResult write_map_file(std::string_view path);
// Clears the grids and reads the map into them; `finish_map_load` comes next.
FileResult load_map_file(std::string_view path, bool keep_scenario_value);
// Whether it would load. Changes nothing, but tells the player when it would not.
bool check_map_file(std::string_view path);

// Whole files in memory, for those that keep a game or a map inside another file. The readers fill the live state
// and run no after-load steps; they leave `file` just behind what they read.
Bytes write_game_chunks();
Bytes write_map_chunks();
bool read_game_chunks(ByteReader& file, bool header_only);
bool read_map_chunks(ByteReader& file);

// Rebuild all that the files do not hold.
void after_game_load();
void after_map_load();
void clear_city_goods_lists();

// The list of the save and load dialogs: names without their extension.
struct SavedGameList {
    FileList files;
    int first_row = 0;
    int selected = 0;
    int hovered_row = 0;
    bool dragging = false;
    int drag_offset = 0;
};
constexpr int kSavedGameRows = 12;
extern SavedGameList saved_game_list;

// Lists the current map folder's maps, or the player's saved games.
void refresh_saved_game_list(bool maps);

}  // namespace orvo
