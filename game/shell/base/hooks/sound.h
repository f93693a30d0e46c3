#pragma once

// Everything that the rest of the game asks of the sound. Each call honours the player's sound settings and does
// nothing when there is no sound device or no such sound. Only a movie and a fade of the music keep the caller waiting.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/base/slots.h"

namespace orvo {

// ---- Effects ----

enum class UiEffect {
    Button = 0,
    Collapse = 1,
    Earthquake = 2,
    Flood = 3,
    Landslide = 4,
    Lava = 5,
    PlaceBuilding = 6,
    Fire = 7,
    ClearBuilding = 9,
    Message = 16,
    Recreation = 24,
    ArcherImpact = 25,
};

void play_ui_effect(UiEffect effect);

// The sound of a building type, with which its info window opens.
void play_building_sound(int building_type);

enum class FigureSound {
    Strike = 1,
    Strike2 = 2,
    Missile = 3,
    Missile2 = 4,
    Load = 5,
    Unload = 6,
    Hurt = 7,
    Death = 8,
    Appear = 9,
    Vanish = 10,
    Sanctify = 11,
    Curse = 12,
    Miss = 13,
    Work = 14,
    Work2 = 15,
    SpecialAttack = 16,
};

// A figure is heard only while it is on the screen, from where it stands.
void play_figure_effect(int figure_id, int sound_class, FigureSound sound);
void play_figure_death_sound(int figure_id);
void play_figure_hurt_sound(int figure_id);
void play_figure_attack_sound(int figure_id, bool missile);
void play_figure_work_sound(int figure_id);
void play_enemy_transport_sound(int figure_id);

// Gods only, and only the sounds from Appear to Miss.
void play_god_figure_sound(int figure_id, FigureSound sound);

// ---- Voices ----

enum class GodVoice {
    Jealousy2 = 0,  // the city has three sanctuaries or more
    Jealousy1 = 1,  // one or two
    Wooing = 2,     // none
    Arrival = 3,
    UnleashesMonster = 4,
    Quest = 5,
    QuestFulfilled = 6,
    Help = 7,
};

void play_god_voice(int god, GodVoice line);
void play_hero_voice(int hero);

// Chooses what a figure says when it is clicked, and stores the line in the figure.
void compute_speech_line(int figure_id);

// Says the figure's stored line.
void speak_walker_line(int figure_id);

// Moves on to the next line about the city's mood.
void next_mood_line(int figure_id);

// ---- Music ----

enum class SpecialTune {
    MonsterArrives = 0,
    MonsterComing = 1,
    MonsterSlain = 2,
    Disaster = 3,
    CityDestroyedByMonster = 4,
    MonsterScaredOff = 5,
    GodDisaster = 6,
    Games = 7,
};

enum class MissionMusic { Intro = 0, Victory = 1 };

void play_special_tune(SpecialTune tune);
void play_menu_music();
void play_mission_music(MissionMusic kind);
void play_campaign_victory();

// The music player's step, every sixth frame.
void music_update();
// Counts a frame; true on the frame of the player's step.
bool music_frame_due();
void music_state_reset();
// A line for each of the player's variables, for a developer.
std::string describe_music_state();
void music_next_track();

// Raises the combat request flag: a new threat brings the combat music back.
void request_combat_music();

// ---- Streams and volumes (0..100) ----

enum class SoundStream { Music = 0, Voice = 1, Ambient = 2, Spare = 3 };

bool audio_stream_is_playing(SoundStream stream);
void audio_stream_close(SoundStream stream);
void audio_stream_fade_and_close(SoundStream stream);
void audio_stream_set_volume(SoundStream stream, int volume);
void audio_set_music_volume(int volume);
void audio_set_voice_volume(int volume);
void audio_set_ambient_stream_volume(int volume);
void audio_music_fade_out();

// More buffering by a percentage, so that a long load does not break the sound up.
void audio_raise_mix_fragments(int percent);
void audio_restore_mix_fragments();
void audio_set_mix_fragments(int count);

// ---- Ambient sounds ----

// Reads the ambient sounds of a scenario.
void load_ambient_set(int number);

// Once a frame, after the music: starts and moves the two ambient layers. The channel scheduler runs before the
// cursor is chosen.
void update_ambient_sounds();
void ambient_stop_layer1();

// A channel of the ambient scheduler. Saved.
struct CitySoundChannel {
    std::int32_t sightings;  // in this frame
    std::int32_t accumulated;
    std::int32_t threshold;
    Slots<std::int32_t, 5> short_counters;
    std::int32_t id_index;
    std::int32_t id_count;
    Slots<std::int32_t, 8> sample_ids;
    std::int32_t play_count;
    std::uint32_t last_play_time;
    std::int32_t minimum_interval;
    std::int32_t due;
    std::int32_t reserved_88[10];
};
static_assert(sizeof(CitySoundChannel) == 128);

extern Slots<CitySoundChannel, 70> city_sound_channels;

void init_city_sounds();

// Called after every scroll of the view.
void decay_city_sound_channels();

// ---- Start and end ----

void sound_setup();
void stop_all_sound();
void audio_engine_shutdown();

// ---- Movies ----

// The movie player is made with the main window, and may be missing when it could not be; every call below then
// does nothing, and no movie plays.
void create_video_player();
void destroy_video_player();
bool video_player_exists();

// Plays a movie to its end, or until the player skips it. False when it cannot be opened.
bool video_play_file(std::string_view path);
void video_copy_frame();
void video_close();

}  // namespace orvo
