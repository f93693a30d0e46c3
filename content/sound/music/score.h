#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/pack/files.h"
#include "content/sound/kit/wave.h"

// A piece of music as its file in scores/ gives it; content/README.md explains the notation.
namespace sound {

// Steps count along the scale from 0, the keynote; 7 is the keynote an octave up.
struct Note {
    std::optional<int> step;  // none for a rest
    float pulses = 1;
};

struct Bar {
    int chord = 0;  // the step of its root
    std::vector<Note> notes;
};

enum class Lead { Flute, Lyre, Reed, Horn };

// Strokes that are spread evenly over every bar.
using Pattern = std::vector<std::string>;

// One tune, played once.
struct Passage {
    std::vector<Bar> bars;
    std::vector<Lead> leads;
    Pattern figure;  // of the accompanying lyre
    Pattern beat;
    bool drone = false;
};

struct Score {
    std::vector<std::string> files;
    int keynote = 0;         // a semitone
    std::vector<int> scale;  // semitones above the keynote
    int pulses_per_bar = 0;
    float pulses_per_minute = 0;
    float level = 1;  // as a share of the usual loudness
    float rest = 0;   // seconds of silence at the end
    std::vector<Passage> passages;

    int semitone_of(int step) const;
};

Score read_score(const content::Path& path);

Stereo perform(const Score& score);

}  // namespace sound
