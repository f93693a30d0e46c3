#include "game/shell/base/settings.h"

#include "game/shell/base/fixed_text.h"

namespace orvo {

SettingsBlock default_settings() {
    SettingsBlock block{};
    block.color_depth = 16;
    block.full_screen = 1;
    block.disc_drive = 'D';
    block.effects_on = 1;
    block.music_on = 1;
    block.voice_on = 1;
    block.screen_mode = SCREEN_800X600;
    block.game_speed = 90;
    block.scroll_speed = 60;
    block.label_grid_selector = kDefaultLabelGrid;
    block.last_advisor_page = 1;
    block.previous_episode = kNoPreviousEpisode;
    block.tooltip_level = 2;
    block.city_sounds_on = 1;
    block.popup_messages_on = 1;
    block.effects_volume = 80;
    block.music_volume = 50;
    block.voice_volume = 100;
    block.ambient_volume = 80;
    block.reserved_124 = 2;
    block.ram_rating = 15;
    block.cpu_rating = 66;
    block.options_screen_mode = block.screen_mode;
    block.difficulty = DIFFICULTY_EASY;
    block.reserved_556 = 1;
    block.ambient_on = 1;
    return block;
}

SettingsBlock settings = default_settings();
MapSettingsBlock map_settings;
int sound_frags = kDefaultSoundFrags;
int fatten = 0;
char current_map_name[65];

std::string get_profile_dir_path() { return std::string("save\\").append(text_of(settings.player_name)); }

std::string get_profile_file_path() { return get_profile_dir_path() + ".dat"; }

}  // namespace orvo
