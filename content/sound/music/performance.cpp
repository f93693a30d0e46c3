// Plays a score as a few musicians in a stone court would.
#include <algorithm>
#include <map>

#include "content/sound/kit/instruments.h"
#include "content/sound/music/score.h"

namespace sound {
namespace {

constexpr int kOctave = 12;
constexpr int kLowestString = 45;
constexpr int kBarsPerPhrase = 4;
constexpr float kTimingSlack = 0.007f;
constexpr float kStrumSpacing = 0.03f;
constexpr float kStringDamping = 0.35f;
constexpr float kLastChordSeconds = 4;
constexpr float kEchoSeconds = 2.1f;
constexpr float kEchoGain = 0.36f;

// Every piece is brought to one level, taken over its loudest stretch, unless a peak would then be too high. The
// music stays under the effects of the player's own doing, and its peaks below the point where the mixer bends sums.
constexpr float kLoudness = 0.11f;
constexpr float kLoudnessStretch = 3;
constexpr float kHighestPeak = 0.7f;

// How loud a player is, and where they sit.
struct Seat {
    float gain;
    float side;
};

constexpr Seat kFluteSeat{0.36f, 0.22f};
constexpr Seat kReedSeat{0.33f, 0.12f};
constexpr Seat kHornSeat{0.36f, -0.1f};
constexpr Seat kLeadLyreSeat{0.85f, 0.3f};
constexpr Seat kLyreSeat{0.44f, -0.35f};
constexpr Seat kDroneSeat{0.06f, 0};
constexpr Seat kDrumSeat{0.5f, 0.05f};

class Ensemble {
public:
    explicit Ensemble(const Score& score) : score_(score), dice_(score.files.at(0)) {}

    Stereo perform() {
        int bars_left = 0;
        for (const Passage& passage : score_.passages) bars_left += std::ssize(passage.bars);
        for (const Passage& passage : score_.passages) {
            for (int i = 0; i < std::ssize(passage.bars); ++i) {
                begin_bar(i, --bars_left);
                play_bar(passage, passage.bars[i]);
            }
        }
        return mixed();
    }

private:
    // A phrase swells towards its third bar and lingers on its last, and the piece slows down at its end.
    void begin_bar(int number, int bars_left) {
        constexpr float kPhraseShape[kBarsPerPhrase] = {0.9f, 0.96f, 1, 0.88f};
        bar_start_ += bar_seconds_;
        last_bar_ = bars_left == 0;
        phrase_ends_ = number % kBarsPerPhrase == kBarsPerPhrase - 1;
        strength_ = kPhraseShape[number % kBarsPerPhrase];
        const float slowing = bars_left <= 1 ? 1.2f - 0.1f * bars_left : phrase_ends_ ? 1.015f : 1;
        bar_seconds_ = score_.pulses_per_bar * 60 / score_.pulses_per_minute * slowing;
    }

    void play_bar(const Passage& passage, const Bar& bar) {
        for (const Lead lead : passage.leads) play_tune(bar, lead, passage.leads.size() > 1 ? 0.72f : 1);
        if (!passage.figure.empty()) play_figure(last_bar_ ? Pattern{"S"} : passage.figure, bar.chord);
        if (!passage.beat.empty()) play_beat(last_bar_ ? Pattern{"D"} : passage.beat);
        if (!passage.drone) return;
        for (const int step : {0, 4, 9}) {
            sound(kDroneSeat, 0, blown(dice_, kDrone, pitch_of(chord_tone(bar.chord, step)), bar_seconds_ - 0.25f), 1);
        }
    }

    void sound(Seat seat, float time, const Wave& wave, float gain) {
        const double at = bar_start_ + time + kTimingSlack * dice_.noise();
        dry_.add(at, wave, seat.gain * dice_.about(gain * strength_, 0.07f), seat.side);
    }

    // The string is damped after `seconds`.
    Wave plucked(int semitone, float seconds) {
        if (!strings_.contains(semitone)) strings_[semitone] = lyre(pitch_of(semitone));
        Wave string = strings_[semitone];
        string.samples.resize(
            std::min(string.size(), frames_in((last_bar_ ? kLastChordSeconds : seconds) + kStringDamping)));
        return string.faded(0.001f, kStringDamping);
    }

    // So many steps above the chord's root, which lies in the lyre's lowest octave.
    int chord_tone(int chord, int steps) const {
        const int octaves_down = (score_.semitone_of(chord) - kLowestString) / kOctave;
        return score_.semitone_of(chord + steps) - kOctave * octaves_down;
    }

