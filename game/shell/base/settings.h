#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/shell/base/slots.h"

namespace orvo {

enum Difficulty : std::int32_t {
    DIFFICULTY_VERY_EASY,
    DIFFICULTY_EASY,
    DIFFICULTY_NORMAL,
    DIFFICULTY_HARD,
    DIFFICULTY_IMPOSSIBLE,
};
constexpr int kDifficultyCount = 5;

enum ScreenMode : std::int32_t { SCREEN_640X480 = 1, SCREEN_800X600, SCREEN_1024X768 };

constexpr int kMessageCategoryModes = 20;
constexpr int kDefaultLabelGrid = 16;
constexpr int kDefaultSoundFrags = 32;
constexpr std::int8_t kNoCampaignEpisode = 127;
constexpr std::int8_t kNoPreviousEpisode = -1;
// A `cpu_rating` above this gets the high-quality movies.
constexpr int kFastCpuRating = 232;

// The player's preferences, kept byte for byte in "Orvo.inf".
struct SettingsBlock {
    std::int32_t color_depth;  // of the desktop
    std::int32_t full_screen;
    std::uint8_t game_paused;
    std::uint8_t reserved_9;
    char disc_drive;
    std::uint8_t effects_on;
    std::uint8_t music_on;
    std::uint8_t voice_on;
    std::uint8_t reserved_14[2];
    std::int32_t screen_mode;   // a ScreenMode
    std::int32_t game_speed;    // 10..100
    std::int32_t scroll_speed;  // 0..100
    char player_name[32];
    std::int32_t label_grid_selector;  // the grid that the debug tile labels show
    std::uint8_t reserved_64[12];
    std::int32_t last_advisor_page;
    std::int8_t campaign_episode;  // from 0, or kNoCampaignEpisode
    std::int8_t campaign_index;
    std::int8_t previous_episode;  // the episode from which the colony was founded, or kNoPreviousEpisode
    std::uint8_t reserved_83;
    std::int32_t tooltip_level;  // 0 none, 1 the immediate ones, 2 all
    std::uint8_t reserved_88[8];
    std::int32_t missions_won;
    std::int32_t custom_game;  // a single map is being played, outside any campaign
    std::uint8_t city_sounds_on;
    std::uint8_t popup_messages_on;
    std::uint8_t autosave_on;
    std::uint8_t reserved_107;
    std::int32_t effects_volume;  // all volumes are 0..100
    std::int32_t music_volume;
    std::int32_t voice_volume;
    std::int32_t ambient_volume;
    std::int32_t reserved_124;
    std::int32_t ram_rating;
    std::int32_t cpu_rating;
    std::int32_t reserved_136;
    std::int32_t options_screen_mode;
    std::int32_t reserved_144;
    std::int32_t spare_option;
    std::int32_t categories_marker;  // 100 once the modes below were initialised
    Slots<std::uint8_t, kMessageCategoryModes> message_category_modes;
    std::uint8_t reserved_176[376];
    std::int32_t difficulty;  // a Difficulty
    std::int32_t reserved_556;
    std::uint8_t city_alert_switch;  // the automatic war footing
    std::uint8_t reserved_561;
    char adventure_name[259];
    std::uint8_t reserved_821[3];
    std::int32_t ambient_on;
};
static_assert(sizeof(SettingsBlock) == 828);
static_assert(offsetof(SettingsBlock, player_name) == 28);
static_assert(offsetof(SettingsBlock, campaign_episode) == 80);
static_assert(offsetof(SettingsBlock, effects_volume) == 108);
static_assert(offsetof(SettingsBlock, message_category_modes) == 156);
static_assert(offsetof(SettingsBlock, difficulty) == 552);
static_assert(offsetof(SettingsBlock, adventure_name) == 562);
static_assert(offsetof(SettingsBlock, ambient_on) == 824);

// The working state of the map and the city view, kept byte for byte in "Orvomap.inf".
struct MapSettingsBlock {
    std::int32_t map_value_0;
    std::int32_t view_origin_column;  // in the screen-cell map
    std::int32_t view_origin_row;
    std::int32_t mouse_tile;  // tile index under the mouse
    std::int32_t mouse_tile_x;
    std::int32_t mouse_tile_y;
    std::int32_t map_width;
    std::int32_t map_height;
    std::int32_t map_offset;       // tile index of the map's first tile
    std::int32_t map_edge_value;   // the row skip: grid width less map width
    std::int32_t map_orientation;  // the view rotation: 0, 2, 4 or 6
    std::int32_t drag_value;
    Slots<std::int32_t, 6> map_centring;
    Slots<std::int32_t, 3> tool_values;
};
static_assert(sizeof(MapSettingsBlock) == 84);
static_assert(offsetof(MapSettingsBlock, map_orientation) == 40);
static_assert(offsetof(MapSettingsBlock, tool_values) == 72);

extern SettingsBlock settings;
extern MapSettingsBlock map_settings;

// From the "Config" section of "Orvo.ini"; not saved.
extern int sound_frags;
extern int fatten;

// The current map's file name, without its extension except while it is being read. Saved with a game.
extern char current_map_name[65];

SettingsBlock default_settings();

// The current player's folder of saved games, without a closing separator, and their progress file.
std::string get_profile_dir_path();
std::string get_profile_file_path();

}  // namespace orvo
