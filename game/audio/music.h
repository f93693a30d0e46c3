#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

enum class MusicMode {
    General,
    Combat,
    Interrupted,     // by speech or a special tune
    CombatTimedOut,  // general music plays although the threat lasts
    Menu,
};

struct Playlists {
    std::vector<std::string> general;
    std::vector<std::string> combat_short;
    std::vector<std::string> combat_long;
    std::vector<std::string> special;
};

// Where a track was left.
struct MusicPlace {
    int track = 0;
    int milliseconds = 0;
};

struct MusicPlayer {
    Playlists lists;
    int general_track = -1;
    int combat_track = 0;
    MusicMode mode = MusicMode::General;
    MusicMode previous_mode = MusicMode::General;  // to go back to after an interruption
    bool short_combat_track = false;               // short and long ones take turns
    MusicPlace general_place;
    MusicPlace combat_place;
    bool combat_requested = false;
    std::uint32_t combat_start = 0;
    bool mission_music = false;  // a mission's voice has been started, and may still speak
    int frame_phase = 0;         // counts frames to the player's next step
};

extern MusicPlayer music_player;

void load_music_playlists();

// Invaders, a monster or an active god, hostile or not, are on the map.
bool city_under_threat();

}  // namespace orvo