    void play_tune(const Bar& bar, Lead lead, float gain) {
        const float pulse = bar_seconds_ / score_.pulses_per_bar;
        float time = 0;
        for (std::size_t i = 0; i < bar.notes.size(); time += bar.notes[i++].pulses * pulse) {
            const Note& note = bar.notes[i];
            if (!note.step) continue;
            const bool is_last = i + 1 == bar.notes.size();
            const bool repeated = !is_last && bar.notes[i + 1].step == note.step;
            // A wind player tongues a repeated note, and breathes at the end of a phrase.
            const float gap = repeated ? 0.11f : is_last && phrase_ends_ && !last_bar_ ? 0.3f : 0.045f;
            const float seconds = note.pulses * pulse;
            const float accent = i == 0 ? 1 : note.pulses > 1 ? 0.93f : 0.84f;
            play_note(lead, score_.semitone_of(*note.step), time, std::max(seconds - gap, seconds / 2), gain * accent);
        }
    }

    void play_note(Lead lead, int semitone, float time, float seconds, float gain) {
        // High notes carry further, so they are played more softly.
        gain *= std::exp2((72 - semitone) / 48.f);
        switch (lead) {
            case Lead::Flute: return sound(kFluteSeat, time, blown(dice_, kFlute, pitch_of(semitone), seconds), gain);
            case Lead::Reed: return sound(kReedSeat, time, blown(dice_, kReed, pitch_of(semitone), seconds), gain);
            case Lead::Horn:
                return sound(kHornSeat, time, blown(dice_, kHorn, pitch_of(semitone - kOctave), seconds), gain);
            case Lead::Lyre: return sound(kLeadLyreSeat, time, plucked(semitone, seconds + 0.15f), gain);
        }
    }

    void play_figure(const Pattern& figure, int chord) {
        for (std::size_t i = 0; i < figure.size(); ++i) {
            const float time = bar_seconds_ * i / figure.size();
            const float gain = i == 0 ? 1 : 0.68f;
            const auto pluck = [&](int steps, float delay, float share) {
                sound(kLyreSeat, time + delay, plucked(chord_tone(chord, steps), bar_seconds_ - time), gain * share);
            };
            if (figure[i] == "S") {
                int string = 0;
                for (const int steps : {0, 4, 7, 9}) pluck(steps, string++ * kStrumSpacing * (last_bar_ ? 3 : 1), 0.6f);
            } else if (figure[i] != ".") {
                pluck(std::stoi(figure[i]) - 1, 0, 1);
            }
        }
    }

    void play_beat(const Pattern& beat) {
        for (std::size_t i = 0; i < beat.size(); ++i) {
            const float time = bar_seconds_ * i / beat.size();
            switch (beat[i].front()) {
                case 'D': sound(kDrumSeat, time, drum_low(dice_), 1); break;
                case 'd': sound(kDrumSeat, time, drum_low(dice_), 0.55f); break;
                case 'T': sound(kDrumSeat, time, drum_rim(dice_), 0.6f); break;
                case 't': sound(kDrumSeat, time, drum_rim(dice_), 0.3f); break;
                case 'c': sound(kDrumSeat, time, chime(pitch_of(score_.keynote + 2 * kOctave)), 0.06f); break;
                case '.': break;
                default: throw content::Error("no such drum stroke: " + beat[i]);
            }
        }
    }

    Stereo mixed() const {
        const Stereo echoes = reverberation(dry_.left + dry_.right, kEchoSeconds);
        const Wave left = (dry_.left + echoes.left * kEchoGain).above(40);
        const Wave right = (dry_.right + echoes.right * kEchoGain).above(40);
        const float loudness = (left.loudness(kLoudnessStretch) + right.loudness(kLoudnessStretch)) / 2;
        const float gain =
            score_.level * std::min(kLoudness / loudness, kHighestPeak / std::max(left.peak(), right.peak()));
        const Wave whole = silence(left.seconds() + score_.rest);
        return {left * gain + whole, right * gain + whole};
    }

    const Score& score_;
    Dice dice_;
    std::map<int, Wave> strings_;
    Stereo dry_;

    double bar_start_ = 0.15;
    float bar_seconds_ = 0;
    float strength_ = 1;
    bool phrase_ends_ = false;
    bool last_bar_ = false;
};

}  // namespace

Stereo perform(const Score& score) { return Ensemble(score).perform(); }

}  // namespace sound
