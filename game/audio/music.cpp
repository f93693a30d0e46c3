#include "game/audio/music.h"

#include <algorithm>

#include "game/audio/engine.h"
#include "game/audio/sound_files.h"
#include "game/audio/speech_files.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/missing.h"
#include "game/shell/base/random.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"

namespace orvo {

MusicPlayer music_player;

namespace {

using enum MusicMode;
using Playlist = std::vector<std::string>;

constexpr std::size_t kLongestPlaylist = 50;
constexpr int kCombatLimitMs = 600'000;
constexpr int kFramesPerStep = 6;
constexpr int kStepPhase = 1;

struct ListKeyword {
    std::string_view keyword;
    Playlist Playlists::*list;
};

constexpr ListKeyword kListKeywords[] = {
    {"GENERAL_MUSIC", &Playlists::general},
    {"COMBAT_MUSIC_SHORT", &Playlists::combat_short},
    {"COMBAT_MUSIC_LONG", &Playlists::combat_long},
    {"SPECIAL_MUSIC", &Playlists::special},
};

// By SpecialTune.
constexpr std::string_view kSpecialTunes[] = {"s_mon1.mp3", "s_mon1.mp3", "s_mon2.mp3", "s_dis.mp3",
                                              "s_mon1.mp3", "s_mon2.mp3", "s_dis.mp3",  "s_games.mp3"};

MusicPlayer& player = music_player;

std::string music_path(std::string_view name) { return std::string("audio\\music\\").append(name); }

bool music_exists(const std::string& path) {
    if (find_sound_file(path)) return true;
    report_missing(MissingKind::Sound, path);
    return false;
}

bool music_is_playing() { return audio_stream_is_playing(SoundStream::Music); }

void play_track(const Playlist& list, int track) {
    if (track >= 0 && track < std::ssize(list) && music_exists(list[track])) {
        audio_stream_open(list[track], SoundStream::Music, 1);
    }
}

MusicPlace place_in(int track) { return {track, audio_stream_position(SoundStream::Music)}; }

void music_start_combat_track() {
    if (player.lists.combat_short.empty()) return;
    player.general_place = place_in(player.general_track);
    audio_music_fade_out();
    if (player.mode != Combat) player.combat_start = clock_ms();
    player.mode = Combat;
    player.short_combat_track = !player.short_combat_track;
    const Playlist& list = player.short_combat_track ? player.lists.combat_short : player.lists.combat_long;
    player.combat_track = sound_random_below(static_cast<int>(list.size()));
    play_track(list, player.combat_track);
}

void begin_combat_music() {
    player.short_combat_track = false;
    music_start_combat_track();
}

void go_on_from(const Playlist& list, MusicPlace& place) {
    play_track(list, place.track);
    audio_stream_set_position(SoundStream::Music, place.milliseconds);
    place.milliseconds = 0;
    player.mode = player.previous_mode;
    audio_music_fade_in();
}

void music_resume() {
    audio_music_fade_out();
    if (city_under_threat()) {
        if (player.previous_mode == Combat) return go_on_from(player.lists.combat_short, player.combat_place);
        if (player.previous_mode != CombatTimedOut) return begin_combat_music();
    } else if (player.previous_mode == CombatTimedOut) {
        player.previous_mode = General;
    } else {
        player.mode = General;
        player.general_place.milliseconds = 0;
        return;
    }
    go_on_from(player.lists.general, player.general_place);
}

void continue_general_music() {
    if (music_is_playing()) return;
    player.general_place.milliseconds > 0 ? music_resume() : music_next_track();
}

void update_under_threat() {
    if (player.combat_requested) {
        if (player.mode != Combat) begin_combat_music();
        player.combat_start = clock_ms();
        player.combat_requested = false;
    }
    if (player.mode == CombatTimedOut) return continue_general_music();
    if (player.mode != Combat) return begin_combat_music();
    if (elapsed_since(player.combat_start) > kCombatLimitMs) {
        player.mode = player.previous_mode = CombatTimedOut;
    } else if (!music_is_playing()) {
        music_start_combat_track();
    }
}

void update_in_calm() {
    if (player.mode == Combat || player.mode == CombatTimedOut) {
        audio_music_fade_out();
        player.mode = General;
    } else if (current_screen == ScreenId::City) {
        // The tune of a menu or a briefing would never make way.
        if (audio_stream_is_endless(SoundStream::Music)) audio_music_fade_out();
        continue_general_music();
    }
}

void interrupt_music(const std::string& path, SoundStream stream) {
    if (player.mode == Interrupted || player.mode == Menu) return;
    if (player.mode == Combat) {
        player.combat_place = place_in(player.combat_track);
    } else {
        player.general_place = place_in(player.general_track);
    }
    audio_music_fade_out();
    player.previous_mode = player.mode;
    player.mode = Interrupted;
    audio_stream_open(path, stream, 1);
}

void interrupt_with_voice(const std::string& path) {
    if (settings.voice_on && find_sound_file(path)) interrupt_music(path, SoundStream::Voice);
}

// An episode that has no voice of its own still gets the music.
bool play_voice_over_music(const std::string& voice, std::string_view music) {
    if ((!voice.empty() && !find_sound_file(voice)) || !music_exists(music_path(music))) return false;
    if (!settings.voice_on) return true;
    audio_stream_open(voice, SoundStream::Voice, 1);
    if (settings.music_on) audio_stream_open(music_path(music), SoundStream::Music, kEndless);
    return true;
}

}  // namespace

void load_music_playlists() {
    player.lists = {};
    Playlist* list = &player.lists.general;
    for (const Words& words : read_word_lines("Audio\\music.txt")) {
        const auto named = std::ranges::find_if(
            kListKeywords, [&](const ListKeyword& row) { return equal_ignoring_case(row.keyword, words.front()); });
        const std::string path = music_path(words.front());
        if (named != std::end(kListKeywords)) {
            list = &(player.lists.*named->list);
        } else if (list->size() < kLongestPlaylist && path.size() <= kLongestListedPath) {
            list->push_back(path);
        }
    }
}

bool city_under_threat() {
    return military.enemy_figures > 0 || military.enemy_warships > 0 || count_god_figures(kAnyGod, GOD_ACTIVE) != 0 ||
           count_active_monsters() != 0;
}

void music_next_track() {
    if (player.lists.general.empty()) return;
    if (++player.general_track >= std::ssize(player.lists.general)) player.general_track = 0;
    play_track(player.lists.general, player.general_track);
}

std::string describe_music_state() {
    const auto line = [](std::string name, int value) { return name + '=' + std::to_string(value) + '\n'; };
    return line("mode", static_cast<int>(player.mode)) + line("last_mode", static_cast<int>(player.previous_mode)) +
           line("combat pause_position", player.combat_place.milliseconds) +
           line("general pause_position", player.general_place.milliseconds) +
           line("NewThreat", player.combat_requested) + line("is music playing", music_is_playing());
}

void music_update() {
    if (!audio_started() || player.mode == Menu) return;
    const bool speaking = audio_stream_is_playing(SoundStream::Voice);
    if (player.mission_music) {
        player.mission_music = speaking;
        return;
    }
    if (player.mode == Interrupted) {
        if (current_screen != ScreenId::City || speaking || music_is_playing()) return;
        music_resume();
    }
    city_under_threat() || player.combat_requested ? update_under_threat() : update_in_calm();
}

void music_state_reset() {
    player.general_track = -1;
    player.combat_track = 0;
    player.mode = player.previous_mode = General;
    player.short_combat_track = player.combat_requested = false;
    player.combat_start = 0;
    player.general_place.milliseconds = player.combat_place.milliseconds = 0;
    player.frame_phase = 0;
}

bool music_frame_due() {
    player.frame_phase = (player.frame_phase + 1) % kFramesPerStep;
    return player.frame_phase == kStepPhase;
}

void request_combat_music() { player.combat_requested = true; }

// Without its file the menu is silent, but still keeps the city's music away.
void play_menu_music() {
    const std::string path = music_path("setup.mp3");
    if (!settings.music_on || !audio_started()) return;
    music_exists(path);
    audio_stream_open(path, SoundStream::Music, kEndless);
    player.mode = Menu;
}

void play_special_tune(SpecialTune tune) {
    const std::string path = music_path(kSpecialTunes[static_cast<int>(tune)]);
    if (settings.music_on && music_exists(path)) interrupt_music(path, SoundStream::Music);
}

void play_god_voice(int god, GodVoice line) { interrupt_with_voice(god_event_voice(god, line)); }

void play_hero_voice(int hero) { interrupt_with_voice(hero_event_voice(hero)); }

void play_mission_music(MissionMusic kind) {
    const int episode = settings.campaign_episode;
    if (episode < 0 || episode >= kVoicedEpisodes) return;
    audio_music_fade_out();
    const std::string_view music = kind == MissionMusic::Intro ? "mission_intro.wav" : "mission_victory.wav";
    if (play_voice_over_music(episode_voice(episode, kind), music)) player.mission_music = true;
}

void play_campaign_victory() {
    audio_music_fade_out();
    if (settings.voice_on && play_voice_over_music(campaign_victory_voice(), "campaign_victory.wav")) {
        player.mission_music = true;
    }
}

}  // namespace orvo
