#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/base/slots.h"

namespace orvo {

// The sizes of a new map.
enum MapPreset { MAP_56, MAP_84, MAP_112, MAP_140, MAP_170, MAP_226 };
constexpr int kMapPresetCount = 6;

// What a campaign's early episodes hold back. All of it is saved with a game.
struct MissionFeatures {
    std::int32_t first_episode_over;  // clear in episode 0
    Slots<std::uint8_t, 26> unlocked;
    Slots<std::uint8_t, 13> pages;
};
extern MissionFeatures mission_features;

// Starts a single map of the map folder, or the current adventure's city. False when it could not be read.
bool start_scenario(std::string_view map_name, bool adventure);

// The last steps of that start, once the city is loaded.
void set_up_mission();

bool map_file_exists(std::string_view name);

// Resets everything, then loads the map or, with an empty path, the current adventure's city.
bool new_game_reset(std::string_view map_path);
void reset_game_state();  // the resets alone
bool start_map_or_adventure(std::string_view map_path);

void reset_view_and_fields();
bool load_map_and_start();  // `current_map_name`, from the map folder
void finish_map_load();
void init_scenario_view();
void set_scenario_end_year();  // from the start year and the goals
void create_empty_map(int preset);

// Takes the map's size from the scenario record.
void apply_scenario_map_size();
void clear_points_outside_playable_area();
// All the grids that the route searches read.
void recompute_route_grids();

void remove_enemy_figures();

// Paints the map, a pixel a tile, into one of the 34 places of "Orvomaps.bmp".
void write_map_sheet_thumbnail(int slot);

}  // namespace orvo
