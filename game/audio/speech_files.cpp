#include "game/audio/speech_files.h"

#include <algorithm>

namespace orvo {
namespace {

constexpr int kSpeechLines = 20;
constexpr int kGreetingLines = 7;
constexpr std::string_view kSilentLine = "nothing";

// The order of a speaker's lines.
enum class Script {
    Plain,     // the idle line, then events
    Trader,    // the idle line, then news of the world
    Greeter,   // greetings, the idle line, then events
    Miner,     // a greeter whose last line repeats his second event
    Numbered,  // no idle line
    Single,
    God,
};
using enum Script;

struct Speaker {
    std::string_view prefix;
    int lines;
    Script script;
};

// clang-format off
constexpr Slots<Speaker, 50> kWalkers{{
    {"imm", 4, Plain},    {"emi", 8, Plain},    {"vag", 3, Plain},        {"pla", 2, Plain},      {"ovn", 8, Plain},
    {"oth", 8, Plain},    {"omg", 8, Plain},    {"ods", 8, Plain},        {"nob", 9, Greeter},    {"bht", 10, Greeter},
    {"shp", 12, Greeter}, {"gth", 12, Greeter}, {"fsh", 12, Greeter},     {"urc", 12, Greeter},   {"gro", 12, Greeter},
    {"lmb", 10, Greeter}, {"cop", 11, Miner},   {"slv", 11, Miner},       {"stn", 11, Greeter},   {"art", 10, Greeter},
    {"fdv", 3, Plain},    {"flv", 3, Plain},    {"oiv", 3, Plain},        {"wiv", 3, Plain},      {"arv", 3, Plain},
    {"htr", 3, Plain},    {"vda", 4, Plain},    {"pdl", 7, Plain},        {"crt", 5, Plain},      {"trs", 8, Trader},
    {"trd", 8, Trader},   {"act", 12, Greeter}, {"ath", 12, Greeter},     {"cmp", 12, Greeter},   {"phl", 12, Greeter},
    {"pre", 5, Plain},    {"wtb", 8, Greeter},  {"hlr", 9, Greeter},      {"sup", 13, Greeter},   {"wtc", 6, Plain},
    {"clk", 8, Greeter},  {"wsn", 6, Plain},    {"hsm", 6, Plain},        {"hpl", 6, Plain},      {"rbl", 6, Plain},
    {"tri", 6, Plain},    {"tri", 6, Plain},    {"warship", 5, Numbered}, {"CHARIOT", 1, Single}, {"guard", 4, Numbered},
}};

constexpr Slots<Speaker, 12> kGodsByPortrait{{
    {"orq", 3, God}, {"pos", 2, God}, {"had", 2, God}, {"dem", 3, God}, {"atn", 4, God}, {"atm", 4, God},
    {"apo", 4, God}, {"are", 4, God}, {"hep", 3, God}, {"aph", 4, God}, {"her", 3, God}, {"dio", 3, God},
}};
// clang-format on

constexpr Slots<std::string_view, 12> kGodsByIndex{
    {"orq", "pos", "dem", "apo", "atm", "are", "aph", "her", "atn", "hep", "dio", "had"}};

constexpr Slots<std::string_view, 6> kHeroes{{"ach", "hec", "kbt", "ody", "per", "the"}};
constexpr int kHeroLines = 9;

constexpr Slots<std::string_view, 14> kMonsters{{kSilentLine, "sat_e_1", "m_cal", "m_cer", "m_cyc", "m_dra", "m_hec",
                                                 "m_hyd", "m_kra", "m_mae", "m_med", "m_min", "m_scy", "m_tal"}};

constexpr int kEpisodesWithVoices[] = {0, 1, 10};

std::string walker_path(std::string_view name, const std::string& ending = {}) {
    return name.empty() ? "" : std::string("audio\\voice\\walker\\").append(name).append(ending).append(".mp3");
}

std::string campaign_path(const std::string& ending) { return "audio\\voice\\campaign\\c8_" + ending + ".mp3"; }

std::string ending_of(const Speaker& speaker, int line) {
    const int event = line - kGreetingLines;
    switch (speaker.script) {
        case Single: return "";
        case Numbered: return "_e0" + std::to_string(line + 1);
        case God: return "_e_" + std::to_string(line + 1);
        case Plain: return line == 0 ? "_i_1" : "_e_" + std::to_string(line);
        case Trader: return line == 0 ? "_i_1" : "_w_" + std::to_string(line);
        case Miner:
            if (line == speaker.lines - 1) return "_e_2";
            break;
        case Greeter: break;
    }
    if (event < 0) return "_g_" + std::to_string(line + 1);
    return event == 0 ? "_i_1" : "_e_" + std::to_string(event);
}

std::string line_of(const Speaker& speaker, int line) {
    if (speaker.prefix.empty() || line < 0 || line >= kSpeechLines) return {};
    return line < speaker.lines ? walker_path(speaker.prefix, ending_of(speaker, line)) : walker_path(kSilentLine);
}

}  // namespace

std::string god_event_voice(int god, GodVoice line) {
    return walker_path(kGodsByIndex[god], "_ev_" + std::to_string(static_cast<int>(line) + 1));
}

std::string hero_event_voice(int hero) { return walker_path(kHeroes[hero], "_ev_1"); }

std::string episode_voice(int episode, MissionMusic kind) {
    if (std::ranges::count(kEpisodesWithVoices, episode) == 0) return {};
    return campaign_path("e" + std::to_string(episode + 1) + (kind == MissionMusic::Intro ? "_i" : "_v"));
}

std::string campaign_victory_voice() { return campaign_path("v"); }

std::string walker_speech(int kind, int line) { return line_of(kWalkers[kind - 1], line); }

std::string god_speech(int kind, int line) { return line_of(kGodsByPortrait[kind - 1], line); }

std::string hero_speech(int kind, int line) { return line_of({kHeroes[kind - 1], kHeroLines, Greeter}, line); }

std::string monster_speech(int kind) { return walker_path(kMonsters[kind]); }

}  // namespace orvo
