#include "content/sound/music/score.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

namespace sound {
namespace {

using content::Error;
using Words = std::vector<std::string>;

constexpr int kScaleSteps = 7;
constexpr int kOctave = 12;
constexpr int kFifth = 7;

const std::map<std::string, std::vector<int>> kModes = {
    {"ionian", {0, 2, 4, 5, 7, 9, 11}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},     {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"aeolian", {0, 2, 3, 5, 7, 8, 10}},
};

// The keynotes lie in the octave from middle C.
const std::map<std::string, int> kKeynotes = {{"C", 60}, {"D", 62}, {"E", 64}, {"F", 65},
                                              {"G", 67}, {"A", 69}, {"B", 71}};

const std::map<std::string, Lead> kLeads = {
    {"flute", Lead::Flute}, {"lyre", Lead::Lyre}, {"reed", Lead::Reed}, {"horn", Lead::Horn}};

template <class Value>
const Value& named(const std::map<std::string, Value>& table, const std::string& name) {
    if (!table.contains(name)) throw Error("nothing is called " + name);
    return table.at(name);
}

int step_of(char digit) {
    if (digit < '1' || digit > '7') throw Error(std::string("no step of a scale: ") + digit);
    return digit - '1';
}

Note note_of(const std::string& word) {
    const std::size_t colon = word.find(':');
    const float pulses = colon == word.npos ? 1 : std::stof(word.substr(colon + 1));
    if (word.front() == '-') return {std::nullopt, pulses};
    const int octaves = std::ranges::count(word, '\'') - std::ranges::count(word, ',');
    return {step_of(word.front()) + kScaleSteps * octaves, pulses};
}

class ScoreReader {
public:
    void read_line(const Words& words) {
        const std::string& keyword = words.at(0);
        const std::string& name = words.at(1);
        const Words others(words.begin() + 2, words.end());
        if (keyword == "file") {
            score.files.push_back(name);
        } else if (keyword == "key") {
            score.keynote = named(kKeynotes, name);
            score.scale = named(kModes, others.at(0));
        } else if (keyword == "time") {
            score.pulses_per_bar = std::stoi(name);
            score.pulses_per_minute = std::stof(others.at(0));
        } else if (keyword == "level") {
            score.level = std::stof(name);
        } else if (keyword == "rest") {
            score.rest = std::stof(name);
        } else if (keyword == "figure") {
            figures_[name] = others;
        } else if (keyword == "beat") {
            beats_[name] = others;
        } else if (keyword == "tune") {
            read_bars(others, tunes_[name]);
        } else if (keyword == "play") {
            score.passages.push_back(passage_of(name, others));
        } else {
            throw Error("no such keyword");
        }
    }

    Score score;

private:
    void read_bars(const Words& words, std::vector<Bar>& bars) const {
        for (const std::string& word : words) {
            if (word.front() == '[') {
                bars.push_back({step_of(word.at(1)), {}});
            } else {
                bars.at(bars.size() - 1).notes.push_back(note_of(word));
            }
        }
        for (const Bar& bar : bars) check(bar);
    }

    void check(const Bar& bar) const {
        float pulses = 0;
        for (const Note& note : bar.notes) pulses += note.pulses;
        if (pulses != score.pulses_per_bar) throw Error("a bar is too long or too short");
        if (score.semitone_of(bar.chord + 4) - score.semitone_of(bar.chord) != kFifth) {
            throw Error("a chord has no pure fifth");
        }
    }

    Passage passage_of(const std::string& tune, const Words& players) const {
        Passage passage;
        passage.bars = named(tunes_, tune);
        for (const std::string& player : players) {
            if (player == "drone") {
                passage.drone = true;
            } else if (figures_.contains(player)) {
                passage.figure = figures_.at(player);
            } else if (beats_.contains(player)) {
                passage.beat = beats_.at(player);
            } else {
                passage.leads.push_back(named(kLeads, player));
            }
        }
        return passage;
    }

    std::map<std::string, std::vector<Bar>> tunes_;
    std::map<std::string, Pattern> figures_;
    std::map<std::string, Pattern> beats_;
};

}  // namespace

int Score::semitone_of(int step) const {
    const int within = (step % kScaleSteps + kScaleSteps) % kScaleSteps;
    return keynote + scale.at(within) + (step - within) / kScaleSteps * kOctave;
}

Score read_score(const content::Path& path) {
    ScoreReader reader;
    for (const std::string& line : content::source_lines(path)) {
        std::istringstream stream(line);
        const Words words{std::istream_iterator<std::string>(stream), {}};
        try {
            if (!words.empty()) reader.read_line(words);
        } catch (const std::exception& fault) {
            throw Error(path.filename().string() + ": " + fault.what() + " in: " + line);
        }
    }
    return reader.score;
}

}  // namespace sound
