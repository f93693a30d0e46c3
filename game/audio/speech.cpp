// Plays the line that a clicked figure says.
#include "game/audio/engine.h"
#include "game/audio/sound_files.h"
#include "game/audio/speech_files.h"
#include "game/figures/figure.h"
#include "game/myth/army/company.h"
#include "game/myth/behaviour/figure_identity.h"
#include "game/shell/base/settings.h"

namespace orvo {
namespace {

// The portrait before the first of each family.
constexpr int kWalkerPortraits = 201;
constexpr int kGodPortraits = 299;
constexpr int kHeroPortraits = 311;
constexpr int kMonsterPortraits = 317;

// What became of a line.
enum class VoiceResult { NotFound = -1, Silent = 0, Opened = 1 };

// Speech from here plays over the music.
VoiceResult play_walker_voice(const std::string& path) {
    if (!audio_started() || !settings.voice_on) return VoiceResult::Silent;
    if (!find_sound_file(path)) return VoiceResult::NotFound;
    audio_set_voice_volume(settings.voice_volume);
    audio_stream_open(path, SoundStream::Voice, 1);
    return VoiceResult::Opened;
}

constexpr int kNoPortrait = -1;
constexpr int kSpeechKinds = 51;
constexpr int kSpeechLines = 20;

int first_portrait_of(int figure_type) {
    switch (figure_type) {
        case FIG_GOD: return kGodPortraits;
        case FIG_HERO: return kHeroPortraits;
        case FIG_MONSTER:
        case FIG_PIPER_FOLLOWER: return kMonsterPortraits;
        default: return kWalkerPortraits;
    }
}

void play_walker_speech_line(int kind, int line, const Figure& figure) {
    if (kind < 1 || kind > kSpeechKinds || line < 0 || line >= kSpeechLines) return;
    switch (figure.type) {
        case FIG_GOD: play_walker_voice(god_speech(kind, line)); break;
        case FIG_HERO: play_walker_voice(hero_speech(kind, line)); break;
        case FIG_MONSTER: play_walker_voice(monster_speech(kind)); break;
        case FIG_PIPER_FOLLOWER: play_walker_voice(monster_speech(1)); break;
        default: play_walker_voice(walker_speech(kind, line)); break;
    }
}

}  // namespace

void speak_walker_line(int figure_id) {
    if (figure_id <= 0) return;
    const Figure& figure = figures[figure_id];
    if (figure.type == FIG_RABBLE && kArtemisGuardians.holds(figure.company)) return;
    const int portrait = figure_portrait_id(figure_id);
    const int kind = portrait - first_portrait_of(figure.type);
    if (portrait == kNoPortrait || kind < 0) return;
    play_walker_speech_line(kind, figure.speech, figure);
}

}  // namespace orvo
