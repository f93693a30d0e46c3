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

// Speech from here plays over the music.
void play_walker_voice(const std::string& path) {
    if (!settings.voice_on || !find_sound_file(path)) return;
    audio_set_voice_volume(settings.voice_volume);
    audio_stream_open(path, SoundStream::Voice, 1);
}

std::string speech_path(int figure_type, int portrait, int line) {
    switch (figure_type) {
        case FIG_GOD: return god_speech(portrait - kGodPortraits, line);
        case FIG_HERO: return hero_speech(portrait - kHeroPortraits, line);
        case FIG_MONSTER:
        case FIG_PIPER_FOLLOWER: return monster_speech(portrait - kMonsterPortraits);
        default: return walker_speech(portrait - kWalkerPortraits, line);
    }
}

}  // namespace

void speak_walker_line(int figure_id) {
    const Figure& figure = figures[figure_id];
    if (figure_id <= 0 || figure.speech < 0) return;
    if (figure.type == FIG_RABBLE && kArtemisGuardians.holds(figure.company)) return;
    play_walker_voice(speech_path(figure.type, figure_portrait_id(figure_id), figure.speech));
}

}  // namespace orvo
